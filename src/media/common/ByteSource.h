#pragma once
// Random-access input for the readers: a file on disk or bytes already in memory. Reads past the
// end return fewer bytes, never fail, so a truncated file reads as a short one.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brv {

class TByteSource {
  public:
    virtual ~TByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Copies up to `count` bytes from `position` into `dest`; returns how many were copied.
    virtual size_t ReadAt(uint64_t position, uint8_t* dest, size_t count) = 0;
    // The name used in error messages and, for sounds, to choose the file type by extension.
    virtual const std::string& Name() const = 0;

    // A block of exactly `count` bytes from `position`; bytes the source does not hold are 0.
    std::vector<uint8_t> ReadBlock(uint64_t position, size_t count);
};

// A file opened for reading (others may read it too). Throws MediaError when it cannot be opened.
class TFileSource : public TByteSource {
  public:
    explicit TFileSource(const std::filesystem::path& fileName);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t position, uint8_t* dest, size_t count) override;
    const std::string& Name() const override { return name_; }

  private:
    std::string name_;
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
};

// Bytes owned by the caller, which must outlive the source.
class TMemorySource : public TByteSource {
  public:
    TMemorySource(std::span<const uint8_t> bytes, std::string name)
        : bytes_(bytes), name_(std::move(name)) {}

    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t position, uint8_t* dest, size_t count) override;
    const std::string& Name() const override { return name_; }

  private:
    std::span<const uint8_t> bytes_;
    std::string name_;
};

}  // namespace brv
