#pragma once
// Configuration values of the product: its web address and the host names that a project load
// brings up to date. They are settings with defaults, passed in where they are used.
#include <string>
#include <string_view>

namespace brv {

// The product's web address: the default link of a new navigation button and of the movie's
// invisible link.
inline constexpr std::string_view kProductWebAddress = "http://www.brivanta.com";

struct TProductSettings {
    std::string WebAddress{kProductWebAddress};
    // Template and project files may still name the site's older host; a load replaces it.
    std::string OldHostName = "www.quelmix.com";
    std::string HostName = "www.brivanta.com";
};

// The product's former name, which a load replaces in every project file by its current name.
inline constexpr std::string_view kFormerProductName = "Quelmix";
inline constexpr std::string_view kProductName = "Brivanta";

}  // namespace brv
