// The kinds of cell a lexicon source holds, how each is checked, and the
// form the records store it in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/tsv_source.h"

namespace relvo::lexicon {

enum class CellKind {
  kWord,       // Persian text, letters unified as the lookups search them
  kText,       // Windows-1256 text stored as written
  kWordList,   // kWord pieces separated by "|"; the capacity holds for each piece
  kPron,       // phoneme letters
  kPronWords,  // phoneme letters, words separated by spaces
  kTags,       // tag text, "N1,S1,"
  kFeatures,   // feature names separated by ","
  kFlag,       // 1 or 0
  kCount,      // a whole number
  kIntegers,   // integers separated by ","
  kRecording,  // a sound file path relative to the source file, or empty
};

// Where a cell stands: faults name the file and line, paths are relative to
// the file's folder.
struct CellSite {
  const std::filesystem::path& file;
  int line;
  FaultLog& faults;
  void Fault(std::string_view message) const { faults.Add(file, line, message); }
};

// The stored form of a cell of column `column`: Windows-1256 text, phoneme
// letters, the tag, feature or number text as written, or the bytes of the
// recording. `capacity` is the characters the record field holds, 0 for no
// limit. Reports every fault to `site` and gives nothing when there is one.
std::optional<std::string> ConvertCell(CellKind kind, std::string_view column, std::size_t capacity,
                                       std::string_view utf8, const CellSite& site);

// Phonemes made from the vowelled form, checked as a pron cell would be.
bool CheckMadePron(CellKind kind, std::string_view column, std::size_t capacity,
                   std::string_view phonemes, const CellSite& site);

// The words of a stored kWordList cell.
std::vector<std::string> SplitWordList(std::string_view stored);

}  // namespace relvo::lexicon
