// Dictionary file format shared by the lexicon compiler and the loader.
//
// A table file: a header block at offset 0, the index block at the index
// offset, then `count` record blocks of one stored size each from the record
// offset; the syllable table adds a sound area of recording blocks after its
// records. Every block is a scrambled block (scrambled_block.h). The byte
// tables of each record are in docs/formats.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/records.h"
#include "lexicon/scrambled_block.h"

namespace relvo::lexicon {

// count (int32 @0), index offset (int64 @4), index length (int64 @12, low 32
// bits used), record offset (int64 @20), unused (int64 @28); the syllable
// header adds the sound-area offset (int64 @28, from the record offset) and
// 16 unused bytes.
struct TLexHeader {
  std::int32_t count = 0;
  std::int64_t index_offset = 0;
  std::int64_t index_length = 0;
  std::int64_t record_offset = 0;
  std::int64_t sound_area_offset = 0;  // syllable table only
};
inline constexpr std::size_t kLexHeaderSize = 36;
inline constexpr std::size_t kSyllableHeaderSize = 52;

std::string EncodeHeader(const TLexHeader& header, bool syllable);
TLexHeader DecodeHeader(std::string_view payload);  // all zero when too short

// Payload sizes of the records.
inline constexpr std::size_t kWordEntrySize = 111;
inline constexpr std::size_t kAffixEntrySize = 111;
inline constexpr std::size_t kVerbEntrySize = 143;
inline constexpr std::size_t kVerbPairEntrySize = 92;
inline constexpr std::size_t kWordTwoEntrySize = 266;
inline constexpr std::size_t kAbbreviationEntrySize = 149;
inline constexpr std::size_t kPhraseEntrySize = 199;
inline constexpr std::size_t kWordPairEntrySize = 108;
inline constexpr std::size_t kWord2EntrySize = 50;
inline constexpr std::size_t kWord2LinkEntrySize = 58;
inline constexpr std::size_t kSyllableEntrySize = 141;

// Between the two index blocks of Word_Two.Dat.
inline constexpr std::string_view kWordTwoSeparator{
    "\x23\x96\x33\x42\x59\x0B\x98\x30\x18\x75\x17\x50\x48\x27\x22\x78\x38\x55\x93\x65", 20};

// Index text: one line per record, CR LF after each. Wide indexes hold the
// lines as UTF-16LE, the syllable index as Windows-1256.
std::string EncodeIndex(const std::vector<std::string>& lines, bool wide);
// Splits at CR LF, a lone CR, a lone LF or NUL; a final line break ends the
// last line rather than starting an empty one.
std::vector<std::u16string> SplitWideIndex(std::string_view payload);
std::vector<std::string> SplitNarrowIndex(std::string_view payload);

// Windows-1256 to UTF-16 and back, one code unit per byte.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);  // '?' where no byte exists

// Records to payloads and back. Texts longer than their field are cut; a
// payload too short (a damaged block) decodes as the cleared record.
template <class Record>
std::string EncodeRecord(const Record& record);
template <class Record>
Record DecodeRecord(std::string_view payload);
template <class Record>
std::size_t RecordSize();

}  // namespace relvo::lexicon
