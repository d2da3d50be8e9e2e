/*
 * Runs the Persian front-end. Analyse takes a text through normalising, lexicon substitutions and
 * sentence cutting. Each Persian sentence is then split into tokens and given word records and,
 * when run_passes is set, the sentence passes. Latin sentences keep their text with the marker
 * removed. AnalyseWords and RunPasses expose the last two stages for callers that run one sentence
 * at a time.
 */
#include "speech/front_end.h"

#include <algorithm>

#include "analysis/pauses_intonation.h"
#include "speech/special_characters.h"
#include "speech/text_preparation.h"
#include "speech/tokens.h"

namespace relvo::speech {

FrontEndSettings ReadFrontEndSettings(const host::IniFile& settings, std::string_view section) {
  FrontEndSettings front_end;
  front_end.words.cluster_vowel = settings.ReadText(section, "Erab_NotFound", "");
  front_end.words.tabdil_ebarat = settings.ReadInteger(section, "Tabdil_Ebarat", 0) != 0;
  front_end.ezafe = analysis::ReadEzafeSettings(settings, section);
  // Analyse_Kasre and the cluster vowel are copied into the pass settings, so the passes see the
  // same values as the ezafe settings and the word records.
  front_end.passes.Analyse_Kasre = front_end.ezafe.Analyse_Kasre;
  front_end.passes.Tabdil_Va_O = settings.ReadInteger(section, "Tabdil_Va_O", 0) != 0;
  front_end.passes.Erab_NotFound = front_end.words.cluster_vowel;
  return front_end;
}

// settings_ is declared before builder_, so it already holds the moved settings when builder_
// receives settings_.words.
FrontEnd::FrontEnd(lexicon::LexiconStore& store, FrontEndSettings settings)
    : store_(store), settings_(std::move(settings)), builder_(store, settings_.words) {}

analysis::Sentence FrontEnd::AnalyseWords(std::vector<std::string>& tokens,
                                          const std::function<bool()>& stop_requested) {
  return builder_.AnalyseWords(tokens, stop_requested);
}

void FrontEnd::RunPasses(analysis::Sentence& words) {
  analysis::PassHooks hooks;
  hooks.place_ezafe = [this](analysis::Sentence& s) {
    analysis::PlaceEzafe(s, store_, settings_.ezafe);
  };
  hooks.mark_pauses = analysis::MarkPauses;
  hooks.mark_intonation = analysis::MarkIntonation;
  analysis::RunSentencePasses(words, store_, settings_.passes, hooks);
}

std::vector<AnalysedSentence> FrontEnd::Analyse(std::string_view text) {
  std::string prepared = NormalizeText(text);
  store_.ApplyLexiconSubstitutions(prepared);
  std::vector<AnalysedSentence> sentences;
  for (const std::string& sentence :
       CutSentences(prepared, settings_.cutting, LexiconKnowsWord(store_), [] { return false; })) {
    AnalysedSentence analysed;
    if (sentence.find(kLatinMarker) != std::string::npos) {
      analysed.latin = true;
      std::remove_copy(sentence.begin(), sentence.end(), std::back_inserter(analysed.latin_text),
                       kLatinMarker);
    } else {
      std::vector<std::string> tokens = SplitTokens(sentence);
      analysed.words = builder_.AnalyseWords(tokens);
      if (settings_.run_passes) RunPasses(analysed.words);
    }
    sentences.push_back(std::move(analysed));
  }
  return sentences;
}

}  // namespace relvo::speech
