/*
 * Turns phoneme text into HTS full-context label lines. GenerateLabels decodes the control
 * markers, splits the text into words at spaces and markers, syllabifies each word and walks the
 * syllables to fill one SyllableContext per syllable. LabelWriter then writes an opening silence
 * line, one line per phone that points into those contexts, and three closing silence lines.
 * Marker positions are measured in the same decoded text, and their blocks are spliced in only
 * after every label line has been written.
 */
#include "pronunciation/hts_labels.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <sstream>

#include "pronunciation/letters.h"

namespace relvo::pronunciation {
namespace {

// A glottal stop merges with the plain vowel into the merged vowel at the
// same position.
constexpr std::string_view kPlainVowels = "Aaeiou";
// Each merged symbol sits at the index of its plain vowel, so "wa" becomes "H" through that shared
// index; the two sets share no character, so IsMergedVowel and IsPlainVowel never both hold.
constexpr std::string_view kMergedVowels = "WHEIOU";

// A ZWNJ followed by one of these bytes stands for a symbol character: 20 for
// none, 20 + k for the k-th.
constexpr unsigned char kNoSymbolCode = 20;
// Only codes 20 through 30 are decoded; since 20 means none, at most ten marker characters can be
// reached this way.
constexpr unsigned char kLastSymbolCode = 30;

// Lines holding a marker's character where the marker stood.
constexpr int kLinesPerMarker = 3;

bool IsMergedVowel(char c) { return kMergedVowels.find(c) != std::string_view::npos; }
bool IsPlainVowel(char c) { return kPlainVowels.find(c) != std::string_view::npos; }
// A nucleus is any plain or merged vowel; every other symbol can only be onset or coda.
bool IsNucleus(char c) { return IsMergedVowel(c) || IsPlainVowel(c); }
bool IsMarker(char c, std::string_view markers) {
  return markers.find(c) != std::string_view::npos;
}

// Symbols whose label name differs from the symbol itself.
constexpr struct {
  char symbol;
  std::string_view name;
} kPhoneNames[] = {
    {'A', "@"},  {'W', "@h"}, {'E', "eh"}, {'H', "ah"}, {'I', "ih"}, {'O', "oh"}, {'U', "uh"},
    {'S', "sh"}, {'Z', "zh"}, {'C', "ch"}, {'j', "jh"}, {'h', "hh"}, {'q', "dh"}, {'x', "th"},
};

// This is a linear search of the table, and a symbol that is not listed is named by itself: 'S'
// gives "sh" and 'b' gives "b".
std::string PhoneName(char phone) {
  for (const auto& entry : kPhoneNames) {
    if (entry.symbol == phone) return std::string(entry.name);
  }
  return std::string(1, phone);
}

// Control markers become the symbol characters they stand for; then every
// other control character goes.
std::string DecodeControls(std::string_view text, std::string_view markers) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kZwnj) {
      decoded += text[i];
      continue;
    }
    const std::optional<char> next = CharAt(text, i + 1);
    // A ZWNJ at the very end of the text is dropped.
    if (!next) continue;
    const auto code = static_cast<unsigned char>(*next);
    // A ZWNJ before any other byte is dropped, but that byte stays, since i is not advanced past
    // it.
    if (code < kNoSymbolCode || code > kLastSymbolCode) continue;
    ++i;
    // For example, byte 22 gives symbol 2, the second marker; code 20 gives 0 and adds nothing, as
    // does a code past the number of markers.
    const std::size_t symbol = code - kNoSymbolCode;  // from 1
    if (symbol >= 1 && symbol <= markers.size()) decoded += markers[symbol - 1];
  }
  // This runs after decoding, so the code bytes that selected a marker are already consumed; any
  // other byte below 32 is removed here.
  std::erase_if(decoded, [](char c) { return static_cast<unsigned char>(c) < 32; });
  // Written as "HA", the text would split into two syllables, "H" and "A"; as "hA" it is one
  // syllable with h as onset.
  if (decoded == "HA") decoded = "hA";
  return decoded;
}

struct MarkerPlace {
  char symbol;
  std::size_t position;  // from 1, in the text without its spaces
};

// With marker '!', "ab c!" counts a, b, c and ! as 1 to 4 and gives {'!', 4}. Markers count toward
// the positions, and InsertMarkerLines relies on that.
std::vector<MarkerPlace> FindMarkers(std::string_view text, std::string_view markers) {
  std::vector<MarkerPlace> places;
  std::size_t position = 0;
  for (char c : text) {
    if (c == ' ') continue;
    ++position;
    if (IsMarker(c, markers)) places.push_back({c, position});
  }
  return places;
}

// A marker is punctuation between words, so it separates them as a space does.
std::vector<std::string> SplitWords(std::string_view text, std::string_view markers) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || IsMarker(c, markers)) {
      if (!word.empty()) words.push_back(std::move(word));
      // The clear is needed because a moved-from string is valid but its contents are unspecified.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Where the syllable of the nucleus at `p` begins. A vowel after another
// vowel has no consonant to take as onset and begins its own syllable.
std::size_t SyllableStart(std::string_view word, std::size_t p) {
  // For example, the nucleus A at index 4 of "bardAr" starts at 3 and takes d as its onset.
  if (IsMergedVowel(word[p]) || p == 0 || IsNucleus(word[p - 1])) return p;
  return p - 1;
}

// A word without a vowel has no syllables, but it still takes a word index and counts toward the
// word totals.
struct Word {
  std::string_view word_class;
  std::vector<std::string> syllables;
};

// What the labels of one syllable's phones say about it.
struct SyllableContext {
  std::string phones;
  int utterance_index = 0;  // from 1
  int word_index = 0;       // from 1
  int index_in_word = 0;    // from 1
  int word_syllables = 0;
  int previous_word_syllables = 0;
  int next_word_syllables = 0;
  bool is_final = false;  // the last syllable of its word, the stress mark
  bool previous_final = false;
  bool next_final = false;
  int previous_length = 0;
  int next_length = 0;
  // Each word with syllables has exactly one final, so this is also the number of earlier words
  // that have syllables.
  int finals_before = 0;
  // The count of syllables back to the most recent final syllable.
  int distance_back = 0;
  int distance_forward = 0;
  std::string_view previous_class;
  std::string_view word_class;
  std::string_view next_class;
};

struct Utterance {
  std::vector<Word> words;
  std::vector<SyllableContext> syllables;
  // Only words that yield a syllable are counted here; the word totals in the labels use
  // words.size(), which includes vowel-less words.
  int words_with_syllables = 0;
};

int SyllableCount(const std::vector<Word>& words, std::size_t w) {
  // An index past the end gives 0, so the last word's next-word count needs no check.
  return w < words.size() ? static_cast<int>(words[w].syllables.size()) : 0;
}

// Walks the syllables in order, carrying what each label needs to know of
// the syllables before it.
std::vector<SyllableContext> DescribeSyllables(const std::vector<Word>& words) {
  std::vector<SyllableContext> described;
  int finals = 0;
  int last_final = 0;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const int n = SyllableCount(words, w);
    for (int i = 1; i <= n; ++i) {
      SyllableContext s;
      s.phones = words[w].syllables[i - 1];
      s.utterance_index = static_cast<int>(described.size()) + 1;
      s.word_index = static_cast<int>(w) + 1;
      s.index_in_word = i;
      s.word_syllables = n;
      s.previous_word_syllables = w > 0 ? SyllableCount(words, w - 1) : 0;
      s.next_word_syllables = SyllableCount(words, w + 1);
      s.is_final = i == n;
      if (!described.empty()) {
        s.previous_final = described.back().is_final;
        s.previous_length = static_cast<int>(described.back().phones.size());
        // A syllable's next_length can only be filled once the syllable after it exists, so the
        // utterance's last syllable keeps 0.
        described.back().next_length = static_cast<int>(s.phones.size());
      }
      // In a three-syllable word, syllable 2 has next_final because syllable 3 ends the word; a
      // final syllable has it only when the next word is one syllable long.
      s.next_final = i + 1 == n || (s.is_final && s.next_word_syllables == 1);
      s.finals_before = finals;
      // After a final at utterance index 3, a non-final syllable at index 5 gets 2.
      s.distance_back = s.is_final || finals == 0 ? 0 : s.utterance_index - last_final;
      // A final syllable gives the next word's syllable count; a non-final one counts through its
      // own word's end, so syllable 1 of 3 gives 3.
      s.distance_forward = s.is_final ? s.next_word_syllables : n - i + 1;
      // The first word reads its missing predecessor as "content", and the last word's next class
      // is empty.
      s.previous_class = w > 0 ? words[w - 1].word_class : "content";
      s.word_class = words[w].word_class;
      s.next_class = w + 1 < words.size() ? words[w + 1].word_class : "";
      if (s.is_final) {
        ++finals;
        last_final = s.utterance_index;
      }
      described.push_back(std::move(s));
    }
  }
  return described;
}

Utterance DescribeUtterance(std::string_view text, std::string_view markers) {
  Utterance utterance;
  for (const std::string& word : SplitWords(text, markers)) {
    utterance.words.push_back({LabelWordClass(word), SyllabifyWord(word)});
    if (!utterance.words.back().syllables.empty()) ++utterance.words_with_syllables;
  }
  utterance.syllables = DescribeSyllables(utterance.words);
  return utterance;
}

struct PhoneRecord {
  // This points into Utterance::syllables, which must not change while records exist; LabelWriter
  // keeps the utterance by reference, so the utterance must outlive the writer.
  const SyllableContext* syllable;
  int position;  // from 1 within the syllable

  char Phone() const { return syllable->phones[position - 1]; }
};

class LabelWriter {
 public:
  explicit LabelWriter(const Utterance& utterance)
      : utterance_(utterance),
        total_syllables_(static_cast<int>(utterance.syllables.size())),
        total_words_(static_cast<int>(utterance.words.size())) {
    for (const SyllableContext& s : utterance.syllables) {
      // There is one record per phone, in utterance order, so record r is the r-th phone of the
      // utterance.
      for (int k = 1; k <= static_cast<int>(s.phones.size()); ++k) records_.push_back({&s, k});
    }
  }

  bool HasPhones() const { return !records_.empty(); }

  // Call this only when HasPhones() is true, because the opening and closing lines read front()
  // and back() of the syllables and words.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = {OpeningLine()};
    for (std::size_t r = 0; r < records_.size(); ++r) lines.push_back(PhoneLine(r));
    const std::string tail = ClosingTail();
    const auto last = static_cast<long>(records_.size()) - 1;
    // With phones b, a and r, last is 2, and the three closing lines begin "a^r-pau", "r^pau-pau"
    // and "pau^pau-x".
    lines.push_back(Name(last - 1) + "^" + Name(last) + "-pau+x=x@x_x/A:0_0_" + tail);
    lines.push_back(Name(last) + "^pau-pau+x=x@x_x/A:0_0_" + tail);
    lines.push_back("pau^pau-x+x=x@x_x/A:0_0_" + tail);
    return lines;
  }

 private:
  // Silence just outside the phones, nothing further out.
  std::string Name(long r) const {
    const auto count = static_cast<long>(records_.size());
    if (r == -1 || r == count) return "pau";
    // With three phones, -1 and 3 give "pau", and -2 and 4 give "x".
    if (r < -1 || r > count) return "x";
    return PhoneName(records_[r].Phone());
  }

  std::string OpeningLine() const {
    std::ostringstream line;
    // With a single phone, Name(1) is already "pau".
    line << "x^x-pau+" << Name(0) << "=" << Name(1)
         << "@x_x/A:0_0_0/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+"
         << utterance_.syllables.front().phones.size() << "/D:0_0/E:x+x@x+x&x+x#x+x/F:content_"
         << utterance_.words.front().syllables.size() << "/G:0_0/H:x=x@1=1|0/I:" << total_syllables_
         << "=" << total_words_ << Totals();
    return line.str();
  }

  // The closing lines after their phone names and "/A:0_0_".
  std::string ClosingTail() const {
    std::ostringstream tail;
    tail << utterance_.syllables.back().phones.size()
         << "/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:0+0+0/D:content_"
         << utterance_.words.back().syllables.size()
         << "/E:x+x@x+x&x+x#x+x/F:0_0/G:" << total_syllables_ << "_" << total_words_
         << "/H:x=x@1=1|0/I:0=0" << Totals();
    return tail.str();
  }

  std::string Totals() const {
    return "/J:" + std::to_string(total_syllables_) + "+" + std::to_string(total_words_) + "-1";
  }

  std::string PhoneLine(std::size_t r) const {
    const PhoneRecord& record = records_[r];
    const SyllableContext& s = *record.syllable;
    const int m = static_cast<int>(s.phones.size());
    const int k = record.position;
    const int n = s.word_syllables;
    const int i = s.index_in_word;
    const int u = s.utterance_index;
    const int w = s.word_index;
    const int f = s.is_final ? 1 : 0;
    const auto at = static_cast<long>(r);
    std::ostringstream line;
    // "@k_m-k+1" gives the phone's place counted from each end of its syllable, so the a of "bar"
    // is "@2_2". After "$", the second number counts the finals still to come.
    line << Name(at - 2) << "^" << Name(at - 1) << "-" << Name(at) << "+" << Name(at + 1) << "="
         << Name(at + 2) << "@" << k << "_" << m - k + 1 << "/A:0_" << s.previous_final << "_"
         << s.previous_length << "/B:0-" << f << "-" << m << "@" << i << "-" << n - i + 1 << "&"
         << u << "-" << total_syllables_ - u + 1 << "#1-1$" << s.finals_before << "-"
         << utterance_.words_with_syllables - s.finals_before - f << "!0-0;" << s.distance_back
         << "-" << s.distance_forward << "|" << VowelName(s) << "/C:0+" << s.next_final << "+"
         << s.next_length;
    // The first word writes "0_0" instead of the "content" default held in previous_class.
    if (w == 1) {
      line << "/D:0_0";
    } else {
      line << "/D:" << s.previous_class << "_" << s.previous_word_syllables;
    }
    line << "/E:" << s.word_class << "+" << n << "@" << w << "+" << total_words_ - w + 1 << "&" << w
         << "+" << total_words_ - w << "#" << WordPlace(w);
    // The test is against all words, including vowel-less ones, so a trailing vowel-less word
    // keeps this branch from firing.
    if (w == total_words_) {
      line << "/F:0_0";
    } else {
      line << "/F:" << s.next_class << "_" << s.next_word_syllables;
    }
    line << "/G:0_0/H:" << total_syllables_ << "=" << total_words_ << "@1=1|NONE/I:0=0" << Totals();
    return line.str();
  }

  std::string_view WordPlace(int w) const {
    // In a one-word utterance this first test wins, giving "0+1".
    if (w == 1) return "0+1";
    return w == total_words_ ? "1+0" : "1+1";
  }

  // Every syllable holds its nucleus.
  static std::string VowelName(const SyllableContext& s) {
    // The first nucleus in the syllable is named, so a merged W gives "@h".
    return PhoneName(*std::find_if(s.phones.begin(), s.phones.end(), IsNucleus));
  }

  const Utterance& utterance_;
  const int total_syllables_;
  const int total_words_;
  std::vector<PhoneRecord> records_;
};

// Each marker's block goes where its character stood among the phones,
// counting the blocks already placed; the block of a marker whose place lies
// past the lines goes at the end.
void InsertMarkerLines(const std::vector<MarkerPlace>& places, std::vector<std::string>& lines) {
  if (places.empty()) return;
  // The repeated first marker is appended before any block is placed, so a block whose place is
  // clamped to the end goes after it.
  lines.emplace_back(1, places.front().symbol);
  for (std::size_t l = 0; l < places.size(); ++l) {
    // Each earlier block added three lines for a character that took one position, hence 2 * l. In
    // "ab!cd?", ! at 3 goes after the opening line, a and b, and ? at 6 + 2 = 8 goes right after
    // d.
    const std::size_t at = std::min(places[l].position + 2 * l, lines.size());
    lines.insert(lines.begin() + static_cast<long>(at), kLinesPerMarker,
                 std::string(1, places[l].symbol));
  }
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // CR LF goes only between lines, with none after the last.
    if (i > 0) joined += "\r\n";
    joined += lines[i];
  }
  return joined;
}

}  // namespace

std::string MergeGlottalVowels(std::string_view phonemes) {
  std::string merged;
  for (std::size_t i = 0; i < phonemes.size(); ++i) {
    const char c = phonemes[i];
    const std::optional<char> next = CharAt(phonemes, i + 1);
    const std::size_t vowel = next ? kPlainVowels.find(*next) : std::string_view::npos;
    // "wab" gives "Hb" and "wAb" gives "Wb"; a w before anything else, including E, stays w.
    if (c == 'w' && vowel != std::string_view::npos) {
      merged += kMergedVowels[vowel];
      // This skips the vowel that was just merged.
      ++i;
    } else if (c == 'E') {
      merged += 'e';
    } else if (c == 'T') {
      merged += 't';
    } else {
      merged += c;
    }
  }
  return merged;
}

std::vector<std::string> SyllabifyWord(std::string_view word) {
  std::vector<std::size_t> nuclei;
  for (std::size_t p = 0; p < word.size(); ++p) {
    if (IsNucleus(word[p])) nuclei.push_back(p);
  }
  if (nuclei.empty()) return {};
  // A single nucleus keeps the whole word, with all consonants on both sides.
  if (nuclei.size() == 1) return {std::string(word)};
  std::vector<std::string> syllables;
  for (std::size_t j = 0; j < nuclei.size(); ++j) {
    // "bardAr" has nuclei at 1 and 4; the first syllable runs from 0 up to the second's start, 3,
    // giving "bar" and "dAr".
    const std::size_t start = SyllableStart(word, nuclei[j]);
    const std::size_t end =
        j + 1 < nuclei.size() ? SyllableStart(word, nuclei[j + 1]) : word.size();
    syllables.emplace_back(word.substr(start, end - start));
  }
  return syllables;
}

std::string_view LabelWordClass(std::string_view word) {
  constexpr std::string_view kPrepositions[] = {"bA", "be", "dar", "Hz", "barAye", "bar", "rA"};
  constexpr std::string_view kConjunctions[] = {"ke", "ham", "va", "tA", "in", "agar"};
  // Only exact whole-word matches are found; any other word is "content".
  if (std::ranges::find(kPrepositions, word) != std::end(kPrepositions)) return "in";
  if (std::ranges::find(kConjunctions, word) != std::end(kConjunctions)) return "cc";
  return "content";
}

std::string GenerateLabels(std::string_view phonemes, std::string_view markers) {
  const std::string text = DecodeControls(phonemes, markers);
  const Utterance utterance = DescribeUtterance(text, markers);
  const LabelWriter writer(utterance);
  // The result is empty when no word has a vowel, because Lines() needs at least one phone.
  if (!writer.HasPhones()) return "";
  std::vector<std::string> lines = writer.Lines();
  // The markers are found in the same decoded text the labels came from, so their positions line
  // up with the phone lines.
  InsertMarkerLines(FindMarkers(text, markers), lines);
  return JoinLines(lines);
}

}  // namespace relvo::pronunciation
