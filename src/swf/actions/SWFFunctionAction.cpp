/*
 * Implements the record shared by both function definitions. Overloaded ReadParam and WriteParam
 * handle the two parameter types, while the virtual ReadSettings and WriteSettings let a subclass
 * add fields after the count. The code size comes last, as a number or as a field that the marker
 * fills.
 */
#include "swf/actions/SWFFunctionAction.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/actions/SWFFunctionParam.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

namespace {

void ReadParam(TBitsEngine& be, std::string& name) {
    name = be.ReadString();
}

void ReadParam(TBitsEngine& be, TSWFFunctionParam& param) {
    param.Register = be.ReadByte();
    param.Name = be.ReadString();
}

void WriteParam(TBitsEngine& be, const std::string& name) {
    be.WriteString(name);
}

void WriteParam(TBitsEngine& be, const TSWFFunctionParam& param) {
    be.WriteByte(param.Register);
    be.WriteString(param.Name);
}

}  // namespace

template <class Group, class TParam>
TSWFFunctionAction<Group, TParam>::TSWFFunctionAction(uint8_t code)
    : Group(code), marker_(&NewForwardMarker) {}

template <class Group, class TParam>
void TSWFFunctionAction<Group, TParam>::AssignFunction(const TSWFFunctionAction& source) {
    FunctionName = source.FunctionName;
    Params = source.Params;
    CodeSize = source.CodeSize;
    StaticOffset = source.StaticOffset;
}

template <class Group, class TParam>
void TSWFFunctionAction<Group, TParam>::ReadFromStream(TBitsEngine& be) {
    FunctionName = be.ReadString();
    const uint16_t count = be.ReadWord();
    ReadSettings(be);
    Params.clear();
    // The count comes from the data, so the reservation is capped by the bytes left: a count of
    // 60000 with 50 bytes remaining reserves 50 entries.
    Params.reserve(std::min<size_t>(count, be.Remaining()));
    for (uint16_t i = 0; i < count; ++i) {
        TParam param;
        ReadParam(be, param);
        Params.push_back(std::move(param));
    }
    CodeSize = be.ReadWord();
}

template <class Group, class TParam>
void TSWFFunctionAction<Group, TParam>::WriteActionBody(TBitsEngine& be) {
    be.WriteString(FunctionName);
    be.WriteWord(static_cast<uint16_t>(Params.size()));
    WriteSettings(be);
    for (const TParam& param : Params) {
        WriteParam(be, param);
    }
    WriteCodeSize(be);
}

template <class Group, class TParam>
void TSWFFunctionAction<Group, TParam>::WriteCodeSize(TBitsEngine& be) const {
    if (StaticOffset) {
        be.WriteWord(CodeSize);
    } else if (TSWFOffsetMarker* marker = FindMarker()) {
        // `this->` is needed because writeStart_ comes from a base that depends on the template
        // parameter.
        WriteMarkerField(be, this->writeStart_, *marker);
    } else {
        be.WriteWord(0);
    }
}

// The member definitions are visible only in this source file, so each combination in use must be
// instantiated here.
template class TSWFFunctionAction<TSWFAction5, std::string>;
template class TSWFFunctionAction<TSWFAction7, TSWFFunctionParam>;

}  // namespace brv
