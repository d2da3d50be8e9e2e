/*
 * Turns one UTF-8 cell of a source table into the text a record field stores, choosing the
 * conversion by CellKind. Each converter reports its problems through site.Fault and returns
 * nothing on failure, so one bad cell can yield several messages. Word texts are converted to
 * Windows-1256, while pronunciations and numbers are checked but kept as written. Tag and feature
 * cells are only validated. A recording cell names a file next to the source file, and that file's
 * bytes are returned.
 */
#include "lexicon/source_cells.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "host/windows1256.h"
#include "lexicon/lexicon_key.h"
#include "lexicon/tags.h"

namespace relvo::lexicon {
namespace {

constexpr std::string_view kPhonemeAlphabet = "AaeouiwvybptjChxdrZSqfkglmnsz";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The whole UTF-8 character that starts at `position`.
std::string_view CharacterAt(std::string_view utf8, std::size_t position) {
  // Starts one byte past `position` and takes the UTF-8 continuation bytes after it, so a
  // multi-byte letter found at a bad position is quoted whole.
  std::size_t end = position + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return utf8.substr(position, end - position);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty text gives no pieces, while "a|" gives "a" and an empty piece, and "a||b" gives three
  // pieces.
  if (text.empty()) return pieces;
  while (true) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

bool FitsField(std::string_view what, std::string_view stored, std::size_t capacity,
               const CellSite& site) {
  // A capacity of 0 sets no limit; the length compared is that of the text as it will be stored.
  if (capacity == 0 || stored.size() <= capacity) return true;
  site.Fault(std::string(what) + " has " + std::to_string(stored.size()) +
             " letters; the record holds " + std::to_string(capacity));
  return false;
}

bool IsDigits(std::string_view text, std::size_t max_digits) {
  return !text.empty() && text.size() <= max_digits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsInteger(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  // At most 9 digits after an optional '-', so every accepted value fits a 32-bit int.
  return IsDigits(text, 9);
}

std::optional<std::string> ConvertText(CellKind kind, std::string_view column, std::size_t capacity,
                                       std::string_view utf8, const CellSite& site) {
  std::string text;
  try {
    text = host::Utf8ToWindows1256(utf8);
  } catch (const host::EncodingError& e) {
    site.Fault(std::string(column) + ": " + e.what());
    return std::nullopt;
  }
  // An index line cannot hold a line break, and no field has a use for one.
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < ' '; })) {
    site.Fault(std::string(column) + " has a control character");
    return std::nullopt;
  }
  // Letters are unified before the capacity check, so the limit applies to the unified text.
  if (kind == CellKind::kWord) text = UnifyLetters(text);
  if (!FitsField(column, text, capacity, site)) return std::nullopt;
  return text;
}

std::optional<std::string> ConvertWordList(std::string_view column, std::size_t capacity,
                                           std::string_view utf8, const CellSite& site) {
  std::string joined;
  bool good = true;
  int number = 0;
  for (const std::string_view piece : Split(utf8, '|')) {
    const std::string what = std::string(column) + " word " + std::to_string(++number);
    // Empty pieces and bad words are reported and the loop goes on, so every faulty word of the
    // list is named before the cell fails. An empty cell has no pieces and converts to an empty
    // list.
    if (piece.empty()) {
      site.Fault(what + " is empty");
      good = false;
      continue;
    }
    // Each word gets the full capacity on its own, so the joined text can be longer.
    const auto word = ConvertText(CellKind::kWord, what, capacity, piece, site);
    good = good && word.has_value();
    if (word) joined += (joined.empty() ? "" : "|") + *word;
  }
  if (!good) return std::nullopt;
  return joined;
}

std::optional<std::string> ConvertPron(CellKind kind, std::string_view column, std::size_t capacity,
                                       std::string_view text, const CellSite& site) {
  // Only pronunciations of several words may contain a space. The text is not re-encoded, so any
  // non-ASCII byte is outside the alphabet.
  const std::string allowed =
      std::string(kPhonemeAlphabet) + (kind == CellKind::kPronWords ? " " : "");
  const std::size_t bad = text.find_first_not_of(allowed);
  if (bad != std::string_view::npos) {
    site.Fault(std::string(column) + " " + Quoted(text) + " has " + Quoted(CharacterAt(text, bad)) +
               ", which is outside the phoneme alphabet");
    return std::nullopt;
  }
  if (!FitsField(column, text, capacity, site)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> ConvertNames(CellKind kind, std::string_view column,
                                        std::string_view utf8, const CellSite& site) {
  std::vector<std::string> unknown;
  if (kind == CellKind::kTags) {
    ParseTags(utf8, unknown);
  } else {
    ParseFeatures(utf8, unknown);
  }
  const char* what = kind == CellKind::kTags ? "tag" : "feature";
  for (const std::string& name : unknown) {
    site.Fault(std::string(column) + ": " + Quoted(name) + " is not a " + what);
  }
  if (!unknown.empty()) return std::nullopt;
  // The cell is kept as written; the parsed set serves only to find unknown names, each of which
  // is reported.
  return std::string(utf8);
}

// What a number cell must hold; nothing when `text` holds it.
std::optional<std::string_view> NumberExpected(CellKind kind, std::string_view text) {
  if (kind == CellKind::kFlag) {
    return text == "0" || text == "1" ? std::nullopt : std::optional("1 or 0");
  }
  if (kind == CellKind::kCount) {
    // At most 18 digits keeps every count below 10^18, within the signed 64-bit range.
    return IsDigits(text, 18) ? std::nullopt : std::optional("a whole number");
  }
  // An empty cell has no pieces and so passes as a list of integers, while an empty piece, as in
  // "1,,2", fails IsDigits.
  const std::vector<std::string_view> pieces = Split(text, ',');
  return std::all_of(pieces.begin(), pieces.end(), IsInteger)
             ? std::nullopt
             : std::optional("integers separated by \",\"");
}

std::optional<std::string> ConvertNumbers(CellKind kind, std::string_view column,
                                          std::size_t capacity, std::string_view text,
                                          const CellSite& site) {
  if (const auto expected = NumberExpected(kind, text)) {
    site.Fault(std::string(column) + " is " + Quoted(text) + "; it must be " +
               std::string(*expected));
    return std::nullopt;
  }
  if (!FitsField(column, text, capacity, site)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> ReadRecording(std::string_view column, std::string_view utf8,
                                         const CellSite& site) {
  // An empty cell means no recording and succeeds with no bytes.
  if (utf8.empty()) return std::string();
  std::ifstream in(site.file.parent_path() / std::string(utf8), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) {
    // An opened but empty file and an unreadable one both leave `bytes` empty; is_open tells the
    // two messages apart.
    site.Fault(std::string(column) + " " + Quoted(utf8) +
               (in.is_open() ? " is empty" : " cannot be read"));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> ConvertCell(CellKind kind, std::string_view column, std::size_t capacity,
                                       std::string_view utf8, const CellSite& site) {
  switch (kind) {
    case CellKind::kWord:
    case CellKind::kText:
      return ConvertText(kind, column, capacity, utf8, site);
    case CellKind::kWordList:
      return ConvertWordList(column, capacity, utf8, site);
    case CellKind::kPron:
    case CellKind::kPronWords:
      return ConvertPron(kind, column, capacity, utf8, site);
    case CellKind::kTags:
    case CellKind::kFeatures:
      return ConvertNames(kind, column, utf8, site);
    case CellKind::kFlag:
    case CellKind::kCount:
    case CellKind::kIntegers:
      return ConvertNumbers(kind, column, capacity, utf8, site);
    case CellKind::kRecording:
      return ReadRecording(column, utf8, site);
  }
  // Reached only for a kind value outside the enumerators.
  return std::nullopt;
}

bool CheckMadePron(CellKind kind, std::string_view column, std::size_t capacity,
                   std::string_view phonemes, const CellSite& site) {
  // Checks the phonemes produced from the vowelled form against the same alphabet and capacity,
  // and names the column so the fault points at the derived text.
  return ConvertPron(kind, std::string(column) + " made from the vowelled form", capacity, phonemes,
                     site)
      .has_value();
}

std::vector<std::string> SplitWordList(std::string_view stored) {
  std::vector<std::string> words;
  // Undoes the "|" joining of ConvertWordList; an empty stored text gives no words.
  for (const std::string_view word : Split(stored, '|')) words.emplace_back(word);
  return words;
}

}  // namespace relvo::lexicon
