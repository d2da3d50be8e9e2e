/*
 * Decides whether a text is read as Latin: a one-word text that the lexicon knows is not, and
 * otherwise any byte in kPersianLetters makes it Persian.
 */
#include "speech/latin_text.h"

#include <algorithm>

#include "speech/char_classes.h"

namespace relvo::speech {
namespace {

// Letters, and the Persian punctuation marks that only Persian text carries.
constexpr ByteSet kPersianLetters = {
    0x81, 0x8B,         0x8D, 0x8E,         0x90,         0x9B,         0xA1, 0xAB,
    0xBA, 0xBB,         0xBF, {0xC1, 0xD6}, {0xD8, 0xDB}, {0xDD, 0xDF}, 0xE1, {0xE3, 0xE6},
    0xED, {0xF0, 0xF3}, 0xF5, 0xF6,         0xF8,         0xFA};

}  // namespace

KnowsWord LexiconKnowsWord(lexicon::LexiconStore& store) {
  return [&store](std::string_view word) {
    // The entry found is discarded; only whether FindWord succeeds matters. The lambda holds store
    // by reference.
    lexicon::TWordEntry entry{};
    return store.FindWord(word, entry);
  };
}

bool IsLatinText(std::string_view text, const KnowsWord& knows_word) {
  if (text.find(' ') == std::string_view::npos && knows_word(text)) return false;
  return std::ranges::none_of(text, [](char c) { return kPersianLetters.Contains(c); });
}

}  // namespace relvo::speech
