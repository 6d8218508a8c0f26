// The control, display-list, action and sprite tag classes.
#include "swf/TagFactory.h"
#include "swf/tags/SWFDefineScalingGrid.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFMetadata.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFPlaceObject3.h"
#include "swf/tags/SWFPlayerSettings.h"
#include "swf/tags/SWFProtect.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/SWFSetBackgroundColor.h"

namespace brv {

namespace {

// Pairs each tag code with its name and the MakeTag instance for its class. The codes are spelled
// out here instead of being taken from the classes, so the three parts of a row must be kept in
// step: a row copied for a new tag needs its code, name and type all changed. Variants such as
// PlaceObject2 and PlaceObject3 have separate rows because each has its own code and class.
const TTagClassInfo kControlTagClasses[] = {
    {TagCode::End, "End", MakeTag<TSWFEnd>},
    {TagCode::ShowFrame, "ShowFrame", MakeTag<TSWFShowFrame>},
    {TagCode::PlaceObject, "PlaceObject", MakeTag<TSWFPlaceObject>},
    {TagCode::RemoveObject, "RemoveObject", MakeTag<TSWFRemoveObject>},
    {TagCode::SetBackgroundColor, "SetBackgroundColor", MakeTag<TSWFSetBackgroundColor>},
    {TagCode::DoAction, "DoAction", MakeTag<TSWFDoAction>},
    {TagCode::Protect, "Protect", MakeTag<TSWFProtect>},
    {TagCode::PlaceObject2, "PlaceObject2", MakeTag<TSWFPlaceObject2>},
    {TagCode::RemoveObject2, "RemoveObject2", MakeTag<TSWFRemoveObject2>},
    {TagCode::DefineSprite, "DefineSprite", MakeTag<TSWFDefineSprite>},
    {TagCode::FrameLabel, "FrameLabel", MakeTag<TSWFFrameLabel>},
    {TagCode::ExportAssets, "ExportAssets", MakeTag<TSWFExportAssets>},
    {TagCode::ImportAssets, "ImportAssets", MakeTag<TSWFImportAssets>},
    {TagCode::EnableDebugger, "EnableDebugger", MakeTag<TSWFEnableDebugger>},
    {TagCode::DoInitAction, "DoInitAction", MakeTag<TSWFDoInitAction>},
    {TagCode::EnableDebugger2, "EnableDebugger2", MakeTag<TSWFEnableDebugger2>},
    {TagCode::ScriptLimits, "ScriptLimits", MakeTag<TSWFScriptLimits>},
    {TagCode::SetTabIndex, "SetTabIndex", MakeTag<TSWFSetTabIndex>},
    {TagCode::FileAttributes, "FileAttributes", MakeTag<TSWFFileAttributes>},
    {TagCode::PlaceObject3, "PlaceObject3", MakeTag<TSWFPlaceObject3>},
    {TagCode::ImportAssets2, "ImportAssets2", MakeTag<TSWFImportAssets2>},
    {TagCode::Metadata, "Metadata", MakeTag<TSWFMetadata>},
    {TagCode::DefineScalingGrid, "DefineScalingGrid", MakeTag<TSWFDefineScalingGrid>},
};

}  // namespace

// Gives other files access to the table, which has internal linkage through the unnamed namespace.
// The rows are const and live until the program ends, so the returned view may be kept.
std::span<const TTagClassInfo> ControlTagClasses() {
    // The span takes its length from the array type, so an added row is included without a count
    // to update.
    return kControlTagClasses;
}

}  // namespace brv
