/*
 * Turns the word records of one sentence into the units list that a voice's input builder reads.
 * BuildUnits walks the words in order. Each word first passes the symbol rules, then
 * AppendWordUnits picks one of three forms by speech flag: a whole-word recording, the syllables
 * SplitUnits cuts from the pronunciation, or the pronunciation as one unit. AppendMarkers then
 * adds the word's intonation, tag and pause markers. SplitUnits reads the prepared pronunciation
 * through Positions and checks every closing cluster against the syllable table of the lexicon
 * store.
 */
#include "speech/units.h"

#include <optional>

#include "lexicon/tags.h"
#include "pronunciation/syllables.h"
#include "speech/special_characters.h"

namespace relvo::speech {
namespace {

bool IsUnitVowel(char c) {
  return c == 'A' || c == 'E' || c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The prepared pronunciation read with 1-based positions; positions outside
// it read as no character.
class Positions {
 public:
  explicit Positions(std::string text) : text_(std::move(text)) {}
  int size() const { return static_cast<int>(text_.size()); }
  // Positions below 1 or past the end give nullopt, so callers may look two or three places past a
  // vowel without their own bounds checks.
  std::optional<char> At(int p) const {
    if (p < 1 || p > size()) return std::nullopt;
    return text_[p - 1];
  }
  bool VowelAt(int p) const { return At(p) && IsUnitVowel(*At(p)); }
  // Both ends are clamped to the text, and an empty string results when nothing is left: on "ba",
  // Range(0, 2) gives "ba" and Range(3, 4) gives an empty string.
  std::string Range(int from, int to) const {
    from = std::max(from, 1);
    to = std::min(to, size());
    return from > to ? std::string() : text_.substr(from - 1, to - from + 1);
  }

 private:
  std::string text_;
};

// A closing cluster is heard only when the syllable table lists it.
void AppendCandidate(const std::string& candidate, std::string_view separator, int speech_flag,
                     lexicon::LexiconStore& store, UnitList& units) {
  lexicon::TSyllableEntry entry;
  // A candidate absent from the syllable table adds no unit at all.
  if (!store.FindSyllable(candidate, entry)) return;
  if (entry.sound_offset != -1 || speech_flag >= 2) {
    units.push_back(candidate);
    return;
  }
  // The recorded voices split a cluster that has no recording of its own:
  // the opening syllable, then the closing consonants with the separator
  // between them (a single closing consonant stands alone).
  units.push_back(candidate.substr(0, 2));
  std::string rest(1, candidate[2]);
  if (candidate.size() > 3) rest += std::string(separator) + candidate.back();
  units.push_back(rest);
}

// Returns the word `step` places from i, or null when that falls outside the sentence.
const analysis::TWordInfo* Neighbour(const analysis::Sentence& words, std::size_t i, int step) {
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) + step;
  if (at < 0 || at >= static_cast<std::ptrdiff_t>(words.size())) return nullptr;
  return &words[static_cast<std::size_t>(at)];
}

// A point, comma or slash next to a number or a single letter is read.
bool SymbolIsRead(const analysis::Sentence& words, std::size_t i) {
  const std::string& word = words[i].Word;
  if (word != "," && word != "." && word != "/") return false;
  // The word before is checked first, then the word after; either one qualifying is enough, and a
  // missing neighbour is skipped.
  for (const int step : {-1, 1}) {
    const analysis::TWordInfo* next = Neighbour(words, i, step);
    if (next == nullptr) continue;
    if (analysis::Has(lexicon::PrintTags(next->Tags), "A1") || next->Word.size() == 1) return true;
  }
  return false;
}

void AppendWordUnits(const analysis::TWordInfo& word, const UnitSettings& settings,
                     lexicon::LexiconStore& store, const HasSound& has_sound, UnitList& units) {
  // Flags 0 and 1 use the whole-word recording when the word has no Kasreh and the store holds it,
  // otherwise the syllables; 2 and 3 always split; 4 passes the pronunciation as one unit, or
  // nothing when it is empty; any other flag adds nothing.
  switch (settings.speech_flag) {
    case 0:
    case 1:
      if (!word.Kasreh && has_sound && has_sound(word.Word)) {
        units.push_back(word.Word);
      } else {
        SplitUnits(word.Pron, settings.separator, settings.speech_flag, store, units);
      }
      break;
    case 2:
    case 3:
      SplitUnits(word.Pron, settings.separator, settings.speech_flag, store, units);
      break;
    case 4:
      if (!word.Pron.empty()) units.push_back(word.Pron);
      break;
    default:
      break;
  }
}

// Marker(kPauseMarker, "2") gives three kPauseMarker bytes followed by "2", the four-byte form
// StartsWithMarker expects.
std::string Marker(char byte, std::string_view what) {
  return std::string(3, byte) + std::string(what);
}

void AppendMarkers(const analysis::TWordInfo& word, int speech_flag, UnitList& units) {
  // Intonation 1 to 4 writes its marker, and from 2 on the word's printed tags follow; the pause
  // marker is written only for speech flag 2 and pauses of at most 3.
  if (word.Intonation >= 1 && word.Intonation <= 4) {
    units.push_back(Marker(kIntonationMarker, std::to_string(word.Intonation)));
    if (word.Intonation >= 2) units.push_back(Marker(kTagsMarker, lexicon::PrintTags(word.Tags)));
  }
  if (speech_flag == 2 && word.Pause <= 3) {
    units.push_back(Marker(kPauseMarker, std::to_string(word.Pause)));
  }
}

}  // namespace

// Empty entries, which close words, are not markers.
bool IsMarkerEntry(std::string_view entry) {
  return !entry.empty() &&
         (entry[0] == kPauseMarker || entry[0] == kIntonationMarker || entry[0] == kTagsMarker);
}

void SplitUnits(std::string_view pron, std::string_view separator, int speech_flag,
                lexicon::LexiconStore& store, UnitList& units) {
  // A pronunciation of only whitespace adds nothing.
  if (pron.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
  const Positions d(pronunciation::PrepareSyllables(pron, separator));
  const int n = d.size();
  // Each unit is anchored on a vowel at p: c is the character two places on (one when only one is
  // left) and `after` the one three places on. For the prepared text "baba" the vowel at 2 sees c
  // = 'a' and yields "ba", and the final vowel yields "ba" by the end rule. For "bast" the vowel
  // at 2 sees c = 't' and no `after`, so "bast" goes to AppendCandidate.
  for (int p = 1; p <= n; ++p) {
    if (!d.VowelAt(p)) continue;
    const bool v_start = d.VowelAt(p - 1);
    // A vowel at the end takes only the character before it.
    if (p == n) {
      units.push_back(d.Range(p - 1, p));
      continue;
    }
    const char c = p + 2 <= n ? *d.At(p + 2) : *d.At(p + 1);
    const std::optional<char> after = d.At(p + 3);
    // An open syllable: the vowel alone after another vowel, else with the consonant before it.
    if (IsUnitVowel(c)) {
      units.push_back(v_start ? d.Range(p, p) : d.Range(p - 1, p));
    } else if (after && IsUnitVowel(*after)) {
      units.push_back(d.VowelAt(p + 1) ? d.Range(p - 1, p) : d.Range(p - 1, p + 1));
    } else if (after) {
      AppendCandidate(d.Range(p - 1, p + 2), separator, speech_flag, store, units);
    } else {
      AppendCandidate(d.Range(v_start ? p : p - 1, p + 2), separator, speech_flag, store, units);
    }
  }
}

bool BuildUnits(analysis::Sentence& words, const UnitSettings& settings,
                lexicon::LexiconStore& store, const HasSound& has_sound,
                const std::function<bool()>& stop_requested, UnitList& units) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A stop request ends the walk early but still returns true with the units built so far.
    if (stop_requested && stop_requested()) break;
    analysis::TWordInfo& word = words[i];
    // A symbol code is its own pronunciation.
    if (IsHtsSymbolCode(word.Word)) word.Pron = word.Word;
    // With Read_Symbol 0, a word tagged SY outside a one-character text is silenced unless
    // SymbolIsRead allows it; a lone such word with nothing built yet drops the whole sentence.
    if (settings.read_symbol == 0 && analysis::Has(lexicon::PrintTags(word.Tags), "SY") &&
        !settings.single_char_text) {
      if (units.empty() && words.size() == 1) return false;
      if (!SymbolIsRead(words, i)) word.Pron.clear();
    }
    AppendWordUnits(word, settings, store, has_sound, units);
    AppendMarkers(word, settings.speech_flag, units);
    // Once the list holds anything, every later word closes with an empty entry, even one that
    // added nothing, so leading silent words leave no empty entries.
    if (!units.empty()) units.push_back({});
  }
  return true;
}

}  // namespace relvo::speech
