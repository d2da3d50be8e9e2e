// Where the voice pauses after a word and which words carry the sentence's
// closing intonation, read from the words' classes.
#pragma once

#include "analysis/word_info.h"

namespace relvo::analysis {

// Pause classes of TWordInfo::Pause.
inline constexpr std::uint8_t kShortPause = 1;
inline constexpr std::uint8_t kPauseAfterVerb = 2;
inline constexpr std::uint8_t kSentenceEndPause = 3;

// Intonation marks of TWordInfo::Intonation.
inline constexpr std::int32_t kStatementEnd = 2;
inline constexpr std::int32_t kQuestion = 3;
inline constexpr std::int32_t kExclamation = 4;

// Short pauses between words, a longer one after most verb forms, the
// sentence-end pause on the last word.
void MarkPauses(Sentence& sentence);

// By the closing punctuation: the word before a full stop ends a statement;
// a question or exclamation lifts its question words, else the word before
// the mark.
void MarkIntonation(Sentence& sentence);

}  // namespace relvo::analysis
