/*
 * Reads and writes one dictionary table file. Open records the file size and the stored record
 * size, decodes the header block at offset 0, then LoadIndex reads the byte range the header names
 * and splits it into key lines of the requested kind. Records and sound blocks stay in the file:
 * ReadPayload and ReadSoundBlock fetch them through ReadAt, which bounds every read by the file
 * size. BuildTableFile writes the same layout, so the offsets it stores are the ones Open and
 * ReadSoundBlock expect.
 */
#include "lexicon/lex_table.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace relvo::lexicon {

void LexTable::Open(const std::filesystem::path& path, IndexKind kind, std::size_t record_size) {
  // Clears the earlier file, header and index lines first, so an Open that throws leaves the table
  // closed and empty.
  Close();
  file_.open(path, std::ios::binary);
  if (!file_.is_open()) {
    // When errno is zero, the message uses ENOENT's text as the reason.
    throw std::runtime_error("Cannot open file \"" + path.string() + "\". " +
                             std::strerror(errno ? errno : ENOENT));
  }
  file_.seekg(0, std::ios::end);
  file_size_ = static_cast<std::int64_t>(file_.tellg());
  // Records are stored as scrambled blocks, so the step from one record to the next is the block
  // size of a record_size payload, not record_size itself.
  stored_record_size_ = NarrowBlockSize(record_size);
  const bool syllable = kind == IndexKind::kNarrow;
  const std::size_t header_size = syllable ? kSyllableHeaderSize : kLexHeaderSize;
  header_ = DecodeHeader(
      UnscrambleBlock(ReadAt(0, static_cast<std::int64_t>(NarrowBlockSize(header_size)))));
  LoadIndex(kind);
}

void LexTable::LoadIndex(IndexKind kind) {
  const std::string stored = ReadAt(header_.index_offset, header_.index_length);
  switch (kind) {
    case IndexKind::kWide:
      keys_ = SplitWideIndex(UnscrambleWideBlock(stored));
      break;
    case IndexKind::kNarrow:
      narrow_keys_ = SplitNarrowIndex(UnscrambleBlock(stored));
      break;
    case IndexKind::kWordTwo: {
      // The key block and the match block are split at the first occurrence of the separator in
      // the stored bytes. With no separator, substr(0, npos) takes the whole index as the key
      // block and match_lines_ stays empty.
      const std::size_t cut = stored.find(kWordTwoSeparator);
      keys_ = SplitWideIndex(UnscrambleWideBlock(std::string_view(stored).substr(0, cut)));
      if (cut != std::string::npos) {
        match_lines_ = SplitWideIndex(
            UnscrambleWideBlock(std::string_view(stored).substr(cut + kWordTwoSeparator.size())));
      }
      break;
    }
  }
}

void LexTable::Close() {
  if (file_.is_open()) file_.close();
  file_.clear();
  header_ = {};
  keys_.clear();
  narrow_keys_.clear();
  match_lines_.clear();
}

// Nothing (rather than a huge allocation) for a range outside the file.
std::string LexTable::ReadAt(std::int64_t position, std::int64_t length) {
  // The length is checked as file_size_ - position rather than position + length, so a huge length
  // cannot overflow the sum.
  if (!file_.is_open() || position < 0 || length <= 0 || position > file_size_ ||
      length > file_size_ - position) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  file_.clear();
  file_.seekg(position);
  file_.read(bytes.data(), length);
  // A short read gives nothing rather than a buffer with a zero tail.
  if (file_.gcount() != length) return {};
  return bytes;
}

std::optional<std::string> LexTable::ReadPayload(int k) {
  if (k < 0 || k >= count()) return std::nullopt;
  const auto stored_size = static_cast<std::int64_t>(stored_record_size_);
  const std::string payload = UnscrambleBlock(
      ReadAt(header_.record_offset + static_cast<std::int64_t>(k) * stored_size, stored_size));
  // An unreadable record becomes a zero payload of (stored size - 6) / 2 bytes, so DecodeRecord
  // yields a cleared record. For example, a stored size of 228 gives 111 zero bytes.
  if (payload.empty()) return std::string((stored_record_size_ - 6) / 2, '\0');
  return payload;
}

std::string LexTable::ReadSoundBlock(std::int64_t offset, std::int64_t length) {
  // The offset is relative to the sound area, whose own offset is stored relative to
  // record_offset, so both are added.
  return UnscrambleBlock(
      ReadAt(header_.record_offset + header_.sound_area_offset + offset, length));
}

std::string BuildTableFile(const TableImage& image, IndexKind kind) {
  std::string index;
  switch (kind) {
    case IndexKind::kWide:
      index = ScrambleWideBlock(EncodeIndex(image.keys, true));
      break;
    case IndexKind::kNarrow:
      index = ScrambleBlock(EncodeIndex(image.keys, false));
      break;
    case IndexKind::kWordTwo:
      index = ScrambleWideBlock(EncodeIndex(image.keys, true)) + std::string(kWordTwoSeparator) +
              ScrambleWideBlock(EncodeIndex(image.match_lines, true));
      break;
  }
  std::string records;
  for (const std::string& payload : image.payloads) records += ScrambleBlock(payload);

  const bool syllable = kind == IndexKind::kNarrow;
  TLexHeader header;
  header.count = static_cast<std::int32_t>(image.payloads.size());
  header.index_offset =
      static_cast<std::int64_t>(NarrowBlockSize(syllable ? kSyllableHeaderSize : kLexHeaderSize));
  header.index_length = static_cast<std::int64_t>(index.size());
  // The index directly follows the header block and the records follow the index.
  // sound_area_offset is the total stored length of the records, which puts it relative to
  // record_offset, as ReadSoundBlock reads it.
  header.record_offset = header.index_offset + header.index_length;
  header.sound_area_offset = static_cast<std::int64_t>(records.size());
  return ScrambleBlock(EncodeHeader(header, syllable)) + index + records + image.sound_area;
}

}  // namespace relvo::lexicon
