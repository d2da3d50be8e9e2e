// Preparing a pronunciation for cutting into syllable units: a glottal stop
// before an initial vowel, glides between vowels that meet, and the syllable
// separator written into consonant runs.
#pragma once

#include <string>
#include <string_view>

namespace relvo::pronunciation {

// `pron` in phoneme letters; `separator` is the setting Erab_NotSylab (empty
// inserts nothing).
std::string PrepareSyllables(std::string_view pron, std::string_view separator);

}  // namespace relvo::pronunciation
