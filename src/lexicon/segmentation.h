// Every way to cut a word that no dictionary lists whole into known pieces:
// a string of affixes written as a chain of suffixes or of prefixes, and a
// compound of prefixes, dictionary words or verb forms, and suffixes. The
// searches try every cut; each candidate is recorded once (by its pieces'
// texts), in the order found. Texts are Windows-1256.
//
// The segmenter uses the store it is given, which must be open and outlive
// it. Calls must not overlap (the store's own rule). Lookups are remembered
// only within one call, so a changed store is seen by the next call.
#pragma once

#include <cstdint>
#include <string_view>

#include "lexicon/lexicon_store.h"
#include "lexicon/records.h"

namespace relvo::lexicon {

class Segmenter {
 public:
  explicit Segmenter(LexiconStore& store) : store_(store) {}

  // Mode 0: every way to write `text` as a chain of suffixes; mode 1: as a
  // chain of prefixes. A row holds its affixes in text order, each with the
  // text it was cut from; an empty affix text ends the row. A suffix chain
  // longer than 15 keeps its first 15; a prefix chain longer than 15 is
  // dropped. Another mode finds nothing.
  TArrArrPasPishREC SplitAffixes(std::string_view text, int mode);

  // Type 0: prefixes, a word, suffixes; type 1: words, where a piece of one
  // letter is only "ز" or "و"; type 2: prefixes, a verb form, suffixes. Each
  // piece carries its lexicon entry, identified by `number` in decimal
  // padded with "0" to 7 characters. Another type finds nothing. The search
  // stops once `max_candidates` are recorded: the result is then the first
  // ones of the full list, in the same order.
  TArrArrInfo SplitCompound(int number, std::string_view word, int type,
                            std::size_t max_candidates = SIZE_MAX);

 private:
  LexiconStore& store_;
};

}  // namespace relvo::lexicon
