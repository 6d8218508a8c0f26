#pragma once
// "MovieClip": the three movie-clip slots, each with its effect picked from a thumbnail view
// filtered by category, its position and scale; a preview of the picked effect; and the swap of
// slots 2 and 3.
#include <QStringList>
#include <array>

#include "shell/dialogs/PropertyDialog.h"

class QComboBox;
class QIcon;
class QListWidget;

namespace brv {

class TPreviewPlayer;

class TMovieClipform : public TPropertyDialog {
    Q_OBJECT
  public:
    static constexpr int kSlots = 3;

    TMovieClipform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);
    ~TMovieClipform() override;

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }
    // Refills slot `slot`'s (1 to 3) thumbnail view with the effects of its chosen category.
    void FilterSlot(int slot);
    // Exchanges slots 2 and 3; `toSlot2` shows the MC2 tab afterwards, else the MC3 tab.
    void SwapSlots(bool toSlot2);
    // Makes the first effect of the slot's list with the view's selected caption the slot's
    // effect and previews it.
    void PickFromView(int slot);
    void PreviewSlot(int slot);

  private:
    QWidget* SlotPage(int slot);
    QListWidget* EffectList(int slot) const;
    QListWidget* View(int slot) const;
    QComboBox* Categories(int slot) const;
    // The thumbnail of item `index` of the slot's list, or of "no effect" when it has none.
    QIcon Thumbnail(int slot, int index) const;

    TPreviewPlayer* preview_;
};

}  // namespace brv
