/*
 * Loads a regular file whole into memory and saves files by renaming a finished temporary file
 * over the target. A save runs in a fixed order on one TTemporaryFile: create, Fill, Flush,
 * rename, and its destructor removes the temporary unless Commit reached the end. The temporary
 * lies in the target's own folder, so the rename stays within one file system. Saving several
 * files uses the same steps but flushes the whole set before the first rename.
 */
#include "base/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

#include "base/BrvError.h"

namespace brv {
namespace {

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

void WriteAll(int fd, std::span<const uint8_t> bytes) {
    // write may accept only part of the data, so the span shrinks by what was taken: of 100 bytes
    // with 60 written, the next round offers the last 40.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                // A signal interrupted the call before anything was written, so the same bytes are
                // offered again.
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "write failed");
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

// A descriptor that is closed when it goes out of scope.
class TDescriptor {
  public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    void Reset(int fd) { fd_ = fd; }
    // Closes it now; false when closing failed.
    bool Close() {
        // The member is cleared before closing, so the destructor cannot close the same number
        // again, even when close reports an error.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// An open temporary file that is closed and removed unless it was committed.
class TTemporaryFile {
  public:
    explicit TTemporaryFile(const std::filesystem::path& target)
        : target_(target), path_(target.string() + ".XXXXXX"), fd_(-1) {
        // The error_code overload keeps a target that does not exist yet from throwing; it just
        // counts as no folder.
        std::error_code ignored;
        if (std::filesystem::is_directory(target_, ignored)) {
            throw FileError(target_.string(), "cannot replace it: it is a folder");
        }
        // mkstemp replaces the six X in path_ itself, so path_ holds the real name for the later
        // unlink and rename. If this constructor throws, the destructor does not run, and no file
        // has been created by then.
        fd_.Reset(::mkstemp(path_.data()));
        if (fd_.Get() < 0) {
            Fail("cannot create a temporary file beside it");
        }
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }

    // Writes `bytes` (through `write` when given) into the file.
    void Fill(std::span<const uint8_t> bytes, const TWriteBytes& write) {
        // Whatever exception the writer throws becomes a FileError about the target, not about the
        // temporary name.
        try {
            if (write) {
                write(fd_.Get(), bytes);
            } else {
                WriteAll(fd_.Get(), bytes);
            }
        } catch (const std::exception& e) {
            throw FileError(target_.string(), std::string("cannot write the file: ") + e.what());
        }
    }

    // Gives the new file the old one's permissions (or rw-r--r--), flushes it to disk unless it is
    // a working file, and closes it; Commit then renames it over the target.
    void Flush(bool toDisk = true) {
        struct stat old {};
        // mkstemp creates the file readable by its owner only; without this step a replaced file
        // would lose the permissions it had.
        const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        if (::fchmod(fd_.Get(), mode) != 0 || (toDisk && ::fsync(fd_.Get()) != 0)) {
            Fail("cannot flush the new file");
        }
        if (!fd_.Close()) {
            Fail("cannot close the new file");
        }
    }

    // Skips Flush when the descriptor is already closed, which lets WriteFilesReplacing flush a
    // whole set first and rename later.
    void Commit(bool toDisk = true) {
        if (fd_.Get() >= 0) {
            Flush(toDisk);
        }
        if (::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail("cannot replace it with the new file");
        }
        // From here path_ no longer exists under that name, so the destructor must leave it alone.
        committed_ = true;
    }

  private:
    // Reads errno, so it has to be called directly after the system call that failed.
    [[noreturn]] void Fail(const std::string& what) const {
        throw FileError(target_.string(), what + ": " + SystemMessage(errno));
    }

    std::filesystem::path target_;
    std::string path_;
    TDescriptor fd_;
    bool committed_ = false;
};

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& fileName) {
    const std::string name = fileName.string();
    // O_NONBLOCK keeps the open from waiting on a named pipe without a writer; the file type check
    // below then rejects it.
    TDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        throw FileError(name, "cannot open the file: " + SystemMessage(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        throw FileError(name, "cannot read the file: " + SystemMessage(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw FileError(name, "cannot read the file: it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError(name, "cannot read the file: it is not a regular file");
    }
    // The size from fstat is only a first guess; the end is known when read returns 0. A 100-byte
    // file fills the buffer, which grows to 65636 so that the next read has room to report the
    // end, and is then cut to 100.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {  // the file may have grown since
            bytes.resize(bytes.size() + 65536);
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileError(name, "cannot read the file: " + SystemMessage(errno));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                        const TWriteBytes& write) {
    TTemporaryFile file(target);
    file.Fill(bytes, write);
    file.Commit();
}

void WriteFileReplacing(const std::filesystem::path& target, std::string_view text) {
    WriteFileReplacing(target, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void WriteWorkingFile(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    TTemporaryFile file(target);
    file.Fill(bytes, {});
    file.Commit(false);
}

void WriteWorkingFile(const std::filesystem::path& target, std::string_view text) {
    WriteWorkingFile(target, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void WriteFilesReplacing(std::span<const TFileToWrite> files, const TWriteBytes& write) {
    std::vector<std::unique_ptr<TTemporaryFile>> staged;
    // An exception in this loop destroys the staged entries, and each removes its temporary file
    // before any target was touched.
    for (const TFileToWrite& file : files) {
        staged.push_back(std::make_unique<TTemporaryFile>(file.Target));
        staged.back()->Fill(
            {reinterpret_cast<const uint8_t*>(file.Bytes.data()), file.Bytes.size()}, write);
        staged.back()->Flush();
    }
    for (const std::unique_ptr<TTemporaryFile>& file : staged) {
        file->Commit();
    }
}

}  // namespace brv
