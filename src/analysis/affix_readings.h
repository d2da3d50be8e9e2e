// Which reading of an affix applies to the word it is attached to: the
// choosers for affixes with several readings, and the hiatus test that keeps
// two vowels from meeting. Affix texts are Windows-1256, pronunciations ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/records.h"

namespace relvo::analysis {

bool IsVowelPhoneme(char phoneme);

// False when a prefix ending in a vowel would go before `placed` beginning
// with one.
bool PrefixHiatusPasses(std::string_view placed, std::string_view prefix_pron);
// False when `so_far` ending in a vowel would be followed by a suffix
// beginning with one.
bool SuffixHiatusPasses(std::string_view so_far, std::string_view suffix_pron);

// The last tag of `tags` (print order) that `reading` attaches to, if any.
std::optional<lexicon::TType> MatchingTag(const lexicon::TAffixEntry& reading,
                                          lexicon::TagSet tags);

// The reading of suffix `affix` after the pronunciation so far, its
// pronunciation adjusted to the stem; nothing when no reading fits or the
// suffix is not one the chooser knows.
std::optional<lexicon::TAffixEntry> ChooseSuffixReading(
    std::string_view affix, std::string_view pron_so_far, lexicon::TagSet tags,
    const std::vector<lexicon::TAffixEntry>& readings);

// The first reading of prefix `affix` that attaches to `tags`; only the
// prefixes with several readings the chooser knows ("ب", "بر", "بي", "فرو",
// "ن", "ور").
std::optional<lexicon::TAffixEntry> ChoosePrefixReading(
    std::string_view affix, lexicon::TagSet tags,
    const std::vector<lexicon::TAffixEntry>& readings);

}  // namespace relvo::analysis
