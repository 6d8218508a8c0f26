#pragma once
// A temporary folder per test (removed with everything in it afterwards), and small file helpers.
#include <filesystem>
#include <string>
#include <string_view>

namespace brv::test {

class TTestFolder {
  public:
    TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;
    ~TTestFolder();

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes the bytes as the file, creating its folders.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace brv::test
