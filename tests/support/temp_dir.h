// A fresh folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace relvo::testing {

// Each object owns one folder named after the running test; the folder is deleted with its
// contents when the object dies, so copying is disabled to keep a single owner.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("relvo-") + (info ? info->name() : "test") + "-XXXXXX";
    std::string pattern = (std::filesystem::temp_directory_path() / name).string();
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::string& name, const std::string& content) const {
    const auto file = path_ / name;
    // Binary mode writes the bytes unchanged, including Windows-1256 text and \r\n, and replaces
    // any existing file of that name.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  std::string Read(const std::string& name) const {
    // A missing file reads as an empty string.
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace relvo::testing
