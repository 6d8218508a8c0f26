#pragma once
// What the published home page shows behind the movie. Pages embed the movie transparent, so
// wherever the movie has no background of its own the page shows through: the preview plays the
// movie over the same backdrop, so that what the user sees is what the site shows.
//
// The backdrop is the background of the movie's nearest enclosing element that has one, read
// from the template's own style sheet (its custom properties filled in, its pictures addressed in
// the template's folder), else white, as a browser shows a page without a background.
#include <QString>
#include <filesystem>
#include <string_view>

namespace brv {

// What a browser shows behind a page without a background.
inline constexpr auto kBlankPageBackdrop = "#ffffff";

// The CSS background value behind the movie on a template page whose text is `page` and whose
// pictures lie in `templateFolder`.
QString TemplateBackdrop(std::string_view page, const std::filesystem::path& templateFolder);

}  // namespace brv
