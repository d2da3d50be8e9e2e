/*
 * Keeps a settings file as its list of lines and answers reads by scanning them, so a write
 * changes one line and leaves comments, order and blank lines as they were. Overrides sit in their
 * own list, are searched before the lines and are never saved. Each write edits lines_ and then
 * Save rewrites the whole file with the line end found when loading. Reading and writing use the
 * same rules: names are matched by EqualsNoCase, and values are trimmed and unquoted by
 * SplitKeyValue.
 */
#include "host/ini_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/windows1256.h"

namespace relvo::host {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII letters only: names in settings files are ASCII, and folding the
// upper half would confuse Windows-1256 letters.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  // A byte with the high bit set matches only a byte that also has it set.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x) & 0x7F) ==
                      std::tolower(static_cast<unsigned char>(y) & 0x7F) &&
                  (x & 0x80) == (y & 0x80);
         });
}

// The name of a "[Section]" line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  // A line like "[Main" without a closing bracket is not a header; "[]" gives an empty name.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.front() == ';';
}

// Key and value of a "Key=Value" line.
bool SplitKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  if (IsComment(line)) return false;
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  // One pair of matching quotes around a value is not part of it.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    // Example: Name = "a b" gives a b; a lone quote is left as it is.
    value = value.substr(1, value.size() - 2);
  }
  return !key.empty();
}

}  // namespace

std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& folder,
                                             std::string_view name) {
  const auto exact = folder / std::string(name);
  std::error_code ec;
  // An exact match avoids listing the folder; if the folder cannot be read, ec leaves the loop
  // empty and folder / name is returned.
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // When several entries differ only in case, the first one the listing yields wins.
    if (EqualsNoCase(entry.path().filename().string(), name)) return entry.path();
  }
  return exact;
}

std::optional<long long> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading minus but not a plus, so the plus is removed first: " +12 " gives
  // 12, while "12x" and out-of-range values give nothing.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) { Load(); }

IniFile::IniFile(const std::filesystem::path& folder, std::string_view name)
    : IniFile(ResolveCaseInsensitive(folder, name)) {}

void IniFile::Reload() {
  lines_.clear();
  Load();
}

void IniFile::Load() {
  std::ifstream in(path_, std::ios::binary);
  // A file that cannot be opened reads as empty; a later write creates it.
  exists_ = static_cast<bool>(in);
  if (!exists_) return;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string content = buffer.str();
  // Only a file with LF ends and no CRLF anywhere is written back with LF; a file with no line end
  // at all keeps CRLF.
  if (content.find("\r\n") == std::string::npos && content.find('\n') != std::string::npos) {
    line_end_ = "\n";
  }
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
  }
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  // Newest override first, so a later Override of the same key wins over an earlier one.
  for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) {
    if (EqualsNoCase(it->section, section) && EqualsNoCase(it->key, key)) return it->value;
  }
  bool in_section = false;
  for (const std::string& line : lines_) {
    if (const auto name = SectionName(line)) {
      // Each header sets in_section anew, so keys of a repeated section are found too, with the
      // first in file order winning.
      in_section = EqualsNoCase(*name, section);
      continue;
    }
    std::string_view k, v;
    if (in_section && SplitKeyValue(line, k, v) && EqualsNoCase(k, key)) return std::string(v);
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  return Find(section, key).value_or(std::string(default_value));
}

std::string IniFile::ReadText(std::string_view section, std::string_view key,
                              std::string_view default_value) const {
  const auto value = Find(section, key);
  return value ? Utf8OrWindows1256(*value) : std::string(default_value);
}

long long IniFile::ReadInteger(std::string_view section, std::string_view key,
                               long long default_value) const {
  const auto value = Find(section, key);
  if (!value) return default_value;
  return ParseInteger(*value).value_or(default_value);
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return Find(section, key).has_value();
}

void IniFile::Override(std::string_view section, std::string_view key, std::string_view value) {
  overrides_.push_back({std::string(section), std::string(key), std::string(value)});
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string new_line = std::string(key) + "=" + std::string(value);
  exists_ = true;
  std::optional<std::size_t> section_line, last_in_section;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionName(lines_[i])) {
      // last_in_section holds the index of the header after the matched section, one past its end;
      // only the first matching section is searched.
      if (section_line && !last_in_section) last_in_section = i;  // section ended
      if (!section_line && EqualsNoCase(*name, section)) section_line = i;
      continue;
    }
    if (!section_line || last_in_section) continue;
    std::string_view k, v;
    if (SplitKeyValue(lines_[i], k, v) && EqualsNoCase(k, key)) {
      lines_[i] = new_line;
      Save();
      return;
    }
  }
  if (!section_line) {
    // A blank line separates the new section from non-blank text before it.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(new_line);
  } else {
    // After the section's last non-blank line, so blank separators stay put.
    std::size_t at = last_in_section.value_or(lines_.size());
    while (at > *section_line + 1 && Trim(lines_[at - 1]).empty()) --at;
    // Example: lines "[A]", "x=1", "", "[B]" with A.y=2 give an end of 3; stepping back over the
    // blank gives 2, so y=2 goes before the blank.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), new_line);
  }
  Save();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::Save() const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  // Every line, the last included, gets line_end_, so a file without a final line end gains one.
  for (const std::string& line : lines_) out << line << line_end_;
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path_.string());
}

}  // namespace relvo::host
