/*
 * Lets the user enter a text and set its layout, timing, font and effects on three tabs. Opening
 * the dialog with an empty text first fills in a set of defaults, while a text that is already
 * there keeps its settings. Every change of the text runs UpdateControls, which locks the settings
 * and the OK button as long as the text is empty. The effect list and the switch to its tab both
 * lead to PreviewEffect, which loads the movie for the selected row.
 */
#include "shell/dialogs/Tdynamictextform.h"

#include <QTabWidget>

#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/TFontForm.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{320, 200};
constexpr int kTimeStep = 100;
// Row of the effect list that BeforeShow selects for a new text.
constexpr int kZoomEffect = 3;
constexpr int kDefaultTime = 2500;
constexpr int kDefaultPosition = 10;
// Index of the effect tab, fixed by the order of the addTab calls in the constructor: text 0,
// effects 1, hold 2.
constexpr int kEffectPage = 1;
constexpr QSize kEffectListSize{300, 290};

// The setting controls that an empty text disables.
constexpr std::array kSettings = {"TextDisplayType",   "TextHorz",           "letterSpace",
                                  "LineSpace",         "TextPosX",           "TextPosY",
                                  "suiSpinEdit9",      "PageDelayTime",      "lettershadowpanel",
                                  "lettershadowcolor", "TextEffectID",       "PageQuality",
                                  "letternone",        "LetterWaterwave",    "Letterblur",
                                  "letterlaser",       "letterlinerotation", "Button1"};

}  // namespace

Tdynamictextform::Tdynamictextform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tdynamictextform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("preview"), kPreviewSize, folder)) {
    setWindowTitle(tr("Animated Text"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(TextPage(), tr("Input Text"));
    pages->addTab(EffectPage(), tr("Enter && Exit Effect"));
    pages->addTab(HoldPage(), tr("Delay Effect"));
    Finish(pages, pages);
    // Comes after Finish, since it looks up the font button by name, and the pages that hold the
    // button must be part of the dialog by then.
    ShowFont();
    connect(Find<QPlainTextEdit>("InputText"), &QPlainTextEdit::textChanged, this,
            &Tdynamictextform::UpdateControls);
    connect(Find<QCheckBox>("lettershadowpanel"), &QCheckBox::toggled, this,
            &Tdynamictextform::UpdateControls);
}

QWidget* Tdynamictextform::TextPage() {
    QPushButton* font = Button("Button1", tr("Font"));
    connect(font, &QPushButton::clicked, this, &Tdynamictextform::EditFont);
    QPlainTextEdit* text = Memo("InputText");
    text->setMinimumSize(360, 160);
    QGroupBox* layout = Group(tr("Layout"), {{tr("Display:"), Combo("TextDisplayType")},
                                             {tr("Align:"), Combo("TextHorz")},
                                             {tr("Letter Spacing:"), Spin("letterSpace")},
                                             {tr("Line Spacing:"), Spin("LineSpace")},
                                             {tr("PosX:"), Spin("TextPosX")},
                                             {tr("PosY:"), Spin("TextPosY")}});
    QGroupBox* timing =
        Group(tr("Time"), {{tr("Enter&&Exit Time(ms):"), Spin("suiSpinEdit9", kTimeStep)},
                           {tr("Delay Time(ms):"), Spin("PageDelayTime", kTimeStep)}});
    QGroupBox* band = Group(tr("Shadow Rect"), {{{}, Check("lettershadowpanel", tr("Shadow Rect"))},
                                                {tr("Color:"), Colour("lettershadowcolor")}});
    return Across(
        {Down({GroupOf(tr("Text"), {text}), Across({font})}), Down({layout, timing, band})});
}

QWidget* Tdynamictextform::EffectPage() {
    QListWidget* effects = List("TextEffectID", 11);
    effects->setMinimumSize(kEffectListSize);  // two columns, three rows of effect pictures
    connect(effects, &QListWidget::currentRowChanged, this, &Tdynamictextform::PreviewEffect);
    return Across({Down({effects, Form({{tr("Quality:"), Combo("PageQuality")}})}),
                   GroupOf(tr("Preview"), {preview_})});
}

QWidget* Tdynamictextform::HoldPage() {
    QGroupBox* hold =
        GroupOf(tr("Delay Effect"),
                {Radio("letternone", tr("None")), Radio("LetterWaterwave", tr("Water Wave")),
                 Radio("Letterblur", tr("Blur")), Radio("letterlaser", tr("Laser"))});
    return Down({Across({hold}), Check("letterlinerotation", tr("Swing"))});
}

void Tdynamictextform::BeforeShow() {
    // Text in the field means an existing item is being edited, and the defaults below would
    // overwrite its stored settings.
    if (!Find<QPlainTextEdit>("InputText")->toPlainText().isEmpty()) {
        return;
    }
    Find<QSpinBox>("TextPosX")->setValue(kDefaultPosition);
    Find<QSpinBox>("TextPosY")->setValue(kDefaultPosition);
    Find<QSpinBox>("suiSpinEdit9")->setValue(kDefaultTime);
    Find<QSpinBox>("PageDelayTime")->setValue(kDefaultTime);
    Find<QComboBox>("TextDisplayType")->setCurrentIndex(0);
    Find<QComboBox>("TextHorz")->setCurrentIndex(2);
    Find<QSpinBox>("letterSpace")->setValue(0);
    Find<QSpinBox>("LineSpace")->setValue(0);
    Find<QCheckBox>("lettershadowpanel")->setChecked(false);
    // If this changes the row, the list emits currentRowChanged and PreviewEffect runs even though
    // the first tab is about to be shown.
    Find<QListWidget>("TextEffectID")->setCurrentRow(kZoomEffect);
    Find<QRadioButton>("letternone")->setChecked(true);
    Find<QCheckBox>("letterlinerotation")->setChecked(true);
    if (Pages() != nullptr) {
        Pages()->setCurrentIndex(0);
    }
}

// The preview is on the effect page: it plays once that page is on show.
void Tdynamictextform::PreviewCurrentPage() {
    if (Pages()->currentIndex() == kEffectPage) {
        PreviewEffect();
    }
}

void Tdynamictextform::EditFont() {
    TFontForm font(Working(), Folder(), this);
    // The font dialog works on the same working project, so after OK the tooltip only has to be
    // read again from there. After a cancel there is nothing to refresh.
    if (font.Execute()) {
        ShowFont();
    }
}

// The chosen font is visible only in the button's tooltip, for example "Arial, 12 pt". It is read
// from the project entry "BFont", not from a widget.
void Tdynamictextform::ShowFont() {
    const TFontValue& font = Working().GetFont("BFont");
    Find<QPushButton>("Button1")->setToolTip(
        tr("%1, %2 pt").arg(QString::fromStdString(font.Name)).arg(font.Size));
}

void Tdynamictextform::PreviewEffect() {
    const int index = CurrentIndex(Find<QListWidget>("TextEffectID"));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::TextEffect, index));
}

// Only the length of the text counts, so a single space is enough to open the settings and OK.
void Tdynamictextform::UpdateControls() {
    const bool hasText = !Find<QPlainTextEdit>("InputText")->toPlainText().isEmpty();
    for (const char* name : kSettings) {
        Find<QWidget>(name)->setEnabled(hasText);
    }
    // Must follow the loop, which has just enabled the colour field along with the other settings.
    // This narrows it again: with text present but the shadow box unchecked, the colour ends up
    // disabled.
    Find<QWidget>("lettershadowcolor")
        ->setEnabled(hasText && Find<QCheckBox>("lettershadowpanel")->isChecked());
    OkButton()->setEnabled(hasText);
}

}  // namespace brv
