// Sentence-final intonation on the diphone voice's phoneme lines: the first
// vowel of a marked word (and the vowel of its second unit) gets its duration
// and pitch scaled by the factors of the mark. The offsets presume the line
// layout the syllable table gives: a consonant line of 13 characters before
// the vowel line "v ddd 75 pp ".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relvo::pronunciation {

// `pho` is the phoneme text of one word, `units` its unit names in order and
// `mark` its intonation (2 statement, 3 question, 4 exclamation; any other
// value scales by 1). Text too short for the layout is left as it is.
void AdjustIntonation(std::string& pho, const std::vector<std::string>& units, int mark);

}  // namespace relvo::pronunciation
