#pragma once
// The page of a template: valid HTML5 that reads well on a phone and on a desktop, with the
// placeholders and markup that the site's page filler replaces.
#include <string>

#include "TemplateTable.h"

namespace brv::assets {

// The movie's height as the template writes it, before a page is filled (then it is the height
// at the template's width for the project's movie size).
int TemplateMovieHeight(const TTemplateRow& row);

std::string TemplatePageHtml(const TTemplateRow& row);

}  // namespace brv::assets
