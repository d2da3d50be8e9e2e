// Settings files of the Windows profile kind: "[Section]" headers and
// "Key=Value" lines. Sections and keys match without regard to case, blanks
// around names and values are ignored, and a missing file, section or key
// gives the caller's default. Values are raw bytes (Windows-1256 in the
// settings the product ships).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relvo::host {

// Finds `name` in `folder` without regard to the case of its letters, so
// "VuvAdid.INI" and "Vuvadid.ini" name one file. Returns the existing entry,
// or folder / name when there is none.
std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& folder,
                                             std::string_view name);

// One settings file. Reads the file when constructed; each write goes to disk
// at once and keeps every other line as it was.
class IniFile {
 public:
  explicit IniFile(std::filesystem::path path);
  // The file `name` in `folder`, found without regard to case.
  IniFile(const std::filesystem::path& folder, std::string_view name);

  const std::filesystem::path& path() const { return path_; }
  bool exists() const { return exists_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // A text setting as Windows-1256. Settings may be written in UTF-8 (as the
  // shipped files are) or in Windows-1256 (as older files are): a value that
  // reads as UTF-8 is converted, any other is taken byte for byte.
  std::string ReadText(std::string_view section, std::string_view key,
                       std::string_view default_value) const;
  // The default also when the value is not a whole decimal integer.
  long long ReadInteger(std::string_view section, std::string_view key,
                        long long default_value) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  // Throws std::runtime_error when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long long value);

  // Reads the file again, as another program may have changed it; the
  // overrides stay.
  void Reload();

  // Values set for this run only (command-line overrides); never written.
  void Override(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
  };

  void Load();
  void Save() const;
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  std::filesystem::path path_;
  bool exists_ = false;
  std::vector<std::string> lines_;  // the file as read, without line ends
  std::string line_end_ = "\r\n";
  std::vector<Entry> overrides_;
};

// Parses a whole decimal integer with an optional sign, blanks around it
// allowed; nothing for anything else.
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace relvo::host
