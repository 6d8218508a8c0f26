/*
 * Prints a movie as an indented listing: a header line, then the tags in list order, with their
 * actions and inner tags one level deeper. DumpMovie walks the reader's tag list and DumpTag calls
 * itself for nested tags.
 */
#include "swf/reader/SWFDump.h"

#include <cstdio>
#include <sstream>

#include "swf/SWFAction.h"
#include "swf/TagFactory.h"
#include "swf/reader/ActionText.h"

namespace brv {

namespace {

std::string Indent(int level) {
    return std::string(2 * static_cast<size_t>(level), ' ');
}

std::string HeaderText(const TSWFStreamReader& reader) {
    const TSWFHeader& h = reader.Header();
    char text[256];
    // Twenty twips make a pixel, so a width of 11000 twips prints as 550 px. Text beyond the
    // buffer would be cut off, not overrun it.
    std::snprintf(text, sizeof text,
                  "%s version %d, file length %u, frame (%d, %d)-(%d, %d) twips = %g x %g px, "
                  "%g fps, %u frames\n",
                  h.Signature.c_str(), h.Version, h.FileLength, h.Left, h.Top, h.Right, h.Bottom,
                  (h.Right - h.Left) / 20.0, (h.Bottom - h.Top) / 20.0, reader.FrameRate(),
                  h.FrameCount);
    return text;
}

void DumpActions(std::ostringstream& out, const TSWFObject& tag, int level) {
    for (const TSWFActionList* list : tag.ActionLists()) {
        for (const auto& action : *list) {
            out << Indent(level) << DescribeAction(*action) << '\n';
        }
    }
}

void DumpTag(std::ostringstream& out, const TSWFObject* tag, uint16_t code, int32_t bodySize,
             int level) {
    out << Indent(level) << TagName(code) << " (" << code << ", " << bodySize << " bytes)";
    // A tag without an object still gets its line, since code and size come from the arguments;
    // there is nothing further to list.
    if (tag == nullptr) {
        out << '\n';
        return;
    }
    if (const std::string summary = tag->Summary(); !summary.empty()) {
        out << ' ' << summary;
    }
    out << '\n';
    DumpActions(out, *tag, level + 1);
    for (const TSWFObject* inner : tag->InnerTags()) {
        DumpTag(out, inner, inner->HeaderCode(), inner->BodySize, level + 1);
    }
}

}  // namespace

std::string DumpMovie(const TSWFStreamReader& reader) {
    std::ostringstream out;
    out << HeaderText(reader);
    int frame = 0;
    for (const TSWFTagInfo& info : reader.TagList) {
        // The count starts at 0, so tags of frame 0 come without a heading, and later headings
        // appear only where the number changes.
        if (info.Frame != frame) {
            frame = info.Frame;
            out << "frame " << frame << '\n';
        }
        DumpTag(out, info.TagObject, info.TagID, info.BodySize, 1);
    }
    return out.str();
}

}  // namespace brv
