/*
 * Picks the source of a list's captions from the control's name: effects, button styles or the
 * general option lists. The result is then padded or cut to exactly the requested count, so that
 * each row number is a valid index of the control.
 */
#include "shell/dialogs/ListCaptions.h"

#include "project/OptionLists.h"
#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {
namespace {

QString Q(std::string_view text) {
    // Passes the length, because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The movie-clip slot of an effect list ("PageEffectID" 1, "PageEffectID2" 2, ...), or 0.
int EffectSlot(std::string_view control) {
    constexpr std::string_view kStem = "PageEffectID";
    if (!control.starts_with(kStem)) {
        return 0;
    }
    const std::string_view rest = control.substr(kStem.size());
    // "PageEffectID3" leaves "3" and gives slot 3; "PageEffectID4" gives 0 and is looked up as an
    // ordinary option list.
    return rest.empty() ? 1 : rest == "2" ? 2 : rest == "3" ? 3 : 0;
}

}  // namespace

QStringList ListCaptions(std::string_view control, int count) {
    QStringList items;
    if (const int slot = EffectSlot(control); slot > 0) {
        for (const TEffectItem& item : EffectItems(slot)) {
            items << Q(item.Caption);
        }
    } else if (control.starts_with("buttonindex")) {
        for (const TButtonStyle& style : ButtonStyles()) {
            items << QString::fromStdString(style.Name);
        }
    } else {
        for (const std::string_view caption : OptionListCaptions(control)) {
            items << Q(caption);
        }
    }
    // A list longer than its table (never expected) still holds every index.
    while (items.size() < count) {
        // Numbers follow the zero-based row: 2 captions with a count of 4 add "Item 2" and "Item
        // 3".
        items << QStringLiteral("Item %1").arg(items.size());
    }
    return items.mid(0, count);
}

}  // namespace brv
