#pragma once
// The MD5-based "$1$" password crypt, computed by the system's crypt library.
#include <string>
#include <string_view>

namespace brv {

// "$1$" + salt + "$" + 22 characters. The salt may carry the "$1$" prefix; at most 8 characters
// are used, up to the first '$'. Throws BrvError when the crypt library refuses the input (a
// password holding a zero byte, a salt character it does not accept).
std::string Md5Crypt(std::string_view password, std::string_view salt);

}  // namespace brv
