// The character-level steps a text takes before it is cut into sentences:
// unification, the HTS voice's symbol codes, spaces around digit runs and the
// removal of control characters. Text is Windows-1256.
#pragma once

#include <string>
#include <string_view>

namespace relvo::speech {

// The SpeechFlag values whose input these steps shape.
inline constexpr int kRecordedWordVoice = 1;
inline constexpr int kHtsVoice = 4;

// Makes equivalent written forms identical: one kaf, yeh and heh, Latin comma,
// semicolon and double quote, single spaces (a no-break space stays a
// space of its own), no tatweel unless the text is a letter or two, a space
// after each half-space so a compound's parts become tokens, a space before
// each line break, no surrounding blanks. A lone comma of either kind becomes
// the sound key "kAmA".
std::string NormalizeText(std::string_view text);

// For the HTS voice only (other flags return `text` unchanged): Persian "؟"
// and "،" become "?" and ",", then each of the first ten symbol characters
// becomes ZWNJ and its symbol byte. Further symbol characters have no byte
// and stay as they are.
std::string EncodeHtsSymbols(std::string_view text, int speech_flag,
                             std::string_view symbol_characters);

// Spaces between digit runs and the letters around them, so the recorded word
// voice reads a number as a word of its own: a space before a run of two or
// more digits (or a digit and ".") that follows another character, and after
// a digit that ends a run. The last character is never examined.
std::string SeparateDigits(std::string_view text);

// The text without control characters (below 0x20), except those right after
// a ZWNJ (the HTS symbol bytes) and line breaks (CR) that are not the first
// character.
std::string StripControls(std::string_view text);

}  // namespace relvo::speech
