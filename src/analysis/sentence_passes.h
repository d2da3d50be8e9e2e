// The passes that work over a whole analysed sentence: they rejoin split
// words and phrases, choose homographs by their neighbours, re-read compound
// verbs and pronounce what is still unpronounced. Every pass edits the
// sentence in place; a join removes words together with their entries.
#pragma once

#include <functional>
#include <string>

#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"

namespace relvo::analysis {

// The settings the passes read (integer switches in the settings file, on
// when not 0).
struct PassSettings {
  bool Analyse_Kasre = false;  // run the Ezafe hook; otherwise clear Kasreh
  bool Tabdil_Va_O = false;    // read "و" as "o" where the pair list says so
  std::string Erab_NotFound;   // cluster vowel of the bare-word converter
};

// Stages other modules own, run at their place in the order. An empty hook
// is skipped.
struct PassHooks {
  std::function<void(Sentence&)> place_ezafe;
  std::function<void(Sentence&)> mark_pauses;
  std::function<void(Sentence&)> mark_intonation;
};

// All passes, in their fixed order.
void RunSentencePasses(Sentence& sentence, lexicon::LexiconStore& store,
                       const PassSettings& settings, const PassHooks& hooks);

// The passes one by one, in the order RunSentencePasses calls them.
void JoinArabicNames(Sentence& sentence, lexicon::LexiconStore& store);
void JoinSuffixWords(Sentence& sentence);
void JoinVerbPrefixes(Sentence& sentence);
void ChooseHomographs(Sentence& sentence, lexicon::LexiconStore& store);
void JoinTwoWordExpressions(Sentence& sentence, lexicon::LexiconStore& store);
void ReadCompoundNonverbalParts(Sentence& sentence, lexicon::LexiconStore& store);
void ReadCompoundVerbs(Sentence& sentence, lexicon::LexiconStore& store);
void SetStemsAndInfinitives(Sentence& sentence);
void ReadVaAsO(Sentence& sentence, lexicon::LexiconStore& store);
void JoinNumbersWithVa(Sentence& sentence);
void PronounceRemainingWords(Sentence& sentence, std::string_view cluster_vowel);

}  // namespace relvo::analysis
