// From the tokens of one sentence to its word records: each token looked up
// in a fixed order of dictionaries, numbers read as words, typed vowel signs
// matched against the vowelled forms, and unlisted words analysed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/morphology.h"
#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"

namespace relvo::speech {

struct WordRecordSettings {
  std::string cluster_vowel;   // Erab_NotFound
  bool tabdil_ebarat = false;  // marked phrases are looked up whole
};

class WordRecordBuilder {
 public:
  WordRecordBuilder(lexicon::LexiconStore& store, WordRecordSettings settings);

  // One record per token that yields a word. Rewrites `tokens` as it goes:
  // numbers become their words, a final ZWNJ and typed vowel signs go.
  // Stops early when `stop_requested` answers true.
  analysis::Sentence AnalyseWords(std::vector<std::string>& tokens,
                                  const std::function<bool()>& stop_requested = {});

  // The record of one token at `position`, `before` being the token written
  // before it. May set the hamza or tanvin flag for AnalyseWords.
  analysis::TWordInfo AnalyseWord(std::string_view token, int position, std::string_view before);

 private:
  analysis::TWordInfo BuildRecord(std::string& token, int position, std::string_view before);
  analysis::TWordInfo NumberRecord(std::string& token, int position, std::string_view before);
  analysis::TWordInfo TypedRecord(std::string& token, int position);
  bool LookUp(std::string_view token, std::string_view before, analysis::TWordInfo& record);
  bool LookUpAffix(std::string_view token, analysis::TWordInfo& record);
  bool LookUpWithConjunction(std::string_view token, analysis::TWordInfo& record);
  void Store(analysis::TWordInfo record, bool attached, analysis::Sentence& words);

  lexicon::LexiconStore& store_;
  WordRecordSettings settings_;
  analysis::MorphologicalAnalysis morphology_;
  bool hamza_ = false;   // a final hamza was dropped
  bool tanvin_ = false;  // a final alef with fathatan was dropped
};

}  // namespace relvo::speech
