#pragma once
// Which link addresses a button may open. Addresses come from project files, that is, from
// outside: only web and mail addresses (http:, https:, mailto:) and links relative to the page
// (another page of the site) are opened; any other scheme, such as javascript:, is refused.
#include <optional>
#include <string>
#include <string_view>

namespace brv {

// The scheme is looked for the way a browser reads the address: blanks and control characters
// at either end, and tabs and line breaks anywhere, do not count.
bool IsAllowedLink(std::string_view address);

// The message for a refused link of button `number`.
std::string RefusedLinkMessage(int number, std::string_view address);

}  // namespace brv
