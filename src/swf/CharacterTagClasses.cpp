// The tag classes of the character tags: bitmaps, fonts and texts, sounds, buttons, video and
// morph shapes.
#include "swf/TagFactory.h"
#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/bitmaps/SWFDefineBitsJPEG3.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"
#include "swf/chars/bitmaps/SWFJPEGTables.h"
#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButton2.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFSoundStreamBlock.h"
#include "swf/chars/sounds/SWFSoundStreamHead.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFCSMTextSettings.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/chars/text/SWFDefineFontAlignZones.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/chars/text/SWFDefineText.h"
#include "swf/chars/video/SWFDefineMorphShape.h"
#include "swf/chars/video/SWFDefineVideoStream.h"
#include "swf/chars/video/SWFVideoFrame.h"

namespace brv {

namespace {
// Builds one table row from a tag class, taking the code from the class itself so that it is not
// repeated in the table. T must have a kCode usable in a constant expression and must work with
// MakeTag. For example, Entry<TSWFDefineBits>("DefineBits") yields TSWFDefineBits::kCode, that
// name and MakeTag<TSWFDefineBits>.
template <class T>
constexpr TTagClassInfo Entry(const char* name) {
    // MakeTag<T> is stored here, not called: building the table creates no tag objects.
    return {T::kCode, name, MakeTag<T>};
}

// Numbered variants such as DefineText2 and DefineFont3 have rows and types of their own. A new
// character tag class needs its header included above and a row here; the array takes its size
// from the rows. Being constexpr, the table is ready before any dynamic initialiser runs.
constexpr TTagClassInfo kCharacterTagClasses[] = {
    Entry<TSWFDefineBits>("DefineBits"),
    Entry<TSWFDefineButton>("DefineButton"),
    Entry<TSWFJPEGTables>("JPEGTables"),
    Entry<TSWFDefineFont>("DefineFont"),
    Entry<TSWFDefineText>("DefineText"),
    Entry<TSWFDefineFontInfo>("DefineFontInfo"),
    Entry<TSWFDefineSound>("DefineSound"),
    Entry<TSWFStartSound>("StartSound"),
    Entry<TSWFDefineButtonSound>("DefineButtonSound"),
    Entry<TSWFSoundStreamHead>("SoundStreamHead"),
    Entry<TSWFSoundStreamBlock>("SoundStreamBlock"),
    Entry<TSWFDefineBitsLossless>("DefineBitsLossless"),
    Entry<TSWFDefineBitsJPEG2>("DefineBitsJPEG2"),
    Entry<TSWFDefineButtonCxform>("DefineButtonCxform"),
    Entry<TSWFDefineText2>("DefineText2"),
    Entry<TSWFDefineButton2>("DefineButton2"),
    Entry<TSWFDefineBitsJPEG3>("DefineBitsJPEG3"),
    Entry<TSWFDefineBitsLossless2>("DefineBitsLossless2"),
    Entry<TSWFDefineEditText>("DefineEditText"),
    Entry<TSWFSoundStreamHead2>("SoundStreamHead2"),
    Entry<TSWFDefineMorphShape>("DefineMorphShape"),
    Entry<TSWFDefineFont2>("DefineFont2"),
    Entry<TSWFDefineVideoStream>("DefineVideoStream"),
    Entry<TSWFVideoFrame>("VideoFrame"),
    Entry<TSWFDefineFontInfo2>("DefineFontInfo2"),
    Entry<TSWFDefineFontAlignZones>("DefineFontAlignZones"),
    Entry<TSWFCSMTextSettings>("CSMTextSettings"),
    Entry<TSWFDefineFont3>("DefineFont3"),
    Entry<TSWFDefineMorphShape2>("DefineMorphShape2"),
};
}  // namespace

// Exposes the file-local table as a read-only view. The array has static storage, so the span
// stays valid for the whole run and callers need not copy it.
std::span<const TTagClassInfo> CharacterTagClasses() {
    return kCharacterTagClasses;
}

}  // namespace brv
