// Judging one way of cutting a word into a stem and affixes: which reading of
// each affix applies, what classes the whole word ends up with, and how it is
// pronounced and written with its vowels.
#pragma once

#include <string>

#include "lexicon/lexicon_store.h"
#include "lexicon/records.h"

namespace relvo::analysis {

enum class StemKind {
  kVerb,  // the stem is a verb form; affixes that make verbs keep verb tags
  kWord,  // the stem is a dictionary word; affixes must also avoid hiatus
};

struct Evaluation {
  bool ok = false;
  lexicon::TagSet tags;
  std::string pron;
  std::string form;
};

// The stem of a segmentation: its last segment holding an entry of `kind`,
// or -1.
int StemIndex(const lexicon::TArrInfo& segments, StemKind kind);

// Walks the prefixes from the outermost in, then the suffixes from the stem
// out. May replace the stem's verb record (the prefix "ب" before a past
// stem), so `segments` is taken by reference.
Evaluation EvaluateSegmentation(lexicon::LexiconStore& store, lexicon::TArrInfo& segments,
                                StemKind kind);

}  // namespace relvo::analysis
