// The Persian front-end from a text to the word records of its sentences:
// the order of the stages lives here, in one place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ezafe.h"
#include "analysis/sentence_passes.h"
#include "analysis/word_info.h"
#include "host/ini_file.h"
#include "lexicon/lexicon_store.h"
#include "speech/sentence_cutting.h"
#include "speech/word_records.h"

namespace relvo::speech {

struct FrontEndSettings {
  WordRecordSettings words;
  CuttingOptions cutting;
  bool run_passes = true;  // off: the records as the lookups built them
  analysis::PassSettings passes;
  analysis::EzafeSettings ezafe;
};

// The settings the front-end reads, from section "Setting" unless told.
FrontEndSettings ReadFrontEndSettings(const host::IniFile& settings,
                                      std::string_view section = "Setting");

// One sentence: the records of a Persian sentence, or the text of a Latin one
// (which the Latin voice reads whole).
struct AnalysedSentence {
  bool latin = false;
  std::string latin_text;
  analysis::Sentence words;
};

class FrontEnd {
 public:
  // `store` is open and outlives the front-end.
  FrontEnd(lexicon::LexiconStore& store, FrontEndSettings settings);

  // Windows-1256 text in; its sentences, in order.
  std::vector<AnalysedSentence> Analyse(std::string_view text);

  // The stages one at a time, as the speech service runs them between
  // sentences: the word records of one sentence (its tokens rewritten as the
  // records are built), then the sentence passes.
  analysis::Sentence AnalyseWords(std::vector<std::string>& tokens,
                                  const std::function<bool()>& stop_requested = {});
  void RunPasses(analysis::Sentence& words);

  const FrontEndSettings& settings() const { return settings_; }

 private:
  lexicon::LexiconStore& store_;
  FrontEndSettings settings_;
  WordRecordBuilder builder_;
};

}  // namespace relvo::speech
