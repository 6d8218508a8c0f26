#pragma once
// The text of the gallery's "Help" page.
#include <QString>

namespace brv {
QString UsageHelpText();
}
