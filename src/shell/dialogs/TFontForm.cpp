/*
 * Builds the font dialog's widgets under fixed object names and keeps the enabled state of its
 * inputs in step with the choices made. The constructor assembles the two columns, hands them to
 * Finish, and only then looks widgets up by name to connect their signals. Those signals lead to
 * UpdateControls, which works out the state afresh from the radio buttons and two width boxes. The
 * table kFills links each fill's radio button to its inputs, so a renamed widget has to be renamed
 * there too.
 */
#include "shell/dialogs/TFontForm.h"

#include <array>

#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/FileField.h"

namespace brv {
namespace {

struct TFillKind {
    const char* Radio;
    // One entry per input the radio button governs; a shorter list leaves the rest null, and the
    // image fill uses all five.
    std::array<const char*, 5> Controls;  // null-terminated
};

constexpr std::array<TFillKind, 3> kFills = {{
    {"FontFrontSolidColorEnabled", {"FontFrontSolidColor"}},
    {"FontFrontGradientColorEnabled",
     {"FontFrontGradientColorStart", "FontFrontGradientColorEnd", "FontFrontGradientColorType",
      "FontFrontGradientColorRotation"}},
    {"FontFrontImageEnabled",
     {"FontFrontImageEditBox", "FontFrontImagePosX", "FontFrontImagePosY", "FontFrontImageType",
      "suiButton1"}},
}};

}  // namespace

TFontForm::TFontForm(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("TFontForm", project, folder, parent) {
    setWindowTitle(tr("Font Options"));
    auto* body = Across({FillGroups(), LetterGroups()});
    // Finish loads the project into the widgets and runs this class's UpdateControls once, as the
    // object is already a TFontForm in its constructor body. Connecting afterwards keeps the
    // loading from triggering it for each changed value.
    Finish(body);
    for (const TFillKind& fill : kFills) {
        connect(Find<QRadioButton>(fill.Radio), &QRadioButton::toggled, this,
                &TFontForm::UpdateControls);
    }
    connect(Find<QSpinBox>("LetterLineWidth"), &QSpinBox::valueChanged, this,
            &TFontForm::UpdateControls);
    connect(Find<QSpinBox>("shadowwidth"), &QSpinBox::valueChanged, this,
            &TFontForm::UpdateControls);
}

QWidget* TFontForm::FillGroups() {
    picture_ =
        new TFileField(QStringLiteral("FontFrontImageEditBox"), TFileKind::Picture, Folder());
    // Carries the name listed in kFills, through which UpdateControls finds it.
    picture_->BrowseButton()->setObjectName(QStringLiteral("suiButton1"));
    auto* bitmap = Picture("FontFrontImageBitmap");
    connect(picture_, &TFileField::FileChosen, this, [this, bitmap](const QString& file) {
        bitmap->LoadFile(file);
        SelectFill("FontFrontImageEnabled");
    });
    TColorBox* solid = Colour("FontFrontSolidColor");
    TColorBox* start = Colour("FontFrontGradientColorStart");
    TColorBox* end = Colour("FontFrontGradientColorEnd");
    connect(solid, &TColorBox::clicked, this, [this] { SelectFill("FontFrontSolidColorEnabled"); });
    for (TColorBox* box : {start, end}) {
        connect(box, &TColorBox::clicked, this,
                [this] { SelectFill("FontFrontGradientColorEnabled"); });
    }
    QGroupBox* solidGroup =
        Group(tr("Solid Color"),
              {{{}, Radio("FontFrontSolidColorEnabled", tr("Selected"))}, {tr("Color:"), solid}});
    QGroupBox* gradientGroup =
        Group(tr("Gradient Color"), {{{}, Radio("FontFrontGradientColorEnabled", tr("Selected"))},
                                     {tr("Start Color:"), start},
                                     {tr("End Color:"), end},
                                     {tr("Type:"), Combo("FontFrontGradientColorType")},
                                     {tr("Rotation:"), Spin("FontFrontGradientColorRotation")}});
    QGroupBox* imageGroup =
        Group(tr("Image"), {{{}, Radio("FontFrontImageEnabled", tr("Selected"))},
                            {tr("Jpeg/Bmp:"), picture_},
                            {tr("PosX:"), Spin("FontFrontImagePosX", 10)},
                            {tr("PosY:"), Spin("FontFrontImagePosY", 10)},
                            {tr("Type:"), Combo("FontFrontImageType")},
                            {{}, bitmap}});
    return Down({FontButton("BFont"), solidGroup, gradientGroup, imageGroup});
}

QWidget* TFontForm::LetterGroups() {
    QGroupBox* border = Group(tr("Border Line"), {{tr("Width:"), Spin("LetterLineWidth")},
                                                  {tr("Color:"), Colour("LetterLineColor")}});
    // Qt matches object names case-sensitively, so the lower-case shadowwidth must be spelt the
    // same in each lookup.
    QGroupBox* shadow = Group(tr("Shadow"), {{tr("Width:"), Spin("shadowwidth")},
                                             {tr("Position:"), Combo("ShadowPosition")}});
    QGroupBox* dithering =
        Group(tr("Dithering"), {{tr("X:"), Spin("LetterDitheringX")},
                                {tr("Y:"), Spin("LetterDitheringY")},
                                {tr("Rotate:"), Spin("LetterDitheringRotate")},
                                {tr("Height(%):"), Spin("LetterDitheringHeight")}});
    QGroupBox* height =
        Group(tr("Letter"), {{tr("Height Scale(%):"), Spin("LetterHeightScale", 10)}});
    return Down({border, shadow, dithering, height});
}

// Works through the radio button: a change of its state emits toggled, which runs UpdateControls;
// an already checked button emits nothing.
void TFontForm::SelectFill(const char* radio) {
    Find<QRadioButton>(radio)->setChecked(true);
}

void TFontForm::UpdateControls() {
    for (const TFillKind& fill : kFills) {
        const bool on = Find<QRadioButton>(fill.Radio)->isChecked();
        for (const char* control : fill.Controls) {
            // The scan covers the whole array and skips nulls, since a full list of five has no
            // null to stop at.
            if (control != nullptr) {
                Find<QWidget>(control)->setEnabled(on);
            }
        }
    }
    // A width of 0 disables the setting that depends on it: shadowwidth 0 greys ShadowPosition, 3
    // enables it again.
    Find<QWidget>("ShadowPosition")->setEnabled(Find<QSpinBox>("shadowwidth")->value() != 0);
    Find<QWidget>("LetterLineColor")->setEnabled(Find<QSpinBox>("LetterLineWidth")->value() != 0);
}

}  // namespace brv
