#include "compose/buttons/LinkAddress.h"

#include <algorithm>
#include <cctype>

namespace brv {

namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "mailto"};

bool IsControlOrSpace(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// The address as a browser's URL parser sees it before it looks for the scheme.
std::string AsBrowserReadsIt(std::string_view address) {
    while (!address.empty() && IsControlOrSpace(address.front())) {
        address.remove_prefix(1);
    }
    while (!address.empty() && IsControlOrSpace(address.back())) {
        address.remove_suffix(1);
    }
    std::string read(address);
    std::erase_if(read, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return read;
}

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// The scheme in lower case, or nothing for an address relative to the page.
std::optional<std::string> SchemeOf(std::string_view address) {
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 ||
        std::isalpha(static_cast<unsigned char>(address.front())) == 0) {
        return std::nullopt;
    }
    const std::string_view scheme = address.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeChar)) {
        return std::nullopt;  // a colon after a path, query or fragment character
    }
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool IsAllowedLink(std::string_view address) {
    const std::optional<std::string> scheme = SchemeOf(AsBrowserReadsIt(address));
    if (!scheme) {
        return true;
    }
    return std::find(std::begin(kAllowedSchemes), std::end(kAllowedSchemes), *scheme) !=
           std::end(kAllowedSchemes);
}

std::string RefusedLinkMessage(int number, std::string_view address) {
    return "Button " + std::to_string(number) + ": the link \"" + std::string(address) +
           "\" is not opened: only http:, https:, mailto: and page links are allowed";
}

}  // namespace brv
