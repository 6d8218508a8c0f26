#pragma once
// The size of a JPEG picture read from its frame header, without decoding the picture.
#include <cstdint>
#include <filesystem>

#include "media/common/ByteSource.h"

namespace brv {

// Sets Width and Height from a baseline or extended sequential frame header and returns true;
// leaves them unchanged and returns false when no such header is found (progressive pictures,
// damaged or short files). A file that cannot be opened throws MediaError.
bool JpegImageSize(const std::filesystem::path& FileName, uint16_t& Width, uint16_t& Height);
bool JpegImageSize(TByteSource& source, uint16_t& Width, uint16_t& Height);

}  // namespace brv
