/*
 * Reads one tab-separated lexicon source into rows numbered by their line in the file, and
 * collects faults. The first non-skipped line must be the header, matching the expected column
 * names exactly. Rows with the wrong cell count are reported and dropped, and reading goes on.
 * FaultLog tags each message with the file name and line; Take returns the messages grouped by
 * file, in the order files first had a fault, and by line within each file.
 */
#include "lexicon/tsv_source.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <tuple>

namespace relvo::lexicon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Always yields at least one cell; "a\t\tb" gives "a", "", "b". A trailing tab gives an empty last
// cell, which the count check then catches.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  while (true) {
    const std::size_t tab = line.find('\t');
    cells.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

template <class Names>
std::string JoinNames(const Names& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// Only a '#' in the first byte marks a comment. Lines made only of spaces and tabs are skipped
// too.
bool IsSkipped(std::string_view line) {
  return line.empty() || line.front() == '#' ||
         line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// Faults are keyed by file name only, so two paths with the same file name share one order slot.
// The message reads like "words.tsv:12: …".
void FaultLog::Add(const std::filesystem::path& file, int line, std::string_view message) {
  const std::string name = file.filename().string();
  const auto known = std::find(files_.begin(), files_.end(), name);
  const auto file_order = static_cast<std::size_t>(known - files_.begin());
  if (known == files_.end()) files_.push_back(name);
  faults_.push_back(
      {file_order, line, name + ":" + std::to_string(line) + ": " + std::string(message)});
}

// A row's cell count is checked as the file is read, its cells afterwards.
std::vector<std::string> FaultLog::Take() {
  // The sort is stable, so faults on the same line keep the order in which they were added. Take
  // also empties the log.
  std::stable_sort(faults_.begin(), faults_.end(), [](const Fault& a, const Fault& b) {
    return std::tie(a.file_order, a.line) < std::tie(b.file_order, b.line);
  });
  std::vector<std::string> texts;
  for (Fault& fault : faults_) texts.push_back(std::move(fault.text));
  faults_.clear();
  return texts;
}

std::vector<TsvRow> ReadTsvSource(const std::filesystem::path& path,
                                  const std::vector<std::string_view>& columns, FaultLog& faults) {
  std::vector<TsvRow> rows;
  // A missing file gives no rows and no fault; a file that exists but cannot be opened throws.
  if (!std::filesystem::exists(path)) return rows;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  bool header_seen = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Dropping the trailing '\r' lets CRLF files split into the same cells as LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines still advance `number`, so faults and rows carry the file's real line numbers.
    if (IsSkipped(line)) continue;
    std::vector<std::string> cells = SplitCells(line);
    if (!header_seen) {
      // The names, their order and their count must all match. On a mismatch nothing is returned
      // and the rest of the file is not read.
      if (!std::equal(cells.begin(), cells.end(), columns.begin(), columns.end())) {
        faults.Add(path, number,
                   "header has the columns \"" + JoinNames(cells) + "\"; expected \"" +
                       JoinNames(columns) + "\"");
        return {};
      }
      header_seen = true;
    } else if (cells.size() != columns.size()) {
      faults.Add(path, number,
                 "has " + std::to_string(cells.size()) + (cells.size() == 1 ? " cell" : " cells") +
                     "; expected " + std::to_string(columns.size()) + " (" + JoinNames(columns) +
                     ")");
    } else {
      rows.push_back({number, std::move(cells)});
    }
  }
  return rows;
}

}  // namespace relvo::lexicon
