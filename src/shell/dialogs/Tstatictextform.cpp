/*
 * Lays out five text lines in a grid, each with position, colour and shadow controls, and a group
 * of shared options below. BeforeShow gives blank lines default positions, and UpdateControls, run
 * on each text change, enables a line's controls while it has text. Controls are reached by names
 * made from a pattern and the line number, so the patterns must match the names given in the
 * constructor.
 */
#include "shell/dialogs/Tstatictextform.h"

#include <QGridLayout>

#include "shell/dialogs/DialogParts.h"

namespace brv {
namespace {

constexpr int kLines = 5;
constexpr int kDefaultPosX = 10;
constexpr int kPosYStep = 10;

// Searches all descendants and returns null for an unknown name; the callers cast and use the
// result without a check.
QWidget* Named(const QString& name, QWidget* parent) {
    return parent->findChild<QWidget*>(name);
}

QString LineName(const char* pattern, int line) {
    return QString::fromLatin1(pattern).arg(line);
}

}  // namespace

Tstatictextform::Tstatictextform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tstatictextform", project, folder, parent) {
    setWindowTitle(tr("Static Text"));
    auto* lines = new QGroupBox(tr("Static Text"));
    auto* grid = new QGridLayout(lines);
    // The last header is empty because the shadow check boxes carry their own text.
    const QStringList headers = {tr("Text"), tr("PosX:"), tr("PosY:"), tr("Color"), {}};
    for (int column = 0; column < headers.size(); ++column) {
        // Headers start at grid column 1, since column 0 holds the line labels.
        grid->addWidget(new QLabel(headers[column]), 0, column + 1);
    }
    for (int n = 1; n <= kLines; ++n) {
        const std::string number = std::to_string(n);
        grid->addWidget(new QLabel(tr("Text%1:").arg(n)), n, 0);
        QLineEdit* edit = Edit(("Description" + number + "edit").c_str());
        edit->setMinimumWidth(320);
        // UpdateControls needs the controls of all five lines, so no text may be set before the
        // loop ends.
        connect(edit, &QLineEdit::textChanged, this, &Tstatictextform::UpdateControls);
        grid->addWidget(edit, n, 1);
        grid->addWidget(Spin(("Description" + number + "PosX").c_str()), n, 2);
        grid->addWidget(Spin(("Description" + number + "PosY").c_str()), n, 3);
        grid->addWidget(Colour(("Description" + number + "color").c_str()), n, 4);
        grid->addWidget(Check(("Description" + number + "shadow").c_str(), tr("Shadow Rect")), n,
                        5);
    }
    TColorBox* lastPicked = Colour("DescriptionColor");
    lastPicked->hide();
    QGroupBox* options =
        Group(tr("Options"), {{tr("Shadow Rect Color:"), Colour("DescriptionShadowColor")},
                              {{}, FontButton("Description1Font")},
                              {{}, lastPicked}});
    Finish(Down({lines, Across({options})}));
}

void Tstatictextform::BeforeShow() {
    for (int n = 1; n <= kLines; ++n) {
        auto* edit = static_cast<QLineEdit*>(Named(LineName("Description%1edit", n), this));
        // The comparison goes by character code: an empty text and a single space are not greater
        // than a space and get the defaults, while "A" or two spaces keep their settings.
        if (edit->text() > QStringLiteral(" ")) {
            continue;
        }
        static_cast<QSpinBox*>(Named(LineName("Description%1PosX", n), this))
            ->setValue(kDefaultPosX);
        static_cast<QSpinBox*>(Named(LineName("Description%1PosY", n), this))
            ->setValue(kPosYStep * n);
        static_cast<QCheckBox*>(Named(LineName("Description%1shadow", n), this))->setChecked(false);
    }
}

void Tstatictextform::UpdateControls() {
    for (int n = 1; n <= kLines; ++n) {
        // Tests for empty text, not for blank as BeforeShow does, so a single space enables the
        // controls.
        const bool on = !static_cast<QLineEdit*>(Named(LineName("Description%1edit", n), this))
                             ->text()
                             .isEmpty();
        for (const char* part : {"Description%1PosX", "Description%1PosY", "Description%1color",
                                 "Description%1shadow"}) {
            Named(LineName(part, n), this)->setEnabled(on);
        }
    }
}

}  // namespace brv
