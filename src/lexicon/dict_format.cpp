/*
 * Converts fixed-size dictionary records, file headers and index text to and from byte payloads.
 * Each record type's Layout function walks its fields at fixed offsets. It runs with a
 * PayloadWriter to encode and a PayloadReader to decode, so one set of offsets serves both
 * directions. Integers are little-endian, and short strings carry a length byte. Index lines are
 * stored either as Windows-1256 bytes or as UTF-16 little-endian units, and each line ends with
 * CRLF.
 */
#include "lexicon/dict_format.h"

#include <algorithm>
#include <array>

#include "host/windows1256.h"
#include "lexicon/record_layouts.h"

namespace relvo::lexicon {
namespace {

// Assembles width bytes, lowest first: bytes 34 12 with width 2 give 0x1234. Bytes past the end
// count as zero, so a short payload reads as a smaller value instead of overrunning.
std::uint64_t GetLittleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width && offset + i < bytes.size(); ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  }
  return value;
}

// There is no bounds check, so callers must size the string so that offset plus width fits.
void PutLittleEndian(std::string& bytes, std::size_t offset, std::size_t width,
                     std::uint64_t value) {
  for (std::size_t i = 0; i < width; ++i) {
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

// Reads fields at fixed offsets; bytes past the payload read as zero.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view payload) : payload_(payload) {}
  void Int64(std::size_t offset, std::int64_t& value) const {
    value = static_cast<std::int64_t>(GetLittleEndian(payload_, offset, 8));
  }
  void Byte(std::size_t offset, std::uint8_t& value) const {
    value = static_cast<std::uint8_t>(GetLittleEndian(payload_, offset, 1));
  }
  // Short string: a length byte, then `capacity` character bytes.
  void Text(std::size_t offset, std::size_t capacity, std::string& value) const {
    // A length byte larger than capacity is cut to capacity: a length of 40 with a capacity of 30
    // gives 30 characters.
    const std::size_t length =
        std::min<std::size_t>(GetLittleEndian(payload_, offset, 1), capacity);
    value.clear();
    // Stops at the end of the payload, so a truncated string reads shorter.
    for (std::size_t i = 1; i <= length && offset + i < payload_.size(); ++i) {
      value += payload_[offset + i];
    }
  }
  void Tags(std::size_t offset, TagSet& value) const { value = Set<TagSet>(offset); }
  void Features(std::size_t offset, FeatureSet& value) const { value = Set<FeatureSet>(offset); }

 private:
  template <class EnumSet>
  EnumSet Set(std::size_t offset) const {
    // Bytes missing from the payload stay zero before FromBytes builds the set.
    typename EnumSet::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size() && offset + i < payload_.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(payload_[offset + i]);
    }
    return EnumSet::FromBytes(bytes);
  }

  std::string_view payload_;
};

class PayloadWriter {
 public:
  // The payload starts all zero, so unwritten fields and the unused tail of a short string stay
  // zero.
  explicit PayloadWriter(std::size_t size) : payload_(size, '\0') {}
  void Int64(std::size_t offset, std::int64_t value) {
    PutLittleEndian(payload_, offset, 8, static_cast<std::uint64_t>(value));
  }
  void Byte(std::size_t offset, std::uint8_t value) { PutLittleEndian(payload_, offset, 1, value); }
  void Text(std::size_t offset, std::size_t capacity, const std::string& value) {
    // Longer text is cut to capacity, and the length byte records how many characters were copied.
    const std::size_t length = std::min(value.size(), capacity);
    payload_[offset] = static_cast<char>(length);
    std::copy_n(value.begin(), length, payload_.begin() + static_cast<std::ptrdiff_t>(offset) + 1);
  }
  void Tags(std::size_t offset, const TagSet& value) { PutSet(offset, value); }
  void Features(std::size_t offset, const FeatureSet& value) { PutSet(offset, value); }
  std::string Take() { return std::move(payload_); }

 private:
  template <class EnumSet>
  void PutSet(std::size_t offset, const EnumSet& value) {
    // The set's whole byte array is copied, so that many bytes must fit at offset within the
    // record.
    const auto bytes = value.ToBytes();
    std::copy(bytes.begin(), bytes.end(), payload_.begin() + static_cast<std::ptrdiff_t>(offset));
  }

  std::string payload_;
};

}  // namespace

template <class Record>
std::string EncodeRecord(const Record& record) {
  // The payload is always exactly SizeOf<Record>() bytes.
  PayloadWriter writer(SizeOf<Record>());
  Layout(writer, record);
  return writer.Take();
}

template <class Record>
Record DecodeRecord(std::string_view payload) {
  Record record{};
  // A payload shorter than the record gives a value-initialized record, never a partial one; bytes
  // beyond the record size are ignored.
  if (payload.size() < SizeOf<Record>()) return record;
  const PayloadReader reader(payload);
  Layout(reader, record);
  return record;
}

template <class Record>
std::size_t RecordSize() {
  return SizeOf<Record>();
}

// The templates are defined in this file, so other files can use only the record types
// instantiated here, and a new record type needs its own line.
#define RELVO_RECORD(R)                           \
  template std::string EncodeRecord<R>(const R&); \
  template R DecodeRecord<R>(std::string_view);   \
  template std::size_t RecordSize<R>();
RELVO_RECORD(TWordEntry)
RELVO_RECORD(TAffixEntry)
RELVO_RECORD(TVerbEntry)
RELVO_RECORD(TVerbPairEntry)
RELVO_RECORD(TWordTwoEntry)
RELVO_RECORD(TAbbreviationEntry)
RELVO_RECORD(TPhraseEntry)
RELVO_RECORD(TWordPairEntry)
RELVO_RECORD(TWord2Entry)
RELVO_RECORD(TWord2LinkEntry)
RELVO_RECORD(TSyllableEntry)
#undef RELVO_RECORD

std::string EncodeHeader(const TLexHeader& header, bool syllable) {
  // Count goes as 4 bytes at offset 0, then 8-byte fields at 4, 12 and 20; syllable headers add
  // one more at 28.
  std::string payload(syllable ? kSyllableHeaderSize : kLexHeaderSize, '\0');
  PutLittleEndian(payload, 0, 4, static_cast<std::uint32_t>(header.count));
  PutLittleEndian(payload, 4, 8, static_cast<std::uint64_t>(header.index_offset));
  PutLittleEndian(payload, 12, 8, static_cast<std::uint64_t>(header.index_length));
  PutLittleEndian(payload, 20, 8, static_cast<std::uint64_t>(header.record_offset));
  if (syllable)
    PutLittleEndian(payload, 28, 8, static_cast<std::uint64_t>(header.sound_area_offset));
  return payload;
}

TLexHeader DecodeHeader(std::string_view payload) {
  TLexHeader header;
  // A payload too short for the common header gives the default header.
  if (payload.size() < kLexHeaderSize) return header;
  header.count = static_cast<std::int32_t>(GetLittleEndian(payload, 0, 4));
  header.index_offset = static_cast<std::int64_t>(GetLittleEndian(payload, 4, 8));
  header.index_length = static_cast<std::int64_t>(GetLittleEndian(payload, 12, 4));
  header.record_offset = static_cast<std::int64_t>(GetLittleEndian(payload, 20, 8));
  // The sound-area field is read only when the payload is long enough for the syllable header.
  if (payload.size() >= kSyllableHeaderSize) {
    header.sound_area_offset = static_cast<std::int64_t>(GetLittleEndian(payload, 28, 8));
  }
  return header;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Each byte becomes exactly one UTF-16 unit, so positions match between the two strings.
  for (const char c : text) out += host::Windows1256ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  // The exact inverse of ToUtf16, without the folds of the edge converter.
  static const std::array<char, 0x10000> kByteOf = [] {
    // Built once. Code units that no byte decodes to stay '?'.
    std::array<char, 0x10000> table;
    table.fill('?');
    for (int b = 0; b < 256; ++b) {
      table[host::Windows1256ToUnicode(static_cast<unsigned char>(b))] = static_cast<char>(b);
    }
    return table;
  }();
  std::string out;
  out.reserve(text.size());
  for (const char16_t unit : text) out += kByteOf[unit];
  return out;
}

std::string EncodeIndex(const std::vector<std::string>& lines, bool wide) {
  std::string payload;
  for (const std::string& line : lines) {
    if (!wide) {
      // Every line, including the last, ends with CRLF.
      payload += line + "\r\n";
      continue;
    }
    // Wide lines are written low byte first, so "a" becomes 61 00 followed by 0D 00 0A 00 for the
    // CRLF.
    for (const char16_t unit : ToUtf16(line + "\r\n")) {
      payload += static_cast<char>(unit & 0xFF);
      payload += static_cast<char>(unit >> 8);
    }
  }
  return payload;
}

namespace {

// Splits at CR, LF, CRLF or NUL. Empty lines between terminators are kept, and text after the last
// terminator forms a final line, but a trailing terminator adds no empty line: "a\r\n\nb" gives
// "a", "" and "b".
template <class Text>
std::vector<Text> SplitLines(const Text& text) {
  std::vector<Text> lines;
  Text line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = text[i];
    if (c != '\r' && c != '\n' && c != 0) {
      line += c;
      continue;
    }
    // CRLF counts as one terminator, and a lone CR or LF also counts as one.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::vector<std::u16string> SplitWideIndex(std::string_view payload) {
  std::u16string text;
  text.reserve(payload.size() / 2);
  // Pairs bytes little-endian, and an odd last byte is dropped.
  for (std::size_t i = 0; i + 1 < payload.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(payload[i]) |
                                  (static_cast<unsigned char>(payload[i + 1]) << 8));
  }
  return SplitLines(text);
}

std::vector<std::string> SplitNarrowIndex(std::string_view payload) {
  // Copied into a std::string because SplitLines builds each line with += on the text type, which
  // string_view lacks.
  return SplitLines(std::string(payload));
}

}  // namespace relvo::lexicon
