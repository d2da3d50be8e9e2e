/*
 * Judges one segmentation. StemIndex finds the stem, and a Walk object then visits every affix
 * around it. Walk keeps a running tag set plus reading and vowelled-form accumulators for
 * prefixes, stem and suffixes. Each affix narrows or replaces the tags, and an empty tag set at
 * any step makes the evaluation fail. Verb walks may write a present-stem record into `segments`,
 * and the caller sees that change afterwards.
 */
#include "analysis/segmentation_evaluation.h"

#include <optional>

#include "analysis/affix_readings.h"

namespace relvo::analysis {

using lexicon::Feature;
using lexicon::TAffixEntry;
using lexicon::TagSet;
using lexicon::TInfo;
using lexicon::TLexData;
using lexicon::TType;

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

constexpr std::string_view kBe = "\xC8";           // ب
constexpr std::string_view kHeh = "\xE5";          // ه
constexpr std::string_view kAyi = "\xC7\xED\xED";  // ايي
constexpr std::string_view kAn = "\xC7\xE4";       // ان
constexpr std::string_view kYan = "\xED\xC7\xE4";  // يان

// The walk over one segmentation.
class Walk {
 public:
  // The stem record is read before any affix, so affix choices can test against the stem's reading
  // and tags.
  Walk(lexicon::LexiconStore& store, lexicon::TArrInfo& segments, StemKind kind, int stem)
      : store_(store), segments_(segments), kind_(kind), stem_(stem) {
    TakeStemRecord();
    tags_ = StemTags();
  }

  Evaluation Run() {
    if (tags_.empty()) return {};
    // A failed affix empties tags_ but the loops keep going. The later empty check turns that into
    // a failed Evaluation.
    for (int i = 0; i < stem_; ++i) TakeAffix(segments_[i], true);
    for (int i = stem_ + 1; i < static_cast<int>(segments_.size()); ++i) {
      TakeAffix(segments_[i], false);
    }
    if (tags_.empty()) return {};
    // The pieces join in written order: prefix "mi", stem "xor" and suffix "am" give "mixoram".
    return {true, tags_, prefix_pron_ + stem_pron_ + suffix_pron_,
            prefix_form_ + stem_form_ + suffix_form_};
  }

 private:
  const TLexData& StemData() const { return segments_[stem_].lex; }
  TagSet StemTags() const {
    return kind_ == StemKind::kVerb ? StemData().verb.tags : StemData().word.tags;
  }
  void TakeStemRecord() {
    const TLexData& data = StemData();
    stem_pron_ = kind_ == StemKind::kVerb ? data.verb.pron : data.word.pron;
    stem_form_ = kind_ == StemKind::kVerb ? data.verb.vowelled : data.word.vowelled;
  }

  // "ب" before a past stem: a present-stem record of the same verb takes
  // the stem's place, and with it its reading (بخورد is bexorad, not
  // bexord).
  void PreferPresentStem() {
    // Takes the first record of the same spelling whose tags are exactly F2. When none exists, the
    // past stem and its tags stay.
    for (const int number : store_.ListVerbEntries(segments_[stem_].text)) {
      lexicon::TVerbEntry verb;
      if (store_.ReadVerbEntry(number, verb) && verb.tags == TagSet{TType::F2}) {
        segments_[stem_].lex.verb = verb;
        tags_ = TagSet{TType::F2};
        TakeStemRecord();
        return;
      }
    }
  }

  std::optional<TAffixEntry> Choose(const TInfo& segment, bool prefix,
                                    const std::vector<TAffixEntry>& readings) {
    if (!prefix) {
      // The suffix chooser sees the reading built so far, the stem plus the suffixes already
      // taken, so an earlier suffix can steer a later one.
      auto chosen = ChooseSuffixReading(segment.text, stem_pron_ + suffix_pron_, tags_, readings);
      // "-iyAt" replaces the stem's own final "iye" (nazariye + At).
      if (chosen && chosen->pron == "iyAt" && EndsWith(stem_pron_, "iye") &&
          EndsWith(StemData().word.word, kHeh)) {
        // Drops the three characters so they are not doubled: "nazariye" becomes "nazar", and
        // adding "iyAt" gives "nazariyAt".
        stem_pron_.resize(stem_pron_.size() - 3);
      }
      return chosen;
    }
    // Only a verb walk whose tags include F1 switches to the present stem. The switch happens
    // before the prefix reading is chosen, so the chooser sees F2.
    if (kind_ == StemKind::kVerb && segment.text == kBe && tags_.Has(TType::F1)) {
      PreferPresentStem();
    }
    return ChoosePrefixReading(segment.text, tags_, readings);
  }

  // A single reading: taken when it attaches to the current classes (and,
  // for words, makes no hiatus). Returns the tag it matched.
  std::optional<TType> TakeSingle(TAffixEntry& reading, bool prefix) {
    if (kind_ == StemKind::kWord && !prefix) {
      // For a word stem, the kAyi suffix is refused outright. kAn after a reading that ends in "i"
      // is rewritten to kYan with the reading "yAn".
      if (reading.affix == kAyi) return std::nullopt;
      if (reading.affix == kAn && EndsWith(stem_pron_ + suffix_pron_, "i")) {
        reading.affix = reading.vowelled = std::string(kYan);
        reading.pron = "yAn";
      }
    }
    const auto match = MatchingTag(reading, tags_);
    // Verb walks skip the hiatus check. A word walk drops the match when the prefix clashes with
    // the prefixes taken so far, or the suffix clashes with the reading built so far.
    if (!match || kind_ != StemKind::kWord) return match;
    const bool no_hiatus = prefix ? PrefixHiatusPasses(prefix_pron_, reading.pron)
                                  : SuffixHiatusPasses(stem_pron_ + suffix_pron_, reading.pron);
    return no_hiatus ? match : std::nullopt;
  }

  void TakeAffix(const TInfo& segment, bool prefix) {
    const std::vector<TAffixEntry>& readings = segment.lex.affixes;
    // Two or more readings go to the context choosers, and a sole reading must pass TakeSingle. An
    // affix with no reading fails the walk.
    const bool several = readings.size() >= 2;
    std::optional<TAffixEntry> chosen;
    std::optional<TType> matched;
    if (several) {
      chosen = Choose(segment, prefix, readings);
    } else if (!readings.empty()) {
      TAffixEntry reading = readings.front();
      matched = TakeSingle(reading, prefix);
      if (matched) chosen = reading;
    }
    if (!chosen) {
      tags_ = {};
      return;
    }
    // A Feal affix on a verb keeps the verb's classes. A sole reading narrows the tags to the tag
    // it matched, while several readings leave tags_ as the chooser set them. Any other affix
    // replaces tags_ with its result tags.
    const bool verb_affix = kind_ == StemKind::kVerb && chosen->features.Has(Feature::Feal);
    if (!verb_affix) {
      tags_ = chosen->result_tags;
    } else if (!several) {
      tags_ = TagSet{*matched};
    }
    (prefix ? prefix_pron_ : suffix_pron_) += chosen->pron;
    (prefix ? prefix_form_ : suffix_form_) += chosen->vowelled;
    // If tags are still exactly F1 after a prefix with several readings whose result can be F2,
    // the walk switches to F2 and rereads the stem's reading and form.
    if (verb_affix && several && prefix && tags_ == TagSet{TType::F1} &&
        chosen->result_tags.Has(TType::F2)) {
      tags_ = TagSet{TType::F2};
      TakeStemRecord();
    }
  }

  lexicon::LexiconStore& store_;
  lexicon::TArrInfo& segments_;
  StemKind kind_;
  int stem_;
  TagSet tags_;
  std::string prefix_pron_, stem_pron_, suffix_pron_;
  std::string prefix_form_, stem_form_, suffix_form_;
};

}  // namespace

// Later matches overwrite earlier ones, so the last matching segment wins: for kinds word, affix,
// word, the result is 2.
int StemIndex(const lexicon::TArrInfo& segments, StemKind kind) {
  const auto wanted = kind == StemKind::kVerb ? TLexData::kVerb : TLexData::kWord;
  int stem = -1;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
    if (segments[i].lex.kind == wanted) stem = i;
  }
  return stem;
}

Evaluation EvaluateSegmentation(lexicon::LexiconStore& store, lexicon::TArrInfo& segments,
                                StemKind kind) {
  const int stem = StemIndex(segments, kind);
  // With no segment of the wanted kind, the default Evaluation is returned, and its ok is false.
  if (stem < 0) return {};
  return Walk(store, segments, kind, stem).Run();
}

}  // namespace relvo::analysis
