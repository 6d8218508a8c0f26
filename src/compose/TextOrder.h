#pragma once
// Comparisons of a text with a single blank, byte by byte as the dialogs' string compare does:
// a text "sorts after a blank" when it has something in it beyond control characters.
#include <string_view>

namespace brv {

inline bool SortsAfterBlank(std::string_view text) {
    return text > std::string_view(" ");
}
inline bool SortsBeforeBlank(std::string_view text) {
    return text < std::string_view(" ");
}

}  // namespace brv
