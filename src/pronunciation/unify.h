// Character-level cleanup of Windows-1256 text before it is read aloud, and
// the short-vowel sign operations used to match what a user typed against the
// vowelled forms of the lexicon.
#pragma once

#include <string>
#include <string_view>

namespace relvo::pronunciation {

// Makes equivalent written forms identical: one kaf, one yeh, one heh, Latin
// comma, semicolon and double quote, single spaces, no stretching tatweel
// (unless the text is a letter or two), a space after each half-space so the
// parts of a compound read as words, and no surrounding blanks or control
// characters. Running it twice adds another space after half-spaces and
// before line breaks.
std::string UnifyCharacters(std::string_view text);

// True when the text has any of fatha, damma, kasra, shadda or sukun.
bool HasVowelSigns(std::string_view text);

// The text without any of the eight vowel signs (tanwin included).
std::string RemoveVowelSigns(std::string_view text);

// How well a vowelled candidate fits the signs a user typed: each typed sign
// the candidate shares scores 1, each one it contradicts or lacks costs 1;
// signs only the candidate has cost nothing. 0 for an empty candidate.
int VowelSignAgreement(std::string_view typed, std::string_view candidate);

}  // namespace relvo::pronunciation
