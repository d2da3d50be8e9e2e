// One open dictionary table: its header and index held in memory, its
// records read from the file on demand. A damaged header leaves the table
// empty; a damaged or missing record reads as zero bytes. Calls must not
// overlap (one read position per file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/dict_format.h"

namespace relvo::lexicon {

enum class IndexKind {
  kWide,     // UTF-16LE keys in one wide block
  kNarrow,   // Windows-1256 keys in one narrow block (the syllable table)
  kWordTwo,  // two wide blocks split by kWordTwoSeparator
};

class LexTable {
 public:
  // Throws std::runtime_error "Cannot open file "PATH". REASON" when the file
  // cannot be opened.
  void Open(const std::filesystem::path& path, IndexKind kind, std::size_t record_size);
  void Close();
  bool is_open() const { return file_.is_open(); }

  const TLexHeader& header() const { return header_; }
  int count() const { return header_.count < 0 ? 0 : header_.count; }
  const std::vector<std::u16string>& keys() const { return keys_; }
  const std::vector<std::string>& narrow_keys() const { return narrow_keys_; }
  const std::vector<std::u16string>& match_lines() const { return match_lines_; }

  // Record k's payload; nothing when k is outside 0..count-1.
  std::optional<std::string> ReadPayload(int k);
  template <class Record>
  std::optional<Record> Read(int k) {
    const auto payload = ReadPayload(k);
    if (!payload) return std::nullopt;
    return DecodeRecord<Record>(*payload);
  }
  // A block of the sound area; empty when damaged or outside the file.
  std::string ReadSoundBlock(std::int64_t offset, std::int64_t length);

 private:
  std::string ReadAt(std::int64_t position, std::int64_t length);
  void LoadIndex(IndexKind kind);

  std::ifstream file_;
  std::int64_t file_size_ = 0;
  std::size_t stored_record_size_ = 0;
  TLexHeader header_;
  std::vector<std::u16string> keys_;
  std::vector<std::string> narrow_keys_;
  std::vector<std::u16string> match_lines_;
};

// What the compiler writes into one table file.
struct TableImage {
  std::vector<std::string> keys;         // line k is the key of record k
  std::vector<std::string> match_lines;  // Word_Two.Dat only
  std::vector<std::string> payloads;     // one per record, of the table's size
  std::string sound_area;                // syllable table only: recording blocks
};

// The file's bytes: header, index, records, sound area.
std::string BuildTableFile(const TableImage& image, IndexKind kind);

}  // namespace relvo::lexicon
