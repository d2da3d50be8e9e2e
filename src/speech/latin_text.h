// Whether a whole text goes to the ECI voice: a text with no Persian letter
// is read as Latin, unless it is one word the dictionaries know.
#pragma once

#include <functional>
#include <string_view>

#include "lexicon/lexicon_store.h"

namespace relvo::speech {

// True when the dictionaries list the word (Windows-1256).
using KnowsWord = std::function<bool(std::string_view)>;

// Asks the word dictionaries of `store`, which must outlive the result.
KnowsWord LexiconKnowsWord(lexicon::LexiconStore& store);

// False for a text without spaces that `knows_word` knows; otherwise true
// when no character is a Persian letter (Persian punctuation counts as one).
bool IsLatinText(std::string_view text, const KnowsWord& knows_word);

}  // namespace relvo::speech
