// The record of a word no dictionary lists: read by its letters alone.
#pragma once

#include <string_view>

#include "analysis/word_info.h"

namespace relvo::analysis {

// A cleared record with one cleared entry and the bare-word reading of
// `word` (at most 254 phonemes) as its pronunciation; no tags, and no word
// text: the caller fills it.
TWordInfo BuildUnlistedWordRecord(std::string_view word, std::string_view cluster_vowel);

}  // namespace relvo::analysis
