// The text each synthetic voice is given for one sentence, built from the
// units list: ".pho" lines for the diphone voice, phonetic groups for the ECI
// voice, full-context labels for the HTS voice, and the Latin text the ECI
// voice reads for a Latin sentence.
#pragma once

#include <string>
#include <string_view>

#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"
#include "speech/units.h"

namespace relvo::speech {

// Silence after a word of pause class 1, 2, 3 in milliseconds (Delay1..3).
struct PauseDelays {
  int delay1 = 0;
  int delay2 = 0;
  int delay3 = 0;
};

// Each takes the units of one sentence and clears the list.
std::string BuildDiphoneInput(UnitList& units, const PauseDelays& delays,
                              lexicon::LexiconStore& store);
std::string BuildEciInput(UnitList& units, std::string_view annotation_prefix,
                          lexicon::LexiconStore& store);
// Empty when there is nothing to say. `words` is the sentence the units came
// from: a lone symbol is read by its dictionary pronunciation.
std::string BuildHtsInput(UnitList& units, const analysis::Sentence& words,
                          std::string_view symbol_chars, lexicon::LexiconStore& store);

// Spells the symbols of a Latin sentence for the ECI voice, by Read_Symbol.
std::string ReadSymbols(std::string_view sentence, int read_symbol);
// What the ECI voice reads for a Latin sentence (with its markers).
std::string LatinEciText(std::string_view sentence, int read_symbol);

}  // namespace relvo::speech
