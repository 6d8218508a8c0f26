#include "shell/dialogs/TMovieClipform.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTabWidget>
#include <filesystem>

#include "project/EffectMovie.h"
#include "project/FileBytes.h"
#include "project/SWFFrameRect.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{320, 240};
constexpr QSize kThumb{100, 40};
constexpr int kAll = 0;
constexpr int kOthers = 1;
constexpr int kFirstCategory = 2;

// Slot 1's controls have no number; slots 2 and 3 end in theirs.
std::string SlotName(const char* stem, int slot) {
    return slot == 1 ? std::string(stem) : stem + std::to_string(slot);
}

std::string TempPreview() {
    return "temp2.swf";
}

}  // namespace

TMovieClipform::TMovieClipform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("TMovieClipform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("MovieClipPreview"), kPreviewSize)) {
    setWindowTitle(tr("MovieClip"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("suiPageControl6"));
    for (int slot = 1; slot <= kSlots; ++slot) {
        pages->addTab(SlotPage(slot), tr("MovieClip%1").arg(slot));
    }
    QGroupBox* previewBox = GroupOf(tr("Movie Clip Preview"), {preview_});
    previewBox->setObjectName(QStringLiteral("suiPanel3"));
    auto* body = new QWidget;
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages, 1);
    layout->addWidget(previewBox, 0, Qt::AlignTop);
    Finish(body, pages);
    for (int slot = 1; slot <= kSlots; ++slot) {
        FilterSlot(slot);
        connect(Categories(slot), &QComboBox::currentIndexChanged, this,
                [this, slot] { FilterSlot(slot); });
    }
    UpdateControls();
}

TMovieClipform::~TMovieClipform() {
    std::error_code ignored;
    std::filesystem::remove(Folder().WorkingFile(TempPreview()), ignored);
}

QWidget* TMovieClipform::SlotPage(int slot) {
    QListWidget* effects = List(SlotName("PageEffectID", slot).c_str());
    effects->hide();
    QListWidget* view = List(SlotName("pageeffectidview", slot).c_str(), 14);
    view->setViewMode(QListView::IconMode);
    view->setIconSize(kThumb);
    view->setGridSize(QSize(kThumb.width() + 24, kThumb.height() + 36));
    view->setResizeMode(QListView::Adjust);
    view->setWordWrap(true);
    view->setMovement(QListView::Static);
    view->setMinimumSize(560, 360);
    view->setSortingEnabled(true);
    connect(view, &QListWidget::itemClicked, this, [this, slot] { PickFromView(slot); });
    connect(view, &QListWidget::itemActivated, this, [this, slot] { PickFromView(slot); });
    QComboBox* categories = Combo(SlotName("suiComboBox", slot == 1 ? 1 : slot).c_str());
    categories->setObjectName(QStringLiteral("suiComboBox%1").arg(slot));
    QLabel* thumb = Label(SlotName("pageeffectidimageshow", slot).c_str(), {});
    thumb->setFixedSize(kThumb);
    thumb->setFrameShape(QFrame::StyledPanel);
    QGroupBox* current =
        Group(tr("Current MC%1:").arg(slot),
              {{{}, Label(("mc" + std::to_string(slot) + "label").c_str(), tr("None"))},
               {{}, thumb},
               {tr("PosX:"), Spin(SlotName("PageBackGroundPosX", slot).c_str())},
               {tr("PosY:"), Spin(SlotName("PageBackGroundPosY", slot).c_str())},
               {tr("Scale(%):"), Spin(SlotName("PageBackGroundScalewidth", slot).c_str())}});
    QWidget* side = Down({current, effects});
    if (slot == 2) {
        QPushButton* send = Button("suiButton17", tr("Send to MC3"));
        connect(send, &QPushButton::clicked, this, [this] { SwapSlots(false); });
        side = Down({current, send, effects});
    }
    if (slot == 3) {
        QPushButton* bring = Button("suiButton22", tr("Bring to MC2"));
        connect(bring, &QPushButton::clicked, this, [this] { SwapSlots(true); });
        side = Down({current, bring, effects});
    }
    return Across({Down({Form({{tr("Category:"), categories}}), view}), side});
}

QListWidget* TMovieClipform::EffectList(int slot) const {
    return Find<QListWidget>(SlotName("PageEffectID", slot).c_str());
}

QListWidget* TMovieClipform::View(int slot) const {
    return Find<QListWidget>(SlotName("pageeffectidview", slot).c_str());
}

QComboBox* TMovieClipform::Categories(int slot) const {
    return findChild<QComboBox*>(QStringLiteral("suiComboBox%1").arg(slot));
}

bool TMovieClipform::InCategory(const QString& caption, int category,
                                const QStringList& categories) {
    const QString upper = caption.toUpper();
    if (upper.contains(QStringLiteral("DELETED"))) {
        return false;
    }
    if (category == kAll) {
        return true;
    }
    if (category == kOthers) {
        for (int i = kFirstCategory; i < categories.size(); ++i) {
            if (upper.contains(categories[i].toUpper())) {
                return false;
            }
        }
        return true;
    }
    return category > 0 && category < categories.size() &&
           upper.contains(categories[category].toUpper());
}

void TMovieClipform::FilterSlot(int slot) {
    QListWidget* effects = EffectList(slot);
    QListWidget* view = View(slot);
    QComboBox* combo = Categories(slot);
    QStringList categories;
    for (int i = 0; i < combo->count(); ++i) {
        categories << combo->itemText(i);
    }
    const int category = std::max(combo->currentIndex(), kAll);
    view->setUpdatesEnabled(false);
    view->clear();
    for (int i = 0; i < effects->count(); ++i) {
        const QString caption = effects->item(i)->text();
        if (InCategory(caption, category, categories)) {
            auto* item = new QListWidgetItem(caption);
            item->setData(Qt::UserRole, i);
            view->addItem(item);
        }
    }
    view->setUpdatesEnabled(true);
    for (int s = 1; s <= kSlots; ++s) {
        if (EffectList(s)->currentRow() < 0) {
            EffectList(s)->setCurrentRow(0);
        }
    }
}

void TMovieClipform::SwapSlots(bool toSlot2) {
    const auto swapSpin = [this](const char* stem) {
        auto* two = Find<QSpinBox>(SlotName(stem, 2).c_str());
        auto* three = Find<QSpinBox>(SlotName(stem, 3).c_str());
        const int value = two->value();
        two->setValue(three->value());
        three->setValue(value);
    };
    for (const char* stem :
         {"PageBackGroundScalewidth", "PageBackGroundPosX", "PageBackGroundPosY"}) {
        swapSpin(stem);
    }
    const int effect = EffectList(2)->currentRow();
    EffectList(2)->setCurrentRow(EffectList(3)->currentRow());
    EffectList(3)->setCurrentRow(effect);
    for (int slot : {2, 3}) {
        Categories(slot)->setCurrentIndex(kAll);
        FilterSlot(slot);
    }
    UpdateControls();
    Pages()->setCurrentIndex(toSlot2 ? 1 : 2);
}

void TMovieClipform::PickFromView(int slot) {
    QListWidgetItem* picked = View(slot)->currentItem();
    if (picked == nullptr) {
        return;
    }
    QListWidget* effects = EffectList(slot);
    for (int i = 0; i < effects->count(); ++i) {
        if (effects->item(i)->text() == picked->text()) {
            effects->setCurrentRow(i);
            break;
        }
    }
    PreviewSlot(slot);
}

void TMovieClipform::PreviewSlot(int slot) {
    preview_->LoadMovie(DemoMovie(Folder()));
    const QListWidgetItem* item = EffectList(slot)->currentItem();
    const std::string name =
        item != nullptr ? item->data(Qt::UserRole).toString().toStdString() : std::string();
    if (EffectList(slot)->currentRow() > 0 && !name.empty()) {
        try {
            if (slot == 1) {
                ConvertLooseEffectToDat(Folder(), name);
            }
            const std::vector<uint8_t> movie = LoadEffectMovie(Folder(), name);
            const auto temp = Folder().WorkingFile(TempPreview());
            WriteFileReplacing(temp, movie);
            preview_->LoadMovie(QString::fromStdString(temp.string()));
            const TSWFFrameRect frame = ReadSWFFrameRect(movie);
            Find<QGroupBox>("suiPanel3")
                ->setTitle(QStringLiteral("%1x%2").arg(frame.Right).arg(frame.Bottom));
        } catch (const std::exception& error) {
            Find<QGroupBox>("suiPanel3")->setTitle(QString::fromUtf8(error.what()));
        }
    }
    UpdateControls();
}

void TMovieClipform::UpdateControls() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        QListWidget* effects = EffectList(slot);
        if (effects->currentRow() < 0 && effects->count() > 0) {
            effects->setCurrentRow(0);
        }
        const int index = effects->currentRow();
        const QString caption = index >= 0 ? effects->item(index)->text() : tr("None");
        Find<QLabel>(("mc" + std::to_string(slot) + "label").c_str())->setText(caption);
        const QIcon icon = index >= 0 ? effects->item(index)->icon() : QIcon();
        Find<QLabel>(SlotName("pageeffectidimageshow", slot).c_str())
            ->setPixmap(icon.pixmap(kThumb));
        const QString tab = tr("MovieClip%1").arg(slot);
        Pages()->setTabText(slot - 1, index > 0 ? tab + QStringLiteral("- ") + caption : tab);
        for (const char* stem :
             {"PageBackGroundScalewidth", "PageBackGroundPosX", "PageBackGroundPosY"}) {
            Find<QWidget>(SlotName(stem, slot).c_str())->setEnabled(index != 0);
        }
    }
}

}  // namespace brv
