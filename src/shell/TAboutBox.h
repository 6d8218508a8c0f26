#pragma once
// The About box: the program's version and the licences of the libraries and the player that
// Brivanta ships.
#include <span>

class QWidget;

namespace brv {

// The program's name and version, as the main window's caption and the About box show it.
inline constexpr const char* kProductCaption = "Brivanta Pro v1.1563";

struct TShippedLibrary {
    const char* Name;
    const char* Use;
    const char* Licence;
};

// One row per library and the player, in the order the box lists them.
std::span<const TShippedLibrary> ShippedLibraries();

void ShowAboutBox(QWidget* parent);

}  // namespace brv
