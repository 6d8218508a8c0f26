/*
 * Lets the user choose movie effects for numbered slots and plays the one picked. Each slot has a
 * hidden list whose current row is the choice, and a filtered, sorted view of thumbnails to pick
 * from. A pick goes from the view through its caption to the hidden row, then to PreviewSlot,
 * which writes the movie to a temporary file for the player. UpdateControls derives labels and tab
 * captions from the hidden rows, so it has to follow a change of them. A new category refills only
 * the view and leaves the choice standing.
 */
#include "shell/dialogs/TMovieClipform.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QTabWidget>
#include <filesystem>

#include "base/FileBytes.h"
#include "project/EffectMovie.h"
#include "project/catalogue/EffectCatalogue.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "swf/reader/SWFFrameRect.h"

namespace brv {
namespace {

constexpr QSize kPreviewSize{320, 240};
constexpr QSize kThumb{100, 40};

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
      preview_(new TPreviewPlayer(QStringLiteral("MovieClipPreview"), kPreviewSize, folder)) {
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
    // Runs after Finish because the lookups by name need the pages to be children of the dialog.
    // Filtering may move empty choices to row 0, which the closing UpdateControls then shows.
    for (int slot = 1; slot <= kSlots; ++slot) {
        FilterSlot(slot);
        connect(Categories(slot), &QComboBox::currentIndexChanged, this,
                [this, slot] { FilterSlot(slot); });
    }
    UpdateControls();
}

TMovieClipform::~TMovieClipform() {
    // The error code overload keeps a file that was never written, or can't be removed, from
    // throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(Folder().WorkingFile(TempPreview()), ignored);
}

QWidget* TMovieClipform::SlotPage(int slot) {
    QListWidget* effects = List(SlotName("PageEffectID", slot).c_str());
    // Hidden, but it holds the slot's effect: its row is what UpdateControls and SwapSlots read.
    effects->hide();
    QListWidget* view = List(SlotName("pageeffectidview", slot).c_str(), 14);
    view->setViewMode(QListView::IconMode);
    view->setIconSize(kThumb);
    // A cell of 124 by 76 leaves room around the 100 by 40 thumbnail for a wrapped caption.
    view->setGridSize(QSize(kThumb.width() + 24, kThumb.height() + 36));
    view->setResizeMode(QListView::Adjust);
    view->setWordWrap(true);
    view->setMovement(QListView::Static);
    view->setMinimumSize(560, 360);
    // Sorted by caption, so a row here is not an effect index.
    view->setSortingEnabled(true);
    connect(view, &QListWidget::itemClicked, this, [this, slot] { PickFromView(slot); });
    connect(view, &QListWidget::itemActivated, this, [this, slot] { PickFromView(slot); });
    QComboBox* categories = Combo(("suiComboBox" + std::to_string(slot)).c_str());
    for (const std::string_view category : EffectCategories()) {
        categories->addItem(QString::fromUtf8(category.data(), static_cast<int>(category.size())));
    }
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

// These names carry the number for slot 1 as well, so SlotName, which drops it, would miss
// suiComboBox1.
QComboBox* TMovieClipform::Categories(int slot) const {
    return findChild<QComboBox*>(QStringLiteral("suiComboBox%1").arg(slot));
}

void TMovieClipform::FilterSlot(int slot) {
    QListWidget* view = View(slot);
    // A combo box without a selection reports -1; the lower bound keeps the category at
    // kAllEffectsCategory or above.
    const int category = std::max(Categories(slot)->currentIndex(), kAllEffectsCategory);
    view->setUpdatesEnabled(false);
    view->clear();
    for (const TEffectItem& effect : EffectItemsInCategory(slot, category)) {
        auto* item = new QListWidgetItem(
            Thumbnail(slot, effect.Index),
            QString::fromUtf8(effect.Caption.data(), static_cast<int>(effect.Caption.size())));
        item->setData(Qt::UserRole, effect.Index);
        view->addItem(item);
    }
    view->setUpdatesEnabled(true);
    // Gives a slot without a choice row 0; a row already set is left alone, so refiltering doesn't
    // change it.
    for (int s = 1; s <= kSlots; ++s) {
        if (EffectList(s)->currentRow() < 0) {
            EffectList(s)->setCurrentRow(0);
        }
    }
}

QIcon TMovieClipform::Thumbnail(int slot, int index) const {
    static QHash<QString, QIcon> loaded;  // thumbnails by file; the asset set does not change
    std::string name = EffectThumbnailName(slot, index);
    // Keeps what follows the last backslash: "a\b.gif" gives "b.gif". Without one, npos + 1 wraps
    // to 0 and the whole name stays.
    name = name.substr(name.find_last_of('\\') + 1);
    auto file = Folder().FindAsset(TAssetFolder::McThumb, name);
    if (!file) {
        file = Folder().FindAsset(TAssetFolder::McThumb, "delete2.gif");
    }
    if (!file) {
        return {};
    }
    const QString path = QString::fromStdString(file->string());
    // Keyed by the path found, so effects sharing the fallback picture load it once.
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        found = loaded.insert(path, QIcon(QPixmap(path)));
    }
    return *found;
}

// Trades effect, scale and position between slots 2 and 3; both buttons do the same swap, and
// toSlot2 only picks the page shown afterwards, index 1 or 2. With PosX 10 and 30, slot 2 ends at
// 30 and slot 3 at 10.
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
        Categories(slot)->setCurrentIndex(kAllEffectsCategory);
        // Called directly because setCurrentIndex emits nothing when the category was already the
        // one for all effects.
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
    // Looks the effect up by caption, since the view's row depends on sorting and category; a
    // negative result leaves the choice as it was.
    const int index = FirstEffectWithCaption(slot, picked->text().toStdString());
    if (index >= 0) {
        EffectList(slot)->setCurrentRow(index);
    }
    PreviewSlot(slot);
}

void TMovieClipform::PreviewSlot(int slot) {
    // Goes to the placeholder first, so the old movie is stopped before its file is rewritten and
    // an effect that can't be loaded shows nothing.
    preview_->LoadMovie(DemoMovie(Folder()));
    const int index = EffectList(slot)->currentRow();
    const std::string name = EffectResourceName(slot, index);
    if (index > 0 && !name.empty()) {
        try {
            if (slot == 1) {
                ConvertLooseEffectToDat(Folder(), name);
            }
            const std::vector<uint8_t> movie = LoadEffectMovie(Folder(), name);
            const auto temp = Folder().WorkingFile(TempPreview());
            WriteWorkingFile(temp, movie);
            preview_->LoadMovie(QString::fromStdString(temp.string()));
            // Reached with the movie already loaded, so an error in reading the frame changes the
            // title but not what plays.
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
        const QIcon icon = Thumbnail(slot, std::max(index, 0));
        Find<QLabel>(SlotName("pageeffectidimageshow", slot).c_str())
            ->setPixmap(icon.pixmap(kThumb));
        const QString tab = tr("MovieClip%1").arg(slot);
        // Tabs count from 0 and slots from 1. Slot 2 with an effect captioned Rain reads
        // "MovieClip2- Rain"; row 0 keeps the plain name.
        Pages()->setTabText(slot - 1, index > 0 ? tab + QStringLiteral("- ") + caption : tab);
        for (const char* stem :
             {"PageBackGroundScalewidth", "PageBackGroundPosX", "PageBackGroundPosY"}) {
            Find<QWidget>(SlotName(stem, slot).c_str())->setEnabled(index != 0);
        }
    }
}

}  // namespace brv
