#pragma once
// Puts a prefix in front of every font face named in the HTML text of an imported text field, so
// that the field keeps using the imported font after its name got the same prefix.
#include <string>
#include <string_view>

namespace brv {

// Scans `html` up to (not including) its last character: after each "face" (any case, also inside
// a longer word) the next ' or " opens a value, `prefix` goes right after that quote, and the scan
// looks for "face" again only after the same quote closes the value. `<font face="Arial">` with
// prefix "4711" becomes `<font face="4711Arial">`.
std::string PrefixHtmlFontFaces(std::string_view html, std::string_view prefix);

}  // namespace brv
