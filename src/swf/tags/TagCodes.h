#pragma once
// The SWF tag codes of the tags this library has classes for.
#include <cstdint>

namespace brv::TagCode {

inline constexpr uint16_t End = 0;
inline constexpr uint16_t ShowFrame = 1;
inline constexpr uint16_t PlaceObject = 4;
inline constexpr uint16_t RemoveObject = 5;
inline constexpr uint16_t SetBackgroundColor = 9;
inline constexpr uint16_t DoAction = 12;
inline constexpr uint16_t Protect = 24;
inline constexpr uint16_t PlaceObject2 = 26;
inline constexpr uint16_t RemoveObject2 = 28;
inline constexpr uint16_t DefineSprite = 39;
inline constexpr uint16_t FrameLabel = 43;
inline constexpr uint16_t ExportAssets = 56;
inline constexpr uint16_t ImportAssets = 57;
inline constexpr uint16_t EnableDebugger = 58;
inline constexpr uint16_t DoInitAction = 59;
inline constexpr uint16_t EnableDebugger2 = 64;
inline constexpr uint16_t ScriptLimits = 65;
inline constexpr uint16_t SetTabIndex = 66;
inline constexpr uint16_t FileAttributes = 69;
inline constexpr uint16_t PlaceObject3 = 70;
inline constexpr uint16_t ImportAssets2 = 71;
inline constexpr uint16_t Metadata = 77;
inline constexpr uint16_t DefineScalingGrid = 78;
// The TagID of a TSWFByteCodeTag; its header carries the real code.
inline constexpr uint16_t ByteCode = 240;

}  // namespace brv::TagCode
