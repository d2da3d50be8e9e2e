/*
 * Picks, from an affix's dictionary readings, the one that fits the word it attaches to.
 * ChooseSuffixReading builds a Context from the pronunciation so far: its last phoneme, whether
 * that phoneme is a vowel or a consonant, and the tags. It then looks the suffix up in a table of
 * SuffixRule pairs. It returns a copy of the first reading that attaches to one of the tags and
 * passes the rule's accepts test, reshaped by the rule's adjust step. ChoosePrefixReading has no
 * per-prefix rules; for a listed prefix it takes the first reading whose attach tags meet the
 * tags. The hiatus tests are separate checks that stop a vowel from meeting a vowel across the
 * affix boundary.
 */
#include "analysis/affix_readings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "host/windows1256.h"

namespace relvo::analysis {

using lexicon::Feature;
using lexicon::FeatureSet;
using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TType;

namespace {

// Converts the UTF-8 literals of this file to Windows-1256, so table keys compare equal to affix
// texts, which arrive in that encoding.
std::string W(const char* utf8) { return host::Utf8ToWindows1256(utf8); }

// What the suffix chooser knows of the pronunciation so far.
struct Context {
  std::string_view pron;   // the stem and the suffixes already taken
  char last = '\0';        // its last phoneme
  bool consonant = false;  // it ends in a consonant
  bool vowel = false;      // it ends in a vowel
  TagSet tags;
};

// The '\0' check matters because strchr would otherwise match the terminating null of `phonemes`,
// and an empty pronunciation would count as a hit.
bool LastIs(const Context& c, const char* phonemes) {
  return c.last != '\0' && std::strchr(phonemes, c.last) != nullptr;
}

// Exact set equality: a reading that carries the wanted feature plus any other feature fails.
bool FeaturesAre(const TAffixEntry& r, Feature f) { return r.features == FeatureSet{f}; }

bool BeginsWithVowel(const std::string& pron) { return !pron.empty() && IsVowelPhoneme(pron[0]); }

// A suffix's condition on a matching reading, and the adjustment of its
// pronunciation to the stem.
struct SuffixRule {
  // accepts filters readings in list order; adjust edits only the returned copy, never the
  // caller's vector.
  std::function<bool(const Context&, const TAffixEntry&)> accepts;
  std::function<void(const Context&, TAffixEntry&)> adjust;
};

bool Always(const Context&, const TAffixEntry&) { return true; }
void Keep(const Context&, TAffixEntry&) {}

// After a vowel, readings that begin with one are skipped.
SuffixRule NoHiatus() {
  return {
      [](const Context& c, const TAffixEntry& r) { return !(c.vowel && BeginsWithVowel(r.pron)); },
      Keep};
}

// Accepts every reading but replaces its pronunciation when the stem ends in 'i'; e.g. with
// AfterI("yAn"), a stem ending in 'i' gets "yAn" whatever the stored reading was.
SuffixRule AfterI(const char* pron_after_i) {
  return {Always, [pron_after_i](const Context& c, TAffixEntry& r) {
            if (c.last == 'i') r.pron = pron_after_i;
          }};
}

const std::map<std::string, SuffixRule>& SuffixRules() {
  // Initialised once on the first call and shared afterwards; a suffix missing from the map gets
  // no reading at all from ChooseSuffixReading.
  static const std::map<std::string, SuffixRule> kRules = [] {
    std::map<std::string, SuffixRule> rules;
    // Only readings whose features are exactly {plus} qualify. After a final 'i' the pronunciation
    // becomes "yAt", after a final 'e' it becomes "iyAt", and otherwise it stays as stored.
    rules[W("ات")] = {
        [](const Context&, const TAffixEntry& r) { return FeaturesAre(r, Feature::plus); },
        [](const Context& c, TAffixEntry& r) {
          if (c.last == 'i') r.pron = "yAt";
          if (c.last == 'e') r.pron = "iyAt";
        }};
    // Rejects every reading, so these three suffixes always come back as nullopt from the chooser.
    const SuffixRule never{[](const Context&, const TAffixEntry&) { return false; }, Keep};
    for (const char* s : {"ام", "ايد", "ايم"}) rules[W(s)] = never;
    rules[W("ان")] = AfterI("yAn");
    rules[W("شان")] = AfterI("yeSAn");
    // The short "st" reading is accepted after a vowel and the long "ast" after a consonant; with
    // an empty stem neither flag is set, so neither reading is accepted.
    rules[W("ست")] = {[](const Context& c, const TAffixEntry& r) {
                        return (c.vowel && r.pron == "st") || (c.consonant && r.pron == "ast");
                      },
                      Keep};
    rules[W("ور")] = {
        [](const Context& c, const TAffixEntry& r) { return c.consonant && r.pron == "ur"; }, Keep};
    rules[W("ون")] = {
        [](const Context& c, const TAffixEntry& r) { return c.consonant && r.pron == "un"; }, Keep};
    // After A, u or o only a Kasreh reading fits; after a consonant only a Nesbat reading; after
    // the other vowels nothing fits.
    rules[W("ي")] = {[](const Context& c, const TAffixEntry& r) {
                       return (LastIs(c, "Auo") && FeaturesAre(r, Feature::Kasreh)) ||
                              (c.consonant && FeaturesAre(r, Feature::Nesbat));
                     },
                     Keep};
    rules[W("يت")] = {[](const Context& c, const TAffixEntry& r) {
                        return c.consonant || (LastIs(c, "Au") && FeaturesAre(r, Feature::sh3));
                      },
                      Keep};
    // With F1 among the tags, any tag-matching reading follows a consonant; without F1 a consonant
    // needs the sh6 reading. After A, u or o only sh3 fits.
    rules[W("يم")] = {[](const Context& c, const TAffixEntry& r) {
                        const bool f1 = c.tags.Has(TType::F1);
                        return (LastIs(c, "Auo") && FeaturesAre(r, Feature::sh3)) ||
                               (c.consonant && FeaturesAre(r, Feature::sh6) && !f1) ||
                               (c.consonant && f1);
                      },
                      Keep};
    rules[W("يي")] = {[](const Context& c, const TAffixEntry&) { return LastIs(c, "Auo"); }, Keep};
    // Accepted in every context, so the first tag-matching reading wins unchanged.
    for (const char* s : {"بر", "ها"}) rules[W(s)] = {Always, Keep};
    // These take any reading except one that begins with a vowel after a stem that ends in one.
    for (const char* s : {"اي", "ت", "تان", "ستان", "ش", "شن", "م", "مان", "ند", "ه", "يد", "ين"}) {
      rules[W(s)] = NoHiatus();
    }
    return rules;
  }();
  return kRules;
}

}  // namespace

bool IsVowelPhoneme(char phoneme) {
  // The '\0' test is needed because strchr finds the terminator; only the seven letters listed
  // count as vowels.
  return phoneme != '\0' && std::strchr("AEaeiou", phoneme) != nullptr;
}

// An empty side always passes. Example: a prefix pronounced "be" before "Amad" fails, because 'e'
// meets 'A'.
bool PrefixHiatusPasses(std::string_view placed, std::string_view prefix_pron) {
  return !(!placed.empty() && IsVowelPhoneme(placed.front()) && !prefix_pron.empty() &&
           IsVowelPhoneme(prefix_pron.back()));
}

bool SuffixHiatusPasses(std::string_view so_far, std::string_view suffix_pron) {
  return !(!so_far.empty() && IsVowelPhoneme(so_far.back()) && !suffix_pron.empty() &&
           IsVowelPhoneme(suffix_pron.front()));
}

std::optional<TType> MatchingTag(const TAffixEntry& reading, TagSet tags) {
  std::optional<TType> match;
  // Every tag is scanned rather than stopping at the first hit, so the last matching tag in
  // TagList order is the one returned.
  for (const TType tag : lexicon::TagList(tags)) {
    if (reading.attach_tags.Has(tag)) match = tag;
  }
  return match;
}

std::optional<TAffixEntry> ChooseSuffixReading(std::string_view affix, std::string_view pron_so_far,
                                               TagSet tags,
                                               const std::vector<TAffixEntry>& readings) {
  const auto rule = SuffixRules().find(std::string(affix));
  // An unknown suffix yields nothing before any reading is examined.
  if (rule == SuffixRules().end()) return std::nullopt;
  Context context;
  context.pron = pron_so_far;
  // An empty pronunciation gives last '\0', so vowel and consonant are both false and every
  // consonant- or vowel-conditioned branch rejects.
  context.last = pron_so_far.empty() ? '\0' : pron_so_far.back();
  context.vowel = IsVowelPhoneme(context.last);
  context.consonant = context.last != '\0' && !context.vowel;
  context.tags = tags;
  for (const TAffixEntry& reading : readings) {
    if (!MatchingTag(reading, tags) || !rule->second.accepts(context, reading)) continue;
    TAffixEntry chosen = reading;
    rule->second.adjust(context, chosen);
    return chosen;
  }
  return std::nullopt;
}

std::optional<TAffixEntry> ChoosePrefixReading(std::string_view affix, TagSet tags,
                                               const std::vector<TAffixEntry>& readings) {
  static const std::vector<std::string> kKnown = {W("ب"),   W("بر"), W("بي"),
                                                  W("فرو"), W("ن"),  W("ور")};
  // Prefixes outside this list get nullopt even when a reading's tags would match.
  if (std::find(kKnown.begin(), kKnown.end(), affix) == kKnown.end()) return std::nullopt;
  for (const TAffixEntry& reading : readings) {
    if (MatchingTag(reading, tags)) return reading;
  }
  return std::nullopt;
}

}  // namespace relvo::analysis
