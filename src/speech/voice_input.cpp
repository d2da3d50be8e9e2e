/*
 * Converts one sentence's units list into the text each synthetic voice speaks. BuildDiphoneInput
 * and BuildEciInput read the list entry by entry, treating empty entries as word ends and marker
 * entries as pause and intonation cues, and look each sound unit up in the lexicon store.
 * BuildHtsInput joins the units and hands them to the label generator. Each builder clears the
 * list it was given. ReadSymbols and LatinEciText prepare a Latin sentence for the ECI voice.
 */
#include "speech/voice_input.h"

#include <algorithm>

#include "pronunciation/hts_labels.h"
#include "pronunciation/intonation_adjustment.h"
#include "speech/char_classes.h"
#include "speech/special_characters.h"

namespace relvo::speech {
namespace {

constexpr std::size_t kMaxUnitNames = 61;
constexpr std::string_view kGroupStart = "`[.1";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Resuming after the inserted text keeps a replacement that contains `from` from being replaced
  // again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

bool StartsWithMarker(std::string_view entry, char marker) {
  // Needs at least four bytes so the caller may read the class digit at entry[3].
  return entry.size() >= 4 && entry.substr(0, 3) == std::string(3, marker);
}

int DelayFor(char pause, const PauseDelays& delays) {
  // Any class other than '1' or '2' gets Delay3; the caller passes only '1' to '3'.
  return pause == '1' ? delays.delay1 : pause == '2' ? delays.delay2 : delays.delay3;
}

std::string NameSymbols(std::string text) {
  // None of the replacement words contains one of the four symbols, so the order of the passes
  // does not matter.
  ReplaceAll(text, "-", " dash ");
  ReplaceAll(text, ".", " dot ");
  ReplaceAll(text, ":", " kolon ");
  ReplaceAll(text, "!", " exclaime ");
  return text;
}

}  // namespace

std::string BuildDiphoneInput(UnitList& units, const PauseDelays& delays,
                              lexicon::LexiconStore& store) {
  std::string sentence;
  std::string word;
  std::vector<std::string> names;
  // `word` gathers the lines of the current word and `names` its sound units (at most
  // kMaxUnitNames) for the intonation adjustment; an empty entry ends the word.
  for (const std::string& entry : units) {
    // A pause marker of class 1 to 3 appends a "_" line with its delay in milliseconds: class 2
    // with Delay2 = 150 gives "_ 150 500 500".
    if (StartsWithMarker(entry, kPauseMarker) && entry[3] >= '1' && entry[3] <= '3') {
      const int delay = DelayFor(entry[3], delays);
      // Class 1 without a delay is no pause at all; 2 and 3 always write one.
      if (entry[3] != '1' || delay != 0) word += "_ " + std::to_string(delay) + " 500 500\r\n";
      names.clear();  // like every marker
    } else if (StartsWithMarker(entry, kIntonationMarker) && entry[3] >= '2' && entry[3] <= '4') {
      // Intonation 2 to 4 reshapes the lines gathered so far for the word, using the unit names
      // collected.
      pronunciation::AdjustIntonation(word, names, entry[3] - '0');
    } else if (IsMarkerEntry(entry)) {
      names.clear();
    } else if (!entry.empty()) {
      // Each unit contributes its .pho lines from the syllable table.
      word += store.GetSyllablePho(entry);
      if (names.size() < kMaxUnitNames) names.push_back(entry);
    } else {
      sentence += word + "\r\n";
      word.clear();
    }
  }
  units.clear();
  // The fixed trailer follows the last word; entries after the last empty entry are never written.
  return sentence + "\r\n? 0\r\n;TAG 170\r\n? 0\r\n";
}

std::string BuildEciInput(UnitList& units, std::string_view annotation_prefix,
                          lexicon::LexiconStore& store) {
  // Only the first group carries the voice's rate and voice annotations.
  std::string group = std::string(annotation_prefix) + std::string(kGroupStart);
  std::string text;
  for (const std::string& entry : units) {
    // Each unit adds its label followed by ".0"; markers and units without a label add nothing.
    if (!entry.empty()) {
      const std::string label =
          IsMarkerEntry(entry) ? std::string() : store.GetSyllableLabel(entry);
      if (!label.empty()) group += label + ".0";
      continue;
    }
    // At a word end a group holding labels is closed: its last ".0" is cut and "] " appended, so
    // kGroupStart with label "ba" becomes "`[.1ba] ". A bare group start is skipped.
    if (group.size() > 4 && group != kGroupStart) {
      group.resize(group.size() - 2);
      text += group + "] ";
    }
    group = kGroupStart;
  }
  // Removes the first bare group, if one was written.
  if (const std::size_t empty = text.find("`[.1]"); empty != std::string::npos) {
    text.erase(empty, 5);
  }
  units.clear();
  return text;
}

std::string BuildHtsInput(UnitList& units, const analysis::Sentence& words,
                          std::string_view symbol_chars, lexicon::LexiconStore& store) {
  std::string joined;
  for (const std::string& entry : units) {
    // Markers and word ends are dropped; the remaining units are joined with spaces.
    if (entry.empty() || entry.find_first_of("\x01\x02\x03") != std::string::npos) continue;
    joined += entry + " ";
  }
  units.clear();
  std::string phonemes = pronunciation::MergeGlottalVowels(Trim(joined));
  const std::string zwnj(1, '\x9D');
  // A sentence whose only unit was the zwnj byte followed by the \x15 byte is read as " kAmA ",
  // the text LatinEciText also writes for that byte.
  if (joined == zwnj + "\x15 " && phonemes == zwnj) phonemes = " kAmA ";
  // When only zwnj remains and the last word is a symbol code, its second byte less 21 picks a
  // character of symbol_chars, and that character's dictionary pronunciation is read. A byte below
  // 21 wraps to a huge index and, like any index past the end or an unknown character, leaves
  // nothing to say.
  if (phonemes == zwnj && !words.empty() && IsHtsSymbolCode(words.back().Word)) {
    const std::size_t k = static_cast<unsigned char>(words.back().Word[1]) - 21;
    lexicon::TWordEntry entry;
    phonemes = k < symbol_chars.size() && store.FindWord(symbol_chars.substr(k, 1), entry)
                   ? entry.pron
                   : std::string();
  }
  return phonemes.empty() ? std::string() : pronunciation::GenerateLabels(phonemes, symbol_chars);
}

std::string ReadSymbols(std::string_view sentence, int read_symbol) {
  std::string text(sentence);
  // Read_Symbol 1, or 0 with a one-byte text, names every symbol; any other nonzero value leaves
  // the text as is.
  if (read_symbol == 1 || (read_symbol == 0 && text.size() == 1)) return NameSymbols(text);
  if (read_symbol != 0) return text;
  const bool only_symbols = std::all_of(text.begin(), text.end(), [](char c) {
    return c == '-' || c == '.' || c == ':' || c == '!' || c == kLatinMarker;
  });
  // With Read_Symbol 0, a text made only of the four symbols and Latin markers is reduced to its
  // first symbol, skipping one leading marker: "..." gives " dot ".
  if (!only_symbols || text.empty()) return text;
  const std::size_t first = text[0] == kLatinMarker && text.size() > 1 ? 1 : 0;
  return NameSymbols(text.substr(first, 1));
}

std::string LatinEciText(std::string_view sentence, int read_symbol) {
  std::string text(sentence);
  // The two control bytes are spelled out before the symbols are read, and the Latin markers are
  // removed last so ReadSymbols still sees them.
  ReplaceAll(text, "\x15", " kAmA ");
  ReplaceAll(text, "\x16", " question ");
  text = ReadSymbols(text, read_symbol);
  std::erase(text, kLatinMarker);
  return " `v1 " + text;
}

}  // namespace relvo::speech
