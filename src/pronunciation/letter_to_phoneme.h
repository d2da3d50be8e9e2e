// Written Persian (Windows-1256) to pronunciations: strings of one-letter
// ASCII phoneme symbols read by the voices, the label generator and the
// Ezafe rules.
//
// Vowels: A (long a), a, e, o, u, i. Glottal stop: w. Consonants: b p t j C
// h x d r Z S q f k g l m n s z v y. A space separates words.
#pragma once

#include <string>
#include <string_view>

#include "pronunciation/vowel_letter_marking.h"

namespace relvo::pronunciation {

// The vowel the bare-word reading puts into consonant clusters until the
// settings give another (kasra).
inline constexpr std::string_view kDefaultClusterVowel = "\xF6";

// Reads a word written with its short-vowel signs, as the lexicon stores it.
// Unifies the characters first.
std::string VowelledToPhonemes(std::string_view vowelled);

// Reads a word given by its bare (or partly vowelled) letters: marks its vav
// and yeh letters, breaks its consonant clusters with `cluster_vowel` (a short
// text, usually one short-vowel sign; empty inserts nothing) and maps the
// letters.
std::string BareWordToPhonemes(std::string_view word, std::string_view cluster_vowel);

// Puts `cluster_vowel` after an initial alef that stands before a consonant,
// between two consonants that begin the word, and into every run of three
// consonants, in text whose vav and yeh letters are marked.
std::string InsertClusterVowel(std::string_view marked, std::string_view cluster_vowel);

// The phonemes of marked, cluster-broken text: an alef carrying a vowel sign
// and the onset of آ are glottal stops, vav and yeh are consonants before a
// vowel or sukun and at the word start, vowels elsewhere.
std::string MapLettersToPhonemes(std::string_view text);

}  // namespace relvo::pronunciation
