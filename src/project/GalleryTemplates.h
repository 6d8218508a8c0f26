#pragma once
// The sample gallery: eleven pages of template panels, each panel a caption and the template
// project it loads (default_template/<name>.fls). The template name is the caption in lower case
// with everything but letters, digits and "_" removed, unless the item names its file itself.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

struct TGalleryItem {
    std::string_view Caption;
    std::string_view FileName = {};  // only where it differs from the caption's name
};

struct TGalleryPage {
    std::string_view Title;
    std::vector<TGalleryItem> Items;
};

// The pages in tab order, each with its panels in reading order: 368 panels in all.
std::span<const TGalleryPage> GalleryPages();
size_t GalleryItemCount();

// The template's name without folder and extension, e.g. "setquare" for "Setsquare".
std::string GalleryTemplateName(const TGalleryItem& item);

}  // namespace brv
