/*
 * Implements reads at arbitrary positions over a stdio file or a caller's memory block, with
 * ReadBlock padding short reads on top of either one's ReadAt.
 */
#include "media/common/ByteSource.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "media/common/MediaError.h"

namespace brv {

std::vector<uint8_t> TByteSource::ReadBlock(uint64_t position, size_t count) {
    std::vector<uint8_t> block(count, 0);
    ReadAt(position, block.data(), count);
    return block;
}

TFileSource::TFileSource(const std::filesystem::path& fileName) : name_(fileName.string()) {
    file_ = std::fopen(name_.c_str(), "rb");
    if (file_ == nullptr) {
        throw MediaError(name_, std::string("cannot open file (") + std::strerror(errno) + ")");
    }
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
        // The destructor does not run when the constructor throws, so the file has to be closed
        // here.
        std::fclose(file_);
        throw MediaError(name_, "cannot open file (not a regular file)");
    }
    size_ = static_cast<uint64_t>(info.st_size);
}

TFileSource::~TFileSource() {
    std::fclose(file_);
}

size_t TFileSource::ReadAt(uint64_t position, uint8_t* dest, size_t count) {
    // Measured against the size taken at opening, so bytes appended beyond it later are not
    // reached by a read starting there.
    if (position >= size_ || count == 0) {
        return 0;
    }
    if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) {
        return 0;
    }
    return std::fread(dest, 1, count, file_);
}

size_t TMemorySource::ReadAt(uint64_t position, uint8_t* dest, size_t count) {
    if (position >= bytes_.size()) {
        return 0;
    }
    // The check above keeps the subtraction from wrapping: 4 bytes asked at position 8 of 10 give
    // 2.
    size_t n = std::min<uint64_t>(count, bytes_.size() - position);
    std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position), n, dest);
    return n;
}

}  // namespace brv
