// Words no dictionary lists whole: cut into a stem and affixes or into
// dictionary words, the valid cut chosen, and the word's record built from
// its parts. When nothing fits, the word is read by its letters.
#pragma once

#include <string>
#include <string_view>

#include "analysis/segmentation_evaluation.h"
#include "analysis/word_info.h"
#include "lexicon/lexicon_store.h"
#include "lexicon/segmentation.h"

namespace relvo::analysis {

class MorphologicalAnalysis {
 public:
  // `cluster_vowel` is the vowel the bare-word reading puts into clusters.
  MorphologicalAnalysis(lexicon::LexiconStore& store, std::string cluster_vowel);

  // Verb analysis, then word analysis, then compound analysis; else the
  // bare-word reading with no tags. `number` identifies the word's entries.
  TWordInfo AnalyseUnlisted(std::string_view word, int number);

  // A word typed with some vowel signs: its cut into stem and affixes, the
  // stem's reading chosen by the signs the user typed. Cleared when nothing
  // fits.
  TWordInfo AnalyseTyped(std::string_view typed, std::string_view bare, int number);

 private:
  TWordInfo AnalyseSegmentations(std::string_view word, int number, int type, StemKind kind);
  TWordInfo AnalyseCompound(std::string_view word, int number);
  TWordInfo ExpressionInside(std::string_view word, const lexicon::T2ArrWordREC& found,
                             const lexicon::TArrArrInfo& segmentations);
  std::string SuffixPartPron(std::string_view part, lexicon::TagSet tags);

  lexicon::LexiconStore& store_;
  lexicon::Segmenter segmenter_;
  std::string cluster_vowel_;
};

}  // namespace relvo::analysis
