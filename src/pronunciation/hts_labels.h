// Full-context labels for the statistical (HTS) voice: one line per phone
// naming the phone, its neighbours and its place in the syllable, word and
// utterance, framed by silence lines.
//
// Input is phoneme text (ASCII symbols, words separated by spaces) after the
// glottal-vowel merging; markers are the voice's symbol characters
// (Windows-1256), written into the phoneme text as themselves or as a ZWNJ
// followed by the byte 20 + k for the k-th symbol (from 1).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relvo::pronunciation {

// Joins a glottal stop "w" and the vowel after it into one symbol: "W" (A),
// "H" (a), "E" (e), "I" (i), "O" (o), "U" (u). An input "E" becomes "e" and
// "T" becomes "t", so the merged symbols cannot be confused with them.
std::string MergeGlottalVowels(std::string_view phonemes);

// The syllables of one merged phoneme word. A plain vowel takes the consonant
// before it as onset, a merged vowel is its own onset, and consonants between
// nuclei close the earlier syllable. A word with one vowel is one syllable;
// a word without vowels has none.
std::vector<std::string> SyllabifyWord(std::string_view word);

// The guessed part of speech of a phoneme word: "in" (prepositions), "cc"
// (conjunctions and particles) or "content".
std::string_view LabelWordClass(std::string_view word);

// The label text of one utterance, lines separated by CR LF; empty when no
// word has a vowel. Each marker becomes three lines holding its character
// where its phones would stand, and the first marker is repeated at the end.
std::string GenerateLabels(std::string_view phonemes, std::string_view markers);

}  // namespace relvo::pronunciation
