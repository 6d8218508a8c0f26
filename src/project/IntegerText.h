#pragma once
// Decimal integers as the project file writes them: optional leading blanks, an optional sign,
// and at least one digit, nothing after.
#include <cstdint>
#include <optional>
#include <string_view>

namespace brv {

std::optional<int64_t> ParseInt64(std::string_view text);
// Nothing also for values outside the 32-bit range.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace brv
