/*
 * Holds the dictionary as two parallel vectors, keys_ and lines_, kept at equal size and index.
 * Load fills them from the file, Find returns an index into them, and Entry turns the fields at
 * that index into an entry that AsWordEntry or AsVerbEntry cuts to record widths.
 */
#include "lexicon/user_dictionary.h"

#include <algorithm>
#include <fstream>

#include "host/collation.h"
#include "host/windows1256.h"
#include "lexicon/lexicon_key.h"
#include "pronunciation/letter_to_phoneme.h"

namespace relvo::lexicon {
namespace {

constexpr std::size_t kFieldCount = 4;

// Strips bytes up to and including the space from both ends, control characters among them; bytes
// of 0x80 and above stay because of the unsigned cast.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Keeps the first `length` bytes; shorter text comes back whole.
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

}  // namespace

std::vector<std::string> UserDictionary::SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t cut = line.find(';', start);
    // With no ';' left, cut is npos and substr clamps the count, so the rest of the line becomes
    // the last field: "a;b;" gives "a", "b" and an empty field, and an empty line gives one empty
    // field.
    fields.emplace_back(Trim(line.substr(start, cut - start)));
    if (cut == std::string_view::npos) return fields;
    start = cut + 1;
  }
}

void UserDictionary::Clear() {
  keys_.clear();
  lines_.clear();
}

void UserDictionary::Load(const std::filesystem::path& path) {
  Clear();
  std::ifstream in(path, std::ios::binary);
  for (std::string raw; std::getline(in, raw);) {
    std::vector<std::string> fields = SplitFields(UnifyLetters(host::Utf8OrWindows1256(raw)));
    // A line with more or fewer than four fields is skipped without any report.
    if (fields.size() != kFieldCount) continue;
    // lower_bound stops at the first key not below the new one, so inserting there puts it ahead
    // of any equal key read earlier; lines_ takes the same position to stay parallel.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), fields[0],
                                     [](const std::string& key, const std::string& word) {
                                       return host::CollateCompare(key, word) < 0;
                                     });
    const auto position = at - keys_.begin();
    keys_.insert(at, fields[0]);
    lines_.insert(lines_.begin() + position, std::move(fields));
  }
}

std::optional<int> UserDictionary::Find(std::string_view word) const {
  const SearchResult result = LowerBoundCollated(keys_, word);
  if (!result.found) return std::nullopt;
  return result.position;
}

TUserEntry UserDictionary::Entry(int position) const {
  // at throws std::out_of_range for a position outside the dictionary.
  const std::vector<std::string>& fields = lines_.at(position);
  TUserEntry entry;
  entry.word = Cut(fields[0], 50);
  entry.vowelled = Cut(fields[1], 100);
  entry.pron_form = Cut(fields[2], 100);
  entry.tags = ParseTags(fields[3] + "1");
  // Phonemes come from the pronunciation form, not the vowelled form, and are cut only after
  // conversion.
  entry.phonemes = Cut(pronunciation::VowelledToPhonemes(entry.pron_form), 100);
  return entry;
}

bool UserDictionary::IsVerb(const TUserEntry& entry) { return entry.tags == TagSet{TType::F1}; }

TWordEntry UserDictionary::AsWordEntry(const TUserEntry& entry) {
  TWordEntry word;
  word.own_number = -1;
  word.word = Cut(entry.word, 22);
  word.vowelled = Cut(entry.vowelled, 35);
  word.tags = entry.tags;
  word.pron = Cut(entry.phonemes, 22);
  return word;
}

TVerbEntry UserDictionary::AsVerbEntry(const TUserEntry& entry) {
  TVerbEntry verb;
  verb.own_number = -1;
  verb.form = Cut(entry.word, 20);
  verb.vowelled = Cut(entry.vowelled, 20);
  verb.pron = Cut(entry.phonemes, 20);
  verb.tags = entry.tags;
  return verb;
}

}  // namespace relvo::lexicon
