// The tag classes of the character tags: bitmaps, fonts and texts, sounds, buttons, video and
// morph shapes.
#include "swf/TagFactory.h"
#include "swf/chars/SWFCSMTextSettings.h"
#include "swf/chars/SWFDefineBits.h"
#include "swf/chars/SWFDefineBitsJPEG3.h"
#include "swf/chars/SWFDefineBitsLossless.h"
#include "swf/chars/SWFDefineButton.h"
#include "swf/chars/SWFDefineButton2.h"
#include "swf/chars/SWFDefineButtonCxform.h"
#include "swf/chars/SWFDefineButtonSound.h"
#include "swf/chars/SWFDefineEditText.h"
#include "swf/chars/SWFDefineFont.h"
#include "swf/chars/SWFDefineFont2.h"
#include "swf/chars/SWFDefineFontAlignZones.h"
#include "swf/chars/SWFDefineFontInfo.h"
#include "swf/chars/SWFDefineMorphShape.h"
#include "swf/chars/SWFDefineSound.h"
#include "swf/chars/SWFDefineText.h"
#include "swf/chars/SWFDefineVideoStream.h"
#include "swf/chars/SWFJPEGTables.h"
#include "swf/chars/SWFSoundStreamBlock.h"
#include "swf/chars/SWFSoundStreamHead.h"
#include "swf/chars/SWFStartSound.h"
#include "swf/chars/SWFVideoFrame.h"

namespace brv {

namespace {
template <class T>
constexpr TTagClassInfo Entry(const char* name) {
    return {T::kCode, name, MakeTag<T>};
}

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

std::span<const TTagClassInfo> CharacterTagClasses() {
    return kCharacterTagClasses;
}

}  // namespace brv
