// The Ezafe pass: decides for every word of a sentence whether it links to
// the word after it, and if so appends the Ezafe to its pronunciation and a
// kasra to its written form. Texts are Windows-1256.
#pragma once

#include <string_view>

#include "analysis/word_info.h"
#include "host/ini_file.h"
#include "lexicon/lexicon_store.h"

namespace relvo::analysis {

inline constexpr std::string_view kAnalyseKasre = "Analyse_Kasre";
inline constexpr std::string_view kAddKasreVowel = "AddKasreVowel";

// Integer switches of the settings file, on when not 0.
struct EzafeSettings {
  bool Analyse_Kasre = false;  // run the pass; otherwise clear every Kasreh
  bool AddKasreVowel = false;  // words ending in a long vowel get "ye"
};

EzafeSettings ReadEzafeSettings(const host::IniFile& settings,
                                std::string_view section = "Setting");

// Sets each word's Kasreh; the words that take the Ezafe also get it on Pron
// (cut to 254 characters) and a kasra on Form (cut to 50). Runs after the
// joining passes, once Stem and Infinitive are set.
void PlaceEzafe(Sentence& sentence, lexicon::LexiconStore& store, const EzafeSettings& settings);

}  // namespace relvo::analysis
