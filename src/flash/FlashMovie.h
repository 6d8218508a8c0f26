#pragma once
// TFlashMovie: the movie being built. It owns every builder and tag object in output order,
// hands out character IDs, keeps the current frame with its actions and label, and turns the
// object list into the SWF body (MakeData) and the file (SaveToFile).
//
// The factories of the builder classes are members of the movie; each is defined beside its
// class (shapes in FlashShapeFactories.cpp, texts in FlashText.cpp, ...).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "flash/FlashObject.h"
#include "flash/FlashStreamSound.h"
#include "flash/FlashTypes.h"
#include "swf/BasedSWFStream.h"
#include "swf/SWFColor.h"

namespace brv {

class TFlashActionScript;
class TFlashButton;
class TFlashExternalMovie;
class TFlashFilterSettings;
class TFlashFont;
class TFlashImage;
class TFlashPlaceObject;
class TFlashShape;
class TFlashSound;
class TFlashSprite;
class TFlashText;
class TFontEngine;
class TSWFFileAttributes;

class TFlashMovie : public TBasedSWFStream {
  public:
    // Frame rectangle from the four values (times 20 when pixelUnits), version 5, uncompressed.
    TFlashMovie(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, double fps,
                bool pixelUnits = false);
    ~TFlashMovie() override;
    TFlashMovie(const TFlashMovie&) = delete;
    TFlashMovie& operator=(const TFlashMovie&) = delete;

    // Turns the image-fill correction off from version 8 on (never back on).
    void SettingsChanged() override;
    size_t FindFrame(int frame) const override;
    void MakeData() override;
    void MoveResource(int toFrame, int startFrame, int endFrame) override;

    // ---- the object list
    using TObjectList = std::vector<std::unique_ptr<TBasedSWFObject>>;
    const TObjectList& ObjectList() const { return objects_; }
    // Appends an object; returns it for further use.
    template <class T>
    T* AddObject(std::unique_ptr<T> object) {
        T* raw = object.get();
        objects_.push_back(std::move(object));
        return raw;
    }
    // Creates a character owned by this movie with the next character ID and appends it.
    template <class T, class... Args>
    T* AddCharacter(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        object->SetOwner(this);
        object->SetCharacterID(TakeCharacterIDs(1));
        return AddObject(std::move(object));
    }
    // Moves the object at `from` to `to` (the objects between shift by one).
    void MoveObject(size_t from, size_t to);
    // Index of the object in the list, or -1.
    std::ptrdiff_t IndexOf(const TBasedSWFObject* object) const;

    // The next free character ID; 0 once all 65,535 are taken.
    uint16_t CurrentID = 1;
    // `count` consecutive character IDs from CurrentID on (the first is returned); SwfError when
    // they would pass 65,535, the largest ID a movie can hold.
    uint16_t TakeCharacterIDs(size_t count);
    int CurrentFrame() const { return Header().FrameCount - 1; }

    // ---- timeline
    // Closes the current frame: label, frame actions, then `count` ShowFrame tags (0 means 1).
    void ShowFrame(int count = 1);
    void SetFrameLabel(std::string label) { frameLabel_ = std::move(label); }
    // A RemoveObject (with the object's ID) when an object is given, else a RemoveObject2.
    void RemoveObject(uint16_t depth, const TFlashIDObject* object = nullptr);
    // A placement of the object at `depth` in the current frame (placement builder).
    TFlashPlaceObject* PlaceObject(TFlashVisualObject* object, uint16_t depth);
    // The actions of the current frame, created on first use (action script builder).
    TFlashActionScript& FrameActions();
    void SetFrameActions(std::unique_ptr<TFlashObject> actions);
    bool HasFrameActions() const { return frameActions_ != nullptr; }

    // ---- movie settings
    // Reading or writing it switches the SetBackgroundColor tag on.
    TSWFRGB& BackgroundColor();
    bool Protect = false;
    std::string ProtectPassword;
    // Salt characters for a protect password.
    std::function<uint32_t()> Random;
    bool UseFileAttributes = false;
    TSWFFileAttributes& FileAttributes();
    std::string Metadata;
    bool ImageFillCorrection() const { return imageFillCorrection_; }
    // Default filter parameters for placements (placement builder).
    TFlashFilterSettings& FilterSettings();
    // The movie's streaming sound, created on first use and looping (sound builder).
    TFlashSound& StreamSound();
    void SetStreamSound(std::unique_ptr<TFlashStreamSound> sound);
    TFlashStreamSound* StreamSoundSource() const { return streamSound_.get(); }
    std::function<void(int percent, int stage)> OnMakeProgress;

    // ---- typed lists, in creation order (not owning)
    std::vector<TFlashButton*> Buttons;
    std::vector<TFlashFont*> Fonts;
    std::vector<TFlashImage*> Images;
    std::vector<TFlashShape*> Shapes;
    std::vector<TFlashSound*> Sounds;
    std::vector<TFlashSprite*> Sprites;
    std::vector<TFlashText*> Texts;

    // ---- shapes (FlashShapeFactories.cpp); coordinates in the movie's units
    TFlashShape* AddShape();
    TFlashShape* AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    TFlashShape* AddRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t radius);
    TFlashShape* AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    TFlashShape* AddCircle(int32_t x, int32_t y, int32_t r);
    TFlashShape* AddDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    TFlashShape* AddStar(int32_t x, int32_t y, int32_t r1, int32_t r2, int count, bool curved);
    TFlashShape* AddPolygon(std::span<const TPointI> points);

    // ---- sprites and buttons (FlashSprite.cpp, FlashButton.cpp)
    TFlashSprite* AddSprite(TFlashVisualObject* object = nullptr);
    TFlashButton* AddButton(bool trackAsMenu = false, bool advanced = true);

    // ---- texts and fonts (FlashFont.cpp, FlashText.cpp); texts are UTF-8
    // The engine gives the font its outlines and metrics; it must outlive the movie.
    TFlashFont* AddFont(TFontEngine& engine, const TFontDescription& font, bool asDevice);
    TFlashText* AddText(const std::string& text, uint32_t color, const TRectI& rect,
                        TFlashFont* font);
    TFlashText* AddTextAt(const std::string& text, uint32_t color, TFlashFont* font,
                          TPointI position, int align);
    TFlashText* AddDynamicText(const std::string& variableName, const std::string& text,
                               const TRectI& rect, TFlashFont* font, uint32_t color);

    // ---- images and sounds (FlashImage.cpp, FlashSound.cpp)
    TFlashImage* AddImage(const std::string& fileName = {});
    TFlashSound* AddSound(const std::string& fileName);

    // ---- imported movies (FlashExternalMovie.cpp); mode 3 = sprite form
    TFlashExternalMovie* ImportMovieFile(const std::string& fileName, TImportMode mode,
                                         bool renumber);
    TFlashExternalMovie* ImportMovieStream(std::span<const uint8_t> data, TImportMode mode,
                                           bool renumber);

  private:
    void WriteMovieHead(TBitsEngine& be, int& maxVersion);
    // Appends to `objectEnds` where each object's tags end in the body.
    bool WriteObjects(TBitsEngine& be, int& maxVersion, int& frameCounter,
                      std::vector<size_t>& objectEnds);

    TObjectList objects_;
    std::unique_ptr<TFlashObject> frameActions_;
    std::string frameLabel_;
    std::unique_ptr<TSWFRGB> backgroundColor_;
    std::unique_ptr<TSWFFileAttributes> fileAttributes_;
    std::shared_ptr<TFlashFilterSettings> filterSettings_;
    std::unique_ptr<TFlashStreamSound> streamSound_;
    bool imageFillCorrection_ = true;
};

}  // namespace brv
