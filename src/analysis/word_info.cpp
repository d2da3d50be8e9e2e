/*
 * Record helpers: the cleared record used for any position past either end, bounds-checked access
 * that returns it, substring tests on printed tag text, and joining of a sentence's texts.
 */
#include "analysis/word_info.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace relvo::analysis {
namespace {

// The last digit of a verb-form tag for each k of the digit test.
constexpr std::array<std::string_view, 4> kVerbFormDigits = {"12468", "3579", "579", "468"};

// Tag-text pieces of the classes that stop an Ezafe on the word before.
constexpr std::array<std::string_view, 6> kEzafeBlockers = {"H", "SY", "TF", "AL", "A1", "D1"};

}  // namespace

TWordInfo ClearedWordInfo() {
  TWordInfo word;
  word.Entries.resize(1);
  return word;
}

TWordInfo WordAt(const Sentence& sentence, int index) {
  bool inside = false;
  return WordAt(sentence, index, inside);
}

TWordInfo WordAt(const Sentence& sentence, int index, bool& inside) {
  inside = index >= 0 && static_cast<std::size_t>(index) < sentence.size();
  // A negative or too-large index both yield the cleared record. Either way the result is a copy,
  // so edits to it never reach the sentence.
  return inside ? sentence[static_cast<std::size_t>(index)] : ClearedWordInfo();
}

bool Has(std::string_view tag_text, std::string_view t) {
  return tag_text.find(t) != std::string_view::npos;
}

bool VerbFormDigit(std::string_view tag_text, int k) {
  if (k < 1 || k > static_cast<int>(kVerbFormDigits.size()) || !Has(tag_text, "F")) return false;
  const std::size_t last_comma = tag_text.rfind(',');
  // Fails when there is no comma, or when the comma is first with nothing before it. For text
  // ending in "F7," the character before the last comma is "7": k 3 gives true and k 4 gives
  // false.
  if (last_comma == std::string_view::npos || last_comma == 0) return false;
  return kVerbFormDigits[k - 1].find(tag_text[last_comma - 1]) != std::string_view::npos;
}

SentenceTexts SentenceText(const Sentence& sentence) {
  SentenceTexts texts;
  for (const TWordInfo& word : sentence) {
    // Every word, the last included, gets a trailing space. An empty sentence gives two empty
    // strings.
    texts.words += word.Word + ' ';
    texts.forms += word.Form + ' ';
  }
  return texts;
}

bool IsEzafeBlocker(std::string_view tag_text) {
  // Empty tag text blocks. The other tests are substring matches, so a blocker found inside a
  // longer tag name blocks as well.
  return tag_text.empty() ||
         std::any_of(kEzafeBlockers.begin(), kEzafeBlockers.end(),
                     [tag_text](std::string_view blocker) { return Has(tag_text, blocker); });
}

}  // namespace relvo::analysis
