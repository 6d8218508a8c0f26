/*
 * Passes the tag's one block of JPEG data through ReadJpegData and WriteJpegData, which handle the
 * markers; when OnDataWrite is set, Data is not written.
 */
#include "swf/chars/bitmaps/SWFJPEGTables.h"

#include "swf/BitsEngine.h"
#include "swf/chars/bitmaps/SWFJpegData.h"

namespace brv {

void TSWFJPEGTables::WriteTagBody(TBitsEngine& be) {
    if (OnDataWrite) {
        WriteData(be);
    } else {
        WriteJpegData(be, Data);
    }
}

void TSWFJPEGTables::ReadFromStream(TBitsEngine& be) {
    Data = ReadJpegData(be);
}

std::string TSWFJPEGTables::Summary() const {
    return std::to_string(Data.size()) + " bytes of table data";
}

}  // namespace brv
