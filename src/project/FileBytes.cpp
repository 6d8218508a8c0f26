/*
 * Reads whole files and replaces files by way of a temporary one, so that a target holds either
 * its old content or the complete new content. A temporary file goes through a fixed order:
 * create, Fill, Flush, Commit; its destructor removes it if Commit was not reached. Writing
 * several files takes all of them through Flush before the first is renamed.
 */
#include "project/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "project/ProjectError.h"

namespace brv {
namespace {

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

// write() may take only part of the bytes, so the loop goes on with the rest; a call interrupted
// by a signal is simply repeated.
void WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "write failed");
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

// An open temporary file that is closed and removed unless it was committed.
class TTemporaryFile {
  public:
    // The temporary file lies in the target's own folder, since rename() cannot move a file across
    // file systems. mkstemp overwrites the six X's in path_ with the name it chose, which the
    // later rename and unlink rely on.
    explicit TTemporaryFile(const std::filesystem::path& target)
        : target_(target), path_(target.string() + ".XXXXXX") {
        std::error_code ignored;
        if (std::filesystem::is_directory(target_, ignored)) {
            throw ProjectError(target_.string(), "cannot replace it: it is a folder");
        }
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) {
            throw ProjectError(target_.string(),
                               "cannot create a temporary file beside it: " + SystemMessage(errno));
        }
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }

    // Writes `bytes` (through `write` when given) into the file.
    void Fill(std::span<const uint8_t> bytes, const TWriteBytes& write) {
        // Errors are rethrown under the target's name, as the temporary name would mean nothing to
        // the user.
        try {
            if (write) {
                write(fd_, bytes);
            } else {
                WriteAll(fd_, bytes);
            }
        } catch (const std::exception& e) {
            throw ProjectError(target_.string(), std::string("cannot write the file: ") + e.what());
        }
    }

    // Flushes and closes the file; it is renamed over the target by Commit.
    void Flush() {
        struct stat old {};
        // mkstemp creates the file readable and writable by its owner alone, so the mode has to be
        // set explicitly.
        const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) {
            Fail("cannot flush the new file");
        }
        // fd_ is cleared before closing so that the destructor does not close the same descriptor
        // again when close() reports an error.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            Fail("cannot close the new file");
        }
    }

    // Gives the new file the old one's permissions (or rw-r--r--), flushes it to disk, closes it
    // and renames it over the target.
    void Commit() {
        // Already flushed when called from WriteFilesReplacing, where fd_ is -1 by now.
        if (fd_ >= 0) {
            Flush();
        }
        if (::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail("cannot replace it with the new file");
        }
        committed_ = true;
    }

  private:
    // Reads errno, so it must be called straight after the system call that failed.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ProjectError(target_.string(), what + ": " + SystemMessage(errno));
    }

    std::filesystem::path target_;
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace

std::vector<uint8_t> ReadProjectFileBytes(const std::filesystem::path& fileName) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec)) {
        throw ProjectError(fileName.string(), "cannot read the file: it is a folder");
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        throw ProjectError(fileName.string(), "cannot open the file: " + SystemMessage(errno));
    }
    std::vector<uint8_t> bytes;
    char buffer[65536];
    // The last block is usually short: read() then fails, but gcount() still tells how many bytes
    // arrived. A file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) {
        throw ProjectError(fileName.string(), "cannot read the file");
    }
    return bytes;
}

void WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                        const TWriteBytes& write) {
    TTemporaryFile file(target);
    file.Fill(bytes, write);
    file.Commit();
}

// If staging any file fails, no target has been touched yet and the destructors remove the
// temporaries. They are held by pointer because the class cannot be copied or moved.
void WriteFilesReplacing(std::span<const TFileToWrite> files, const TWriteBytes& write) {
    std::vector<std::unique_ptr<TTemporaryFile>> staged;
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
