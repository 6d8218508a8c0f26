#pragma once
// The effect bounds table: per effect kind, the width and height in pixels of the box the effect
// occupied in the last build. Builders write it, the editor and the layer list read it; positions
// always come from the effect's own position controls.
#include <array>
#include <cstdint>

namespace brv {

class TProject;

enum class TEffectRow {
    AnimatedText,
    StaticText1,
    StaticText2,
    StaticText3,
    StaticText4,
    StaticText5,
    StaticMemo1,
    StaticMemo2,
    StaticMemo3,
    StaticMemo4,
    StaticMemo5,
    MovieClip1,
    MovieClip2,
    MovieClip3,
    StaticImage,
    Button,
    ButtonMemo,
    ButtonImage,
    SlideShow,
    AlbumThumb,
};
inline constexpr size_t kEffectRowCount = static_cast<size_t>(TEffectRow::AlbumThumb) + 1;

struct TEffectBox {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TEffectBox&) const = default;
};

class TEffectBoundsTable {
  public:
    TEffectBox& operator[](TEffectRow row) { return rows_[static_cast<size_t>(row)]; }
    const TEffectBox& operator[](TEffectRow row) const { return rows_[static_cast<size_t>(row)]; }
    // The values at the start of a build: 0 x 0, except the movie-clip slots with an effect
    // (200 x 200), the slideshow (its photo size when it has photos) and the album thumbnails.
    void Reset(const TProject& project);
    bool operator==(const TEffectBoundsTable&) const = default;

  private:
    std::array<TEffectBox, kEffectRowCount> rows_{};
};

}  // namespace brv
