// Our phoneme letters as espeak-ng's Persian phoneme mnemonics.
#pragma once

#include <string>
#include <string_view>

namespace relvo::host {

// Each word (space separated) becomes one "[[...]]" group. espeak-ng drops a
// whole word for one unknown mnemonic, so a letter outside the phoneme
// alphabet is left out here instead.
std::string ToEspeakPhonemeInput(std::string_view phonemes);

// The mnemonic of one phoneme letter, or empty when it has none.
std::string_view EspeakMnemonic(char phoneme);

}  // namespace relvo::host
