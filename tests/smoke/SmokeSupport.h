#pragma once
// What the designer's unattended screenshot runs share: letting the window work for a while,
// a picture of the screen, and an answer to every message box (a box would otherwise wait for a
// click that never comes).
#include <QString>
#include <functional>

class QMessageBox;

namespace brv::smoke {

// Runs the event loop for `ms` milliseconds.
void Settle(int ms);

// Saves the whole screen as <folder>/<name>.png and returns the file's path.
QString ScreenShot(const QString& folder, const QString& name);

// From now on every message box is shown to `seen` (to print, picture or count it) and then
// answered with its default button, else its first one.
void AnswerMessageBoxes(std::function<void(QMessageBox& box)> seen);

}  // namespace brv::smoke
