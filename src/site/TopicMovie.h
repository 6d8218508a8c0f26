#pragma once
// Topic movies: each topic title of a page as a small movie of its own, the title in the topic
// font over a two-step shadow, with the chosen background effect coming in after the title, and
// the HTML that embeds it.
#include <string>
#include <string_view>

#include "media/font/FontFace.h"
#include "project/ControlValue.h"
#include "site/SiteContext.h"

namespace brv {

class TProject;

// The file of topic k of page N in the program folder: "topicN_k.swf".
std::string TopicMovieFileName(int page, int topic);

// The size of the text in the font, as a canvas measures it (pixels).
TTextExtent MeasureTopic(TFontEngine& fonts, const TFontValue& font, std::string_view text);

// Builds topic k of page N, writes it as topicN_k.swf in the program folder and returns the HTML
// that embeds it at the measured title size. A background effect that cannot be found is
// reported and left out; the title still shows.
std::string BuildTopicMovie(const TSiteContext& context, const TProject& project, int page,
                            int topic);

}  // namespace brv
