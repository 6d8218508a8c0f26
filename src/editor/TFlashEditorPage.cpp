#include "editor/TFlashEditorPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "compose/DisplayZoom.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/Project.h"

namespace brv {
namespace {

constexpr int kSidePanelWidth = 310;

// The command buttons of the page: the dialog each opens and the page it turns to.
struct TCommandButton {
    const char* Name;
    const char* Caption;
    const char* Dialog;
    int Page;
};
constexpr TCommandButton kCommandButtons[] = {
    {"suiButton9", "SWF Option", "TSWFOptionForm", 0},
    {"suiButton10", "BackGround", "TSWFOptionForm", 1},
    {"suiButton1", "MovieClip", "TMovieClipform", -1},  // page chosen by suiButton1Click
    {"suiButton2", "PerLoader", "TSWFOptionForm", 3},
    {"suiButton3", "Animated Text", "Tdynamictextform", -1},
    {"suiButton4", "Static Text", "Tstatictextform", -1},
    {"suiButton5", "Static Memo", "Tstaticmemoform", -1},
    {"suiButton6", "Static Image", "TSWFOptionForm", 5},
    {"suiButton7", "SlideShow/Thumb", "Tslideshowform", -1},
    {"suiButton12", "Button(Memo/Image)", "Tbuttonform", 0},
    {"suiButton13", "MouseAS", "TSWFOptionForm", 2},
    {"suiButton14", "Sound", "TSWFOptionForm", 4},
};

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TFlashEditorPage::TFlashEditorPage(const TProject& project,
                                   const std::filesystem::path& playerFolder, QWidget* parent)
    : QWidget(parent), project_(project), FlashPlayer_(new TShockwaveFlashEx(playerFolder)) {
    setObjectName(QStringLiteral("suiTabSheet1"));
    FlashPlayer_->setObjectName(QStringLiteral("FlashPlayer"));
    auto* row = new QHBoxLayout(this);

    auto* side = new QWidget;
    auto* sideBox = new QVBoxLayout(side);
    sideBox->setContentsMargins(0, 0, 0, 0);
    sideBox->addWidget(BuildCommands());
    sideBox->addWidget(BuildLayers(), 1);
    sideBox->addWidget(BuildPlayerControls());
    mousexy_ = new QLabel(QStringLiteral("Waiting ..."));
    mousexy_->setObjectName(QStringLiteral("mousexy"));
    sideBox->addWidget(mousexy_);
    side->setFixedWidth(kSidePanelWidth);
    row->addWidget(side);

    scrollbox6_ = new QScrollArea;
    scrollbox6_->setObjectName(QStringLiteral("scrollbox6"));
    scrollbox6_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollbox6_->setWidget(FlashPlayer_);
    row->addWidget(scrollbox6_, 1);

    connect(FlashPlayer_, &TShockwaveFlashEx::OnMouseMove, this, [this](auto, QPoint pos) {
        mousexy_->setText(QStringLiteral("[%1,%2]").arg(pos.x()).arg(pos.y()));
    });
}

TFlashEditorPage::~TFlashEditorPage() = default;

QWidget* TFlashEditorPage::BuildCommands() {
    auto* commands = new QGroupBox(QStringLiteral("Effects"));
    commands->setObjectName(QStringLiteral("suiPanel2"));
    auto* grid = new QGridLayout(commands);
    int cell = 0;
    for (const TCommandButton& command : kCommandButtons) {
        QPushButton* button =
            NamedButton(command.Name, QString::fromLatin1(command.Caption), commands);
        grid->addWidget(button, cell / 2, cell % 2);
        ++cell;
        if (QLatin1String(command.Name) == QLatin1String("suiButton1")) {
            connect(button, &QPushButton::clicked, this, &TFlashEditorPage::suiButton1Click);
        } else {
            connect(button, &QPushButton::clicked, this, [this, command] {
                emit DialogRequested(QString::fromLatin1(command.Dialog), command.Page);
            });
        }
    }
    return commands;
}

QWidget* TFlashEditorPage::BuildLayers() {
    auto* layers = new QGroupBox(QStringLiteral("Effect List"));
    layers->setObjectName(QStringLiteral("suiPanel1"));
    auto* box = new QVBoxLayout(layers);
    LayerListbox_ = new QListWidget;
    LayerListbox_->setObjectName(QStringLiteral("LayerListbox"));
    box->addWidget(LayerListbox_);
    return layers;
}

QWidget* TFlashEditorPage::BuildPlayerControls() {
    auto* controls = new QGroupBox(QStringLiteral("Player"));
    controls->setObjectName(QStringLiteral("suiPanel3"));
    auto* row = new QHBoxLayout(controls);
    QPushButton* play = NamedButton("bPlay", QStringLiteral("Play"), controls);
    QPushButton* pause = NamedButton("bPause", QStringLiteral("Pause"), controls);
    QPushButton* rewind = NamedButton("bReweind", QStringLiteral("Rewind"), controls);
    rewind->setCheckable(true);
    rewind->setChecked(true);
    displayzoom_ = new QComboBox(controls);
    displayzoom_->setObjectName(QStringLiteral("displayzoom"));
    for (const TDisplayZoom& zoom : kDisplayZooms) {
        displayzoom_->addItem(QString::fromLatin1(zoom.Caption));
    }
    displayzoom_->setCurrentIndex(kDefaultDisplayZoom);
    displayzoom_->setMinimumContentsLength(5);
    for (QWidget* w : {static_cast<QWidget*>(play), static_cast<QWidget*>(pause),
                       static_cast<QWidget*>(rewind), static_cast<QWidget*>(displayzoom_)}) {
        row->addWidget(w);
    }
    connect(play, &QPushButton::clicked, FlashPlayer_, &TShockwaveFlashEx::Play);
    connect(pause, &QPushButton::clicked, FlashPlayer_, &TShockwaveFlashEx::Stop);
    connect(displayzoom_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0) {
            emit ZoomRequested(item);
        }
    });
    return controls;
}

void TFlashEditorPage::suiButton1Click() {
    // The slot whose thumbnail view shows "None" is the free one to edit first.
    const int page = project_.GetIndex("PageEffectID2") == 0   ? 1
                     : project_.GetIndex("PageEffectID3") == 0 ? 2
                                                               : 0;
    emit DialogRequested(QStringLiteral("TMovieClipform"), page);
}

void TFlashEditorPage::ShowZoom(int item) {
    const QSignalBlocker quiet(displayzoom_);
    displayzoom_->setCurrentIndex(item);
}

void TFlashEditorPage::ShowLayers(const std::vector<std::string>& lines) {
    LayerListbox_->clear();
    for (const std::string& line : lines) {
        LayerListbox_->addItem(QString::fromStdString(line));
    }
}

}  // namespace brv
