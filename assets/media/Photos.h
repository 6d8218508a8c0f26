#pragma once
// The sample photos of the album templates, painted from procedures: skies, water, hills, city
// silhouettes, dunes, forests and a stone texture, 1024 x 768 pixels each.
#include <string>
#include <vector>

#include "media/image/JpegCodec.h"

namespace brv::media {

struct TSamplePhoto {
    std::string Name;  // the file name in photos/, e.g. "harbour_dawn.jpg"
    TRgbPicture Picture;
};

inline constexpr int kPhotoWidth = 1024, kPhotoHeight = 768;

std::vector<std::string> SamplePhotoNames();
TSamplePhoto PaintSamplePhoto(const std::string& name);

}  // namespace brv::media
