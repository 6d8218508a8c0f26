/*
 * Gives names to the numeric tag codes, so that the tag classes and the code that searches for
 * tags share one set of constants. The numbers are fixed by the SWF format and must not be
 * renumbered. The list has gaps, and a header can still carry a code that has no name here.
 */
#pragma once
// Every SWF tag code this library knows by name, in code order. Classes take their code from
// here, and so does every reader or builder that looks for a tag of a kind.
#include <cstdint>

namespace brv::TagCode {

// Closes a list of tags: the one of the whole file, and also the one nested in a DefineSprite.
inline constexpr uint16_t End = 0;
inline constexpr uint16_t ShowFrame = 1;
inline constexpr uint16_t DefineShape = 2;
inline constexpr uint16_t PlaceObject = 4;
inline constexpr uint16_t RemoveObject = 5;
inline constexpr uint16_t DefineBits = 6;
inline constexpr uint16_t DefineButton = 7;
// Holds the JPEG encoding tables shared by the DefineBits images, whose own data comes without
// them.
inline constexpr uint16_t JPEGTables = 8;
inline constexpr uint16_t SetBackgroundColor = 9;
inline constexpr uint16_t DefineFont = 10;
inline constexpr uint16_t DefineText = 11;
inline constexpr uint16_t DoAction = 12;
inline constexpr uint16_t DefineFontInfo = 13;
inline constexpr uint16_t DefineSound = 14;
inline constexpr uint16_t StartSound = 15;
inline constexpr uint16_t DefineButtonSound = 17;
inline constexpr uint16_t SoundStreamHead = 18;
// Carries sound for one frame, in the format that a SoundStreamHead or SoundStreamHead2 announced
// earlier on the same timeline.
inline constexpr uint16_t SoundStreamBlock = 19;
inline constexpr uint16_t DefineBitsLossless = 20;
inline constexpr uint16_t DefineBitsJPEG2 = 21;
inline constexpr uint16_t DefineShape2 = 22;
inline constexpr uint16_t DefineButtonCxform = 23;
inline constexpr uint16_t Protect = 24;
inline constexpr uint16_t PlaceObject2 = 26;
inline constexpr uint16_t RemoveObject2 = 28;
inline constexpr uint16_t DefineShape3 = 32;
inline constexpr uint16_t DefineText2 = 33;
inline constexpr uint16_t DefineButton2 = 34;
// A JPEG image followed by separately compressed alpha data, which JPEG itself cannot hold.
inline constexpr uint16_t DefineBitsJPEG3 = 35;
inline constexpr uint16_t DefineBitsLossless2 = 36;
inline constexpr uint16_t DefineEditText = 37;
inline constexpr uint16_t DefineSprite = 39;
inline constexpr uint16_t FrameLabel = 43;
inline constexpr uint16_t SoundStreamHead2 = 45;
inline constexpr uint16_t DefineMorphShape = 46;
inline constexpr uint16_t DefineFont2 = 48;
inline constexpr uint16_t ExportAssets = 56;
inline constexpr uint16_t ImportAssets = 57;
inline constexpr uint16_t EnableDebugger = 58;
inline constexpr uint16_t DoInitAction = 59;
inline constexpr uint16_t DefineVideoStream = 60;
// One frame of a video; it refers to its DefineVideoStream by character ID.
inline constexpr uint16_t VideoFrame = 61;
inline constexpr uint16_t DefineFontInfo2 = 62;
inline constexpr uint16_t EnableDebugger2 = 64;
inline constexpr uint16_t ScriptLimits = 65;
inline constexpr uint16_t SetTabIndex = 66;
// In files of version 8 and later this is expected to be the first tag.
inline constexpr uint16_t FileAttributes = 69;
inline constexpr uint16_t PlaceObject3 = 70;
inline constexpr uint16_t ImportAssets2 = 71;
// Adds alignment data to a DefineFont3 font that it names by ID, so it is of no use without one.
inline constexpr uint16_t DefineFontAlignZones = 73;
inline constexpr uint16_t CSMTextSettings = 74;
inline constexpr uint16_t DefineFont3 = 75;
inline constexpr uint16_t Metadata = 77;
inline constexpr uint16_t DefineScalingGrid = 78;
inline constexpr uint16_t DefineShape4 = 83;
inline constexpr uint16_t DefineMorphShape2 = 84;
// The TagID of a TSWFByteCodeTag; its header carries the real code.
inline constexpr uint16_t ByteCode = 240;

}  // namespace brv::TagCode
