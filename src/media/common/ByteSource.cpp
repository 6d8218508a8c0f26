/*
 * Reads blocks from a file or from caller-owned memory. ReadBlock goes through the virtual ReadAt,
 * so both sources share its zero padding. The file source takes its size once, at opening, and
 * seeks before every read, so reads may come in any order.
 */
#include "media/common/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "media/common/MediaError.h"

namespace brv {

std::vector<uint8_t> TByteSource::ReadBlock(uint64_t position, size_t count) {
    // Zero-filled first, so four bytes asked for where one is left give that byte and three zeros.
    std::vector<uint8_t> block(count, 0);
    ReadAt(position, block.data(), count);
    return block;
}

// Opened without waiting: a FIFO or a device named as a picture or a sound is refused at once
// instead of blocking until something writes to it.
TFileSource::TFileSource(const std::filesystem::path& fileName) : name_(fileName.string()) {
    const int fd = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw MediaError(name_, std::string("cannot open file (") + std::strerror(errno) + ")");
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the file tested is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw MediaError(name_, "cannot open file (it is not a regular file)");
    }
    // Once this succeeds the stream owns the descriptor, and fclose closes both.
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) {
        ::close(fd);
        throw MediaError(name_, std::string("cannot open file (") + std::strerror(errno) + ")");
    }
    size_ = static_cast<uint64_t>(info.st_size);
}

TFileSource::~TFileSource() {
    std::fclose(file_);
}

size_t TFileSource::ReadAt(uint64_t position, uint8_t* dest, size_t count) {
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
    // Cannot wrap: position is below the size here.
    size_t n = std::min<uint64_t>(count, bytes_.size() - position);
    std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position), n, dest);
    return n;
}

}  // namespace brv
