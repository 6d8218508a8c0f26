#include "shell/dialogs/ListCaptions.h"

#include "project/OptionLists.h"

namespace brv {

QStringList ListCaptions(std::string_view control, int count) {
    const auto captions = OptionListCaptions(control);
    QStringList items;
    for (int i = 0; i < count; ++i) {
        if (static_cast<size_t>(i) < captions.size()) {
            items << QString::fromUtf8(captions[i].data(), static_cast<int>(captions[i].size()));
        } else {
            items << (i == 0 ? QStringLiteral("None") : QStringLiteral("Item %1").arg(i));
        }
    }
    return items;
}

}  // namespace brv
