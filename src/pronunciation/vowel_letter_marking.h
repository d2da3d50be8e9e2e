// The first step of reading a word written without its vowels: deciding, for
// every vav and yeh, whether it is a consonant or a long vowel.
#pragma once

#include <string>
#include <string_view>

namespace relvo::pronunciation {

// Writes the decision into the text: a sukun after a vav or yeh marks it as
// a consonant, an inserted fatha supplies the vowel a, and a vav or yeh next
// to an alef may be doubled so one copy is the vowel and one the glide.
// Other characters are copied, except NUL, which is dropped.
std::string MarkVowelLetters(std::string_view word);

}  // namespace relvo::pronunciation
