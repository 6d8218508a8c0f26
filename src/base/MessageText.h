#pragma once
// Values that messages echo back (a file name, a number that failed to parse, a control's text)
// come from files and may be of any length; a message shows them cut to a readable length.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace brv {

inline constexpr size_t kMessageValueLength = 80;

// The text as a message shows it: unchanged up to `limit` characters, else its first `limit`
// characters followed by an ellipsis. Cuts between whole UTF-8 characters.
std::string MessageValue(std::string_view text, size_t limit = kMessageValueLength);

// What a command shows for the exception that ended it: its message, or for a failed allocation
// "not enough memory" and the step that asked for it.
std::string FailureMessage(const std::exception& failure, std::string_view step);

}  // namespace brv
