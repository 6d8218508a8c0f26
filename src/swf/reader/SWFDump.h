#pragma once
// A readable listing of a movie: the header, then the tag tree (sprites nested, actions one per
// line, character IDs and depths shown).
#include <string>

#include "swf/reader/SWFStreamReader.h"

namespace brv {

std::string DumpMovie(const TSWFStreamReader& reader);

}  // namespace brv
