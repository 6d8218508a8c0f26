#pragma once
// What the structural check of a movie knows while it walks the tags: the characters defined so
// far, the references still waiting for a definition, and the faults found. Used by the tag and
// record checks; callers use MovieStructureCheck.h.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MovieBitCursor.h"

namespace brv::test {

enum class CharKind {
    Shape,
    Morph,
    Bitmap,
    Button,
    Font,
    Text,
    EditText,
    Sound,
    Sprite,
    Video,
    Binary,
    Imported
};

// What a reference needs its character to be.
enum class CharNeed { Placeable, Font, Sound, Button, Bitmap, Sprite, Video, TextField, Any };

// The tag being checked: its name, its own character and the sprite it stands in.
struct TTagPlace {
    std::string name;
    std::optional<uint16_t> self;
    std::optional<uint16_t> sprite;
    int version = 0;  // 1 for DefineShape, 2 for DefineShape2...; the family's generation

    std::string Label() const;
};

class TMovieCheck {
  public:
    void Fault(const TTagPlace& tag, const std::string& what);
    // A fault of the movie as a whole (its header, its end).
    void FaultText(std::string line) { faults_.push_back(std::move(line)); }
    // A definition of `id` by the tag; a second one, or ID 0, is a fault.
    void Defines(const TTagPlace& tag, uint16_t id, CharKind kind);
    // A reference to `id`, which must be defined before this tag (and be of the needed kind).
    void Uses(const TTagPlace& tag, uint16_t id, CharNeed need);
    // Glyph counts of fonts, for the text records that index them.
    void SetGlyphCount(uint16_t font, size_t glyphs) { glyphs_[font] = glyphs; }
    std::optional<size_t> GlyphCount(uint16_t font) const;

    // Resolves the references still waiting (defined later, or never) and returns every fault.
    std::vector<std::string> Finish();

  private:
    struct TDefinition {
        std::string tag;
        CharKind kind;
    };
    struct TWaiting {
        std::string label;
        uint16_t id;
        CharNeed need;
    };
    std::map<uint16_t, TDefinition> defined_;
    std::map<uint16_t, size_t> glyphs_;
    std::vector<TWaiting> waiting_;
    std::vector<std::string> faults_;
};

// Records shared by several tags; each reads its fields through the cursor and reports what is
// wrong with them to `check`.
void CheckRect(TMovieBitCursor& in);
void CheckMatrix(TMovieBitCursor& in);
void CheckColorTransform(TMovieBitCursor& in, bool withAlpha);
void CheckColor(TMovieBitCursor& in, bool withAlpha);
void CheckSoundInfo(TMovieBitCursor& in);
void CheckFilterList(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag);
// Action records up to and including the end record.
void CheckActions(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag);
// A shape with its styles (DefineShape 1 to 4: tag.version), or a glyph's bare shape.
void CheckShapeWithStyles(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag);
void CheckGlyphShape(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag);
// DefineMorphShape (tag.version 1) and DefineMorphShape2 (2), after the ID.
void CheckMorphShapeBody(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag);

// One tag being checked: its body, its place, the movie's version.
struct TTagRun {
    TMovieBitCursor& in;
    TMovieCheck& check;
    TTagPlace place;
    int swfVersion = 0;
};

// Checks the tags of the movie (sprite empty) or of a sprite up to and including End; returns the
// number of frames shown.
size_t CheckTagList(TMovieBitCursor& in, TMovieCheck& check, std::optional<uint16_t> sprite,
                    int swfVersion);

}  // namespace brv::test
