#pragma once
// The user's text on a web page: escaped as text, line breaks as <br>, and link targets limited to
// the schemes that cannot run script on the page.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brv {

// "&", "<", ">", '"' and "'" as character references: the text shows as itself inside an element
// and inside a quoted attribute.
std::string EscapeHtmlText(std::string_view text);

// A memo as page text: escaped, each line break (CR LF, CR or LF) as "<br>".
std::string HtmlMemoText(std::string_view text);

// True for an address a link of the site may go to: an absolute http:, https: or mailto: address,
// or one of the site's own page files ("index.html", "page2.html" ... "page7.html").
bool IsSafeLinkTarget(std::string_view address);

// A file name as the relative address of a page's reference: every byte outside the unreserved
// characters of an address percent-encoded, so "my movie.swf" becomes "my%20movie.swf".
std::string FileNameAddress(std::string_view name);

// Replaces the given strings in one pass from left to right, the first string of the list that
// matches at a position winning; text that a replacement inserts is never looked at again.
using TReplacements = std::vector<std::pair<std::string, std::string>>;
std::string ReplaceInOnePass(std::string_view text, const TReplacements& replacements);

}  // namespace brv
