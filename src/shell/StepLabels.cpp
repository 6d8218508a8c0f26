/*
 * Turns the class name of a dialog, and for the movie options also its page, into the text of an
 * undo step. The page table is tried first, then the table of dialog names, and a dialog found in
 * neither appears under its own class name.
 */
#include "shell/StepLabels.h"

#include <iterator>

namespace brv {
namespace {

struct TDialogName {
    std::string_view Dialog;
    const char* Name;
};
constexpr TDialogName kDialogNames[] = {
    {"TSWFOptionForm", "SWF Options"},
    {"TFontForm", "Font"},
    {"Tdynamictextform", "Animated Text"},
    {"Tstatictextform", "Static Text"},
    {"Tbuttonform", "Button"},
    {"TMovieClipform", "MovieClip"},
    {"Tstaticmemoform", "Static Memo"},
    {"Tslideshowform", "SlideShow"},
    {"Tbuttonmemoform", "Button Memo"},
    {"Thtmltopiceditform", "HTML Topic"},
    {"Tpagememoform", "Page Memo"},
};

// The movie options dialog edits a different part of the movie on each page.
constexpr const char* kOptionPages[] = {"SWF Options",    "Back Ground", "Mouse AS",
                                        "Percent Loader", "Sound",       "Static Image"};

}  // namespace

QString DialogStepLabel(std::string_view dialog, int page) {
    // A page outside 0 to 5 falls through to the plain name: page 4 gives "Edit Sound", page -1
    // gives "Edit SWF Options".
    if (dialog == "TSWFOptionForm" && page >= 0 &&
        page < static_cast<int>(std::size(kOptionPages))) {
        return QStringLiteral("Edit %1").arg(QString::fromLatin1(kOptionPages[page]));
    }
    for (const TDialogName& row : kDialogNames) {
        if (row.Dialog == dialog) {
            return QStringLiteral("Edit %1").arg(QString::fromLatin1(row.Name));
        }
    }
    return QStringLiteral("Edit %1").arg(
        QString::fromUtf8(dialog.data(), static_cast<qsizetype>(dialog.size())));
}

}  // namespace brv
