#pragma once
// Fills an HTML template with one page of the site: the title, the five topic movies, the five
// memos, the link row and the design's movie, and writes the page into the program folder.
//
// The template's markup: "<FlashReplace>...</FlashReplace>" encloses the movie's height attribute
// as the template writes it and "<FlashWidth>...</FlashWidth>" the width at which it shows the
// movie; `"images/` starts a picture path of the template folder; "flash.swf" is the movie;
// "[Title]", "Topic1" to "Topic5", "Memo1" to "Memo5" and "BottomString" are where the page's
// parts go. The user's texts go in escaped, and are never read as markup again.
#include <string>
#include <string_view>

#include "site/SiteContext.h"

namespace brv {

class TProject;

// The page text of the template (UTF-8) filled for page N, building its five topic movies.
std::string FillPageText(const TSiteContext& context, const TProject& project,
                         std::string_view templateName, std::string_view templateText, int page);

// Reads mc_thumb/html/<template>/index.html (an empty text when there is none), fills it and
// writes it as `fileName` in the program folder. The five topic movies are written in any case.
// Throws AssetError for a template name that would leave mc_thumb/html.
void FillPageTemplate(const TSiteContext& context, const TProject& project,
                      std::string_view templateName, std::string_view fileName, int page);

// The link row: a link for every button 1 to 7 with a style and a page or a safe address.
std::string LinkRow(const TProject& project, int currentPage);

}  // namespace brv
