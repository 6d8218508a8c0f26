// Encoding with the JPEG library into memory.
#include <array>

#include "media/common/MediaError.h"
#include "media/image/JpegCodec.h"
#include "media/image/JpegLibraryErrors.h"

namespace brv {
namespace {

// The largest picture side the JPEG format allows the library to write.
constexpr uint32_t kMaxSide = 65500;

// A destination that appends the encoded bytes to a vector.
struct TVectorDestination {
    // Must stay the first member: the library holds only a pointer to it, which DestinationOf
    // casts back to the whole struct.
    jpeg_destination_mgr pub{};
    std::vector<uint8_t>* out = nullptr;
    std::array<uint8_t, 16384> chunk{};
};

TVectorDestination& DestinationOf(j_compress_ptr cinfo) {
    return *reinterpret_cast<TVectorDestination*>(cinfo->dest);
}

void StartChunk(j_compress_ptr cinfo) {
    TVectorDestination& dest = DestinationOf(cinfo);
    dest.pub.next_output_byte = dest.chunk.data();
    dest.pub.free_in_buffer = dest.chunk.size();
}

// Called when the chunk is full, so all of it is appended without looking at free_in_buffer. The
// chunk is then offered again from its start, and TRUE lets the library carry on.
boolean FlushFullChunk(j_compress_ptr cinfo) {
    TVectorDestination& dest = DestinationOf(cinfo);
    dest.out->insert(dest.out->end(), dest.chunk.begin(), dest.chunk.end());
    StartChunk(cinfo);
    return TRUE;
}

void FlushLastChunk(j_compress_ptr cinfo) {
    TVectorDestination& dest = DestinationOf(cinfo);
    // The last chunk is usually only partly filled: with 16000 of 16384 bytes free, 384 are
    // appended.
    const size_t used = dest.chunk.size() - dest.pub.free_in_buffer;
    dest.out->insert(dest.out->end(), dest.chunk.begin(), dest.chunk.begin() + used);
}

// Keeps the state of an encode outside the frame that calls setjmp, so it is still defined and
// gets destroyed normally after the library jumps back on an error.
struct TEncodeJob {
    const TRgbPicture* picture = nullptr;
    std::optional<int> quality;
    bool progressive = false;
    std::vector<uint8_t> out;
    TVectorDestination destination;
    jpeg_compress_struct cinfo{};
    TJpegErrorManager errors;
};

void SetUpEncoder(TEncodeJob& job) {
    jpeg_compress_struct& cinfo = job.cinfo;
    job.destination.out = &job.out;
    job.destination.pub.init_destination = StartChunk;
    job.destination.pub.empty_output_buffer = FlushFullChunk;
    job.destination.pub.term_destination = FlushLastChunk;
    cinfo.dest = &job.destination.pub;
    cinfo.image_width = job.picture->Width;
    cinfo.image_height = job.picture->Height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so that is set before. Quality and progression
    // come after, because this call would overwrite them.
    jpeg_set_defaults(&cinfo);
    if (job.quality) {
        jpeg_set_quality(&cinfo, *job.quality, TRUE);
    }
    if (job.progressive) {
        jpeg_simple_progression(&cinfo);
    }
}

bool RunEncode(TEncodeJob& job) {
    // Goes in before the compressor is created, since creation can fail as well. A library error
    // lands in the setjmp branch below and becomes a false result.
    job.cinfo.err = InstallJpegErrorManager(job.errors);
    if (setjmp(job.errors.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&job.cinfo);
    SetUpEncoder(job);
    jpeg_start_compress(&job.cinfo, TRUE);
    const size_t stride = size_t{job.picture->Width} * 3;
    // The library advances next_scanline with each row written, which moves both the loop and the
    // row pointer.
    while (job.cinfo.next_scanline < job.cinfo.image_height) {
        // The library does not write through the row pointer it is given.
        JSAMPROW row =
            const_cast<uint8_t*>(job.picture->Pixels.data()) + job.cinfo.next_scanline * stride;
        jpeg_write_scanlines(&job.cinfo, &row, 1);
    }
    // Calls FlushLastChunk; until then the end of the data is missing from job.out.
    jpeg_finish_compress(&job.cinfo);
    return true;
}

void CheckPicture(const TRgbPicture& picture, std::optional<int> quality, const std::string& name) {
    if (picture.Width == 0 || picture.Height == 0 || picture.Width > kMaxSide ||
        picture.Height > kMaxSide) {
        throw MediaError(name, "cannot encode a " + std::to_string(picture.Width) + " x " +
                                   std::to_string(picture.Height) + " picture as JPEG");
    }
    // RunEncode walks the pixels by stride without further checks, so the size must match exactly:
    // a 2 x 2 picture needs 12 bytes.
    if (picture.Pixels.size() != size_t{picture.Width} * picture.Height * 3) {
        throw MediaError(name, "the picture's pixel buffer does not match its size");
    }
    if (quality && (*quality < 1 || *quality > 100)) {
        throw MediaError(name, "JPEG quality " + std::to_string(*quality) + " is not 1 to 100");
    }
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const TRgbPicture& picture, const std::string& name,
                                std::optional<int> quality, bool progressive) {
    CheckPicture(picture, quality, name);
    TEncodeJob job;
    job.picture = &picture;
    job.quality = quality;
    job.progressive = progressive;
    bool ok = false;
    // Growing the output vector can throw, so the library's memory is released on that path too
    // before the exception goes on.
    try {
        ok = RunEncode(job);
    } catch (...) {
        jpeg_destroy_compress(&job.cinfo);
        throw;
    }
    // cinfo starts zeroed, so this call also works when creating the compressor failed.
    jpeg_destroy_compress(&job.cinfo);
    if (!ok) {
        throw MediaError(name, std::string("cannot encode JPEG data: ") + job.errors.message);
    }
    // job.out is a member, not a local variable, so without the move it would be copied.
    return std::move(job.out);
}

}  // namespace brv
