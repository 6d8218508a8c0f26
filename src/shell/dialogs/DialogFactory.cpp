/*
 * Turns a dialog name into a new dialog through a table that pairs each name with a function
 * pointer. The pointers are instances of one template, so classes with different types share a
 * single signature. The list of names is computed from the same table at compile time, so it
 * cannot drift from what the lookup accepts. Adding a dialog takes its header and one table row.
 */
#include "shell/dialogs/DialogFactory.h"

#include <array>

#include "shell/dialogs/TFontForm.h"
#include "shell/dialogs/TMovieClipform.h"
#include "shell/dialogs/TSWFOptionForm.h"
#include "shell/dialogs/Tbuttonform.h"
#include "shell/dialogs/Tbuttonmemoform.h"
#include "shell/dialogs/Tdynamictextform.h"
#include "shell/dialogs/Thtmltopiceditform.h"
#include "shell/dialogs/Tpagememoform.h"
#include "shell/dialogs/Tslideshowform.h"
#include "shell/dialogs/Tstaticmemoform.h"
#include "shell/dialogs/Tstatictextform.h"

namespace brv {
namespace {

using TMaker = std::unique_ptr<TPropertyDialog> (*)(TProject&, const TProgramFolder&, QWidget*);

// T must derive from TPropertyDialog and have a constructor taking these three arguments, or its
// table row will not compile.
template <class T>
std::unique_ptr<TPropertyDialog> Make(TProject& project, const TProgramFolder& folder,
                                      QWidget* parent) {
    return std::make_unique<T>(project, folder, parent);
}

struct TDialogKind {
    std::string_view Name;
    TMaker Maker;
};

// Row order matters, because PropertyDialogNames hands the names out in this order.
constexpr auto kDialogs = std::to_array<TDialogKind>({
    {"TFontForm", &Make<TFontForm>},
    {"TSWFOptionForm", &Make<TSWFOptionForm>},
    {"Tdynamictextform", &Make<Tdynamictextform>},
    {"Tstatictextform", &Make<Tstatictextform>},
    {"Tstaticmemoform", &Make<Tstaticmemoform>},
    {"Tbuttonform", &Make<Tbuttonform>},
    {"TMovieClipform", &Make<TMovieClipform>},
    {"Tslideshowform", &Make<Tslideshowform>},
    {"Tbuttonmemoform", &Make<Tbuttonmemoform>},
    {"Thtmltopiceditform", &Make<Thtmltopiceditform>},
    {"Tpagememoform", &Make<Tpagememoform>},
});

constexpr auto kNames = [] {
    std::array<std::string_view, kDialogs.size()> names{};
    for (size_t i = 0; i < kDialogs.size(); ++i) {
        names[i] = kDialogs[i].Name;
    }
    return names;
}();

}  // namespace

std::unique_ptr<TPropertyDialog> MakePropertyDialog(std::string_view name, TProject& project,
                                                    const TProgramFolder& folder, QWidget* parent) {
    for (const TDialogKind& kind : kDialogs) {
        // The match is exact and case-sensitive, so "tfontform" finds nothing.
        if (kind.Name == name) {
            return kind.Maker(project, folder, parent);
        }
    }
    return nullptr;
}

std::span<const std::string_view> PropertyDialogNames() {
    // The span points at a constant with static lifetime, so callers may keep it.
    return kNames;
}

}  // namespace brv
