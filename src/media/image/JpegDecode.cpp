// Decoding with the JPEG library: header information and RGB pixels.
#include <algorithm>

#include "media/common/MediaError.h"
#include "media/image/JpegCodec.h"
#include "media/image/JpegLibraryErrors.h"

namespace brv {
namespace {

// The most decoded bytes a picture may have per byte of its JPEG data. Flat pictures compress
// by a few hundred to one; a header beyond this is taken as damaged rather than allocated.
constexpr uint64_t kDecodedBytesPerDataByte = 2048;
// Progressive pictures have about ten scans; each scan is a pass over the whole picture.
constexpr int kMaxScans = 100;

struct TDecodeProgress {
    jpeg_progress_mgr pub{};
};

void CheckScanCount(j_common_ptr cinfo) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > kMaxScans) {
        FailJpegStep(cinfo, "more scans than a picture needs");
    }
}

// Everything a decode touches lives here, outside the frame that calls setjmp.
struct TDecodeJob {
    std::span<const uint8_t> data;
    TRgbPicture* picture = nullptr;  // null: read the header only
    TJpegDecodeOptions options;
    bool damaged = false;
    TJpegHeaderInfo info;
    bool tooLarge = false;
    std::vector<uint8_t> row;
    jpeg_decompress_struct cinfo{};
    TJpegErrorManager errors;
    TDecodeProgress progress;
};

bool IsCmyk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// One CMYK sample pair to a colour channel. Pictures with an Adobe marker store inverted CMYK.
uint8_t CmykToChannel(uint8_t c, uint8_t k, bool inverted) {
    if (!inverted) {
        c = static_cast<uint8_t>(255 - c);
        k = static_cast<uint8_t>(255 - k);
    }
    return static_cast<uint8_t>((c * k + 127) / 255);
}

void CopyRow(TDecodeJob& job, uint8_t* dest) {
    const jpeg_decompress_struct& cinfo = job.cinfo;
    const size_t width = cinfo.output_width;
    if (cinfo.out_color_space != JCS_CMYK) {
        std::copy_n(job.row.data(), width * 3, dest);
        return;
    }
    const bool inverted = cinfo.saw_Adobe_marker != 0;
    for (size_t x = 0; x < width; ++x) {
        const uint8_t* cmyk = &job.row[x * 4];
        for (int channel = 0; channel < 3; ++channel) {
            dest[x * 3 + channel] = CmykToChannel(cmyk[channel], cmyk[3], inverted);
        }
    }
}

// The largest scaled decoding (8 = 1/8) that keeps the picture at least the wished size.
unsigned ScaleDenominator(const TDecodeJob& job) {
    const auto side = [](uint32_t size, unsigned denominator) {
        return (size + denominator - 1) / denominator;
    };
    for (unsigned denominator = 8; denominator > 1; denominator /= 2) {
        if (side(job.info.Width, denominator) >= job.options.MinWidth &&
            side(job.info.Height, denominator) >= job.options.MinHeight) {
            return denominator;
        }
    }
    return 1;
}

void DecodePixels(TDecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.out_color_space = IsCmyk(cinfo.jpeg_color_space) ? JCS_CMYK : JCS_RGB;
    if (job.options.MinWidth > 0 && job.options.MinHeight > 0) {
        cinfo.scale_num = 1;
        cinfo.scale_denom = ScaleDenominator(job);
    }
    jpeg_start_decompress(&cinfo);
    TRgbPicture& picture = *job.picture;
    picture.Width = cinfo.output_width;
    picture.Height = cinfo.output_height;
    const size_t stride = size_t{picture.Width} * 3;
    picture.Pixels.assign(stride * picture.Height, 0);
    job.row.assign(size_t{cinfo.output_width} * cinfo.output_components, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        const size_t y = cinfo.output_scanline;
        JSAMPROW row = job.row.data();
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            break;
        }
        CopyRow(job, picture.Pixels.data() + y * stride);
    }
    jpeg_finish_decompress(&cinfo);
    if (job.options.RejectDamaged && cinfo.err->num_warnings > 0) {
        // The last warning's code is still set: keep its text for the message.
        (*cinfo.err->format_message)(reinterpret_cast<j_common_ptr>(&cinfo), job.errors.message);
        job.damaged = true;
    }
}

// Runs the library's steps; returns false when one failed (the message is in job.errors).
bool RunDecode(TDecodeJob& job) {
    job.cinfo.err = InstallJpegErrorManager(job.errors);
    if (setjmp(job.errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&job.cinfo);
    job.progress.pub.progress_monitor = CheckScanCount;
    job.cinfo.progress = &job.progress.pub;
    jpeg_mem_src(&job.cinfo, job.data.data(), job.data.size());
    jpeg_read_header(&job.cinfo, TRUE);
    job.info = {job.cinfo.image_width, job.cinfo.image_height, job.cinfo.num_components,
                job.cinfo.progressive_mode != 0};
    if (job.picture == nullptr) {
        return true;
    }
    const uint64_t budget = job.data.size() * kDecodedBytesPerDataByte;
    if (uint64_t{job.info.Width} * job.info.Height * 3 > budget) {
        job.tooLarge = true;
        return false;
    }
    job.cinfo.mem->max_memory_to_use = static_cast<long>(budget * 2 + (1 << 20));
    DecodePixels(job);
    return true;
}

void Decode(TDecodeJob& job, const std::string& name) {
    bool ok = false;
    try {
        ok = RunDecode(job);
    } catch (...) {
        jpeg_destroy_decompress(&job.cinfo);
        throw;
    }
    jpeg_destroy_decompress(&job.cinfo);
    if (job.tooLarge) {
        throw MediaError(name, "the JPEG header declares a " + std::to_string(job.info.Width) +
                                   " x " + std::to_string(job.info.Height) +
                                   " picture, more than " + std::to_string(job.data.size()) +
                                   " bytes of JPEG data can hold");
    }
    if (!ok) {
        throw MediaError(name, std::string("cannot decode JPEG data: ") + job.errors.message);
    }
    if (job.damaged) {
        throw MediaError(
            name, std::string("the JPEG data is damaged or cut short: ") + job.errors.message);
    }
}

}  // namespace

TJpegHeaderInfo ReadJpegHeader(std::span<const uint8_t> data, const std::string& name) {
    TDecodeJob job;
    job.data = data;
    Decode(job, name);
    return job.info;
}

bool IsProgressiveJpeg(std::span<const uint8_t> data, const std::string& name) {
    return ReadJpegHeader(data, name).Progressive;
}

TRgbPicture DecodeJpeg(std::span<const uint8_t> data, const std::string& name) {
    return DecodeJpeg(data, name, TJpegDecodeOptions{});
}

TRgbPicture DecodeJpeg(std::span<const uint8_t> data, const std::string& name,
                       const TJpegDecodeOptions& options) {
    TRgbPicture picture;
    TDecodeJob job;
    job.data = data;
    job.picture = &picture;
    job.options = options;
    Decode(job, name);
    return picture;
}

}  // namespace brv
