#pragma once
// The item captions that a dialog's list control shows, from the core's tables by control name.
// A list whose table has not been given captions shows its item numbers.
#include <QStringList>
#include <string_view>

namespace brv {

QStringList ListCaptions(std::string_view control, int count);

}  // namespace brv
