// What the Ezafe adds to a word's pronunciation: "e" after a consonant, "ye"
// after a vowel, nothing where the vowel already carries it. Words are
// Windows-1256, pronunciations ASCII phoneme letters.
#pragma once

#include <string_view>

namespace relvo::analysis {

// The text to append to `pron` when `word` takes the Ezafe: "e", "ye" or "".
// With `add_kasre_vowel` off, words ending in a long vowel (and a written
// "و" read "o") get nothing.
std::string_view EzafeEnding(std::string_view word, std::string_view pron, bool add_kasre_vowel);

}  // namespace relvo::analysis
