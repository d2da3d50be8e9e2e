// Reading the lexicon sources: UTF-8 tab-separated text whose first line
// that is not a comment names the columns; lines starting with "#" are
// comments. Faults are collected rather than thrown, so one run of the
// compiler reports every problem of every file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace relvo::lexicon {

// Faults as "file:line: message", the file named without its folder; each
// file's faults in line order, the files in the order they were read.
class FaultLog {
 public:
  void Add(const std::filesystem::path& file, int line, std::string_view message);
  bool empty() const { return faults_.empty(); }
  std::vector<std::string> Take();

 private:
  struct Fault {
    std::size_t file_order;
    int line;
    std::string text;
  };
  std::vector<std::string> files_;
  std::vector<Fault> faults_;
};

struct TsvRow {
  int line = 0;                    // counted from 1, comments included
  std::vector<std::string> cells;  // UTF-8, as written
};

// The data rows of `path`; none when the file does not exist. A header line
// other than `columns` is a fault that ends the reading; a row with the wrong
// number of cells is a fault and is left out. Blank lines are skipped, a
// line's final CR and the file's byte order mark are dropped. Throws
// std::runtime_error when an existing file cannot be read.
std::vector<TsvRow> ReadTsvSource(const std::filesystem::path& path,
                                  const std::vector<std::string_view>& columns, FaultLog& faults);

}  // namespace relvo::lexicon
