/*
 * Finds a reading for a word by cutting it into lexicon segments and scoring the cuts.
 * AnalyseUnlisted tries four steps in order and stops at the first that yields a Word: verb-stem
 * cuts, then word-stem cuts, then cuts joined by two-word expressions, then a letter-by-letter
 * reading. AnalyseTyped cuts the unvowelled word and lets the vowel signs the user typed choose
 * among the stem's readings. Every result is built by Record, which truncates the texts to fixed
 * capacities.
 */
#include "analysis/morphology.h"

#include <algorithm>

#include "analysis/affix_readings.h"
#include "analysis/unlisted_word.h"
#include "pronunciation/letter_to_phoneme.h"

namespace relvo::analysis {

using lexicon::TArrArrInfo;
using lexicon::TArrInfo;
using lexicon::TWordTwoEntry;

namespace {

// Record cuts Word, Pron and Form to these lengths; a longer text is truncated, not rejected.
constexpr std::size_t kWordCapacity = 50;
constexpr std::size_t kPronCapacity = 254;
constexpr std::size_t kFormCapacity = 50;
// Beyond this many cuts into words only whole expressions are looked for.
constexpr std::size_t kMaxCompoundSegmentations = 29;

// True for an empty or all-space word, or one whose first byte is a control character below 0x20.
// The npos test runs first, so front() is never read on an empty view.
bool Unanalysable(std::string_view word) {
  const auto first = word.find_first_not_of(' ');
  return first == std::string_view::npos || static_cast<unsigned char>(word.front()) < 0x20;
}

TWordInfo Record(std::string_view word, lexicon::TagSet tags, std::string_view pron,
                 std::string_view form, TArrInfo entries) {
  TWordInfo record;
  record.Word = std::string(word.substr(0, kWordCapacity));
  record.Tags = tags;
  record.Pron = std::string(pron.substr(0, kPronCapacity));
  record.Form = std::string(form.substr(0, kFormCapacity));
  // An empty entry list is replaced by the cleared record's entries, so the record never carries
  // none.
  record.Entries = entries.empty() ? ClearedWordInfo().Entries : std::move(entries);
  return record;
}

// The successful segmentation with the fewest segments (the first on a tie).
struct Winner {
  int index = -1;
  Evaluation evaluation;
};

Winner BestSegmentation(lexicon::LexiconStore& store, TArrArrInfo& segmentations, StemKind kind) {
  Winner winner;
  for (int i = 0; i < static_cast<int>(segmentations.size()); ++i) {
    const Evaluation evaluation = EvaluateSegmentation(store, segmentations[i], kind);
    if (!evaluation.ok) continue;
    // The strict < keeps the earlier of equal-length winners: with successful cuts of 3, 2 and 2
    // segments, index 1 wins.
    if (winner.index < 0 || segmentations[i].size() < segmentations[winner.index].size()) {
      winner = {i, evaluation};
    }
  }
  return winner;
}

std::string Headwords(const TArrInfo& segments) {
  std::string joined;
  for (const auto& segment : segments) joined += segment.lex.word.word;
  return joined;
}

std::string Prons(const TArrInfo& segments) {
  std::string joined;
  for (const auto& segment : segments) joined += segment.lex.word.pron;
  return joined;
}

// The last of the segmentations with the fewest segments.
int FewestSegmentsLast(const TArrArrInfo& segmentations, const std::vector<bool>& eligible) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(segmentations.size()); ++i) {
    // Here <= lets a later tie replace the earlier one: sizes 2, 3 and 2 give index 2, unlike
    // BestSegmentation.
    if (eligible[i] && (best < 0 || segmentations[i].size() <= segmentations[best].size()))
      best = i;
  }
  return best;
}

}  // namespace

MorphologicalAnalysis::MorphologicalAnalysis(lexicon::LexiconStore& store,
                                             std::string cluster_vowel)
    : store_(store), segmenter_(store), cluster_vowel_(std::move(cluster_vowel)) {}

TWordInfo MorphologicalAnalysis::AnalyseUnlisted(std::string_view word, int number) {
  // Verb-stem cuts (type 2) run before word-stem cuts (type 0), so a word that reads both ways
  // gets the verb reading.
  for (const auto& [type, kind] : {std::pair{2, StemKind::kVerb}, std::pair{0, StemKind::kWord}}) {
    TWordInfo record = AnalyseSegmentations(word, number, type, kind);
    if (!record.Word.empty()) return record;
  }
  TWordInfo record = AnalyseCompound(word, number);
  if (!record.Word.empty()) return record;
  // The letter-by-letter reading replaces its Word with the input truncated to kWordCapacity.
  record = BuildUnlistedWordRecord(word, cluster_vowel_);
  record.Word = std::string(word.substr(0, kWordCapacity));
  return record;
}

// The steps below report failure by a record without a Word; it carries no
// entries, as building the cleared entry only to drop it costs more than the
// step itself.
TWordInfo MorphologicalAnalysis::AnalyseSegmentations(std::string_view word, int number, int type,
                                                      StemKind kind) {
  if (Unanalysable(word)) return {};
  TArrArrInfo segmentations = segmenter_.SplitCompound(number, word, type);
  const Winner winner = BestSegmentation(store_, segmentations, kind);
  if (winner.index < 0) return {};
  const Evaluation& e = winner.evaluation;
  return Record(word, e.tags, e.pron, e.form, std::move(segmentations[winner.index]));
}

TWordInfo MorphologicalAnalysis::AnalyseCompound(std::string_view word, int number) {
  if (Unanalysable(word)) return {};
  // Past the limit only the count matters, so the search may stop there.
  TArrArrInfo segmentations =
      segmenter_.SplitCompound(number, word, 1, kMaxCompoundSegmentations + 1);
  // The search returns at most 30 cuts. Up to 29 are scanned for expressions; 30 means too many,
  // and only the whole-word expression search below remains.
  const bool considered = segmentations.size() <= kMaxCompoundSegmentations;
  std::vector<std::optional<TWordTwoEntry>> expression(segmentations.size());
  for (std::size_t s = 0; considered && s < segmentations.size(); ++s) {
    TArrInfo& segments = segmentations[s];
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      TWordTwoEntry entry;
      if (!store_.FindWordTwo(segments[i].text, segments[i + 1].text, entry)) continue;
      // A cut with several expression pairs keeps the last pair found.
      expression[s] = entry;
      // The second word takes the reading the expression is made of.
      for (const int n : store_.ListWordEntries(segments[i + 1].text)) {
        lexicon::TWordEntry record;
        if (store_.ReadWordEntry(n, record) && record.word == entry.second) {
          segments[i + 1].lex.word = record;
          break;
        }
      }
    }
  }
  std::vector<bool> two_word_expression(segmentations.size());
  for (std::size_t s = 0; s < segmentations.size(); ++s) {
    two_word_expression[s] = expression[s].has_value() && segmentations[s].size() == 2;
  }
  // Only two-segment cuts holding an expression compete. They all tie on size, so the last one
  // wins, taking the expression's tags and pron with an empty Form.
  if (const int best = FewestSegmentsLast(segmentations, two_word_expression); best >= 0) {
    const TWordTwoEntry& e = *expression[best];
    const std::string name = Headwords(segmentations[best]);
    return Record(name, e.tags, e.pron, "", std::move(segmentations[best]));
  }
  lexicon::T2ArrWordREC found;
  // No two-word cut matched, so the whole word is searched for an expression. This runs even when
  // the cuts were too many to scan.
  if (store_.SearchWordTwo(word, found)) return ExpressionInside(word, found, segmentations);
  if (!considered) return {};
  // Without any expression, the last cut with the fewest segments wins. Its pron is the segments'
  // prons joined and its tags are empty.
  const int best = FewestSegmentsLast(segmentations, std::vector<bool>(segmentations.size(), true));
  if (best < 0) return {};
  const std::string name = Headwords(segmentations[best]);
  const std::string pron = Prons(segmentations[best]);
  return Record(name, {}, pron, "", std::move(segmentations[best]));
}

// A known two-word expression inside the word: the whole word, or the
// expression with letters before it and affixes after it.
TWordInfo MorphologicalAnalysis::ExpressionInside(std::string_view word,
                                                  const lexicon::T2ArrWordREC& found,
                                                  const TArrArrInfo& segmentations) {
  // The longest match is chosen by the summed length of its two words; max_element keeps the first
  // of equal lengths.
  const auto longest = std::max_element(
      found.begin(), found.end(), [](const TWordTwoEntry& a, const TWordTwoEntry& b) {
        return a.first.size() + a.second.size() < b.first.size() + b.second.size();
      });
  const std::string name = longest->first + longest->second;
  // Only a single match that spells the whole word keeps its tags and the first cut's entries.
  if (found.size() == 1 && name == word) {
    return Record(word, longest->tags, longest->pron, "",
                  segmentations.empty() ? TArrInfo{} : segmentations.front());
  }
  const std::size_t at = word.find(name);
  // For a word X+name+Y, X is read letter by letter and Y as suffixes fitting the expression's
  // tags. If the name does not occur, both sides are empty and the pron is the expression's alone.
  const std::string_view before = at == std::string_view::npos ? "" : word.substr(0, at);
  const std::string_view after = at == std::string_view::npos ? "" : word.substr(at + name.size());
  const std::string pron = pronunciation::BareWordToPhonemes(before, cluster_vowel_) +
                           longest->pron + SuffixPartPron(after, longest->tags);
  // A partial match gets empty tags and the cleared entries.
  return Record(word, {}, pron, "", {});
}

// The first chain of suffixes that attaches, one after the other, to the
// classes before it; else the letters read as they are.
std::string MorphologicalAnalysis::SuffixPartPron(std::string_view part, lexicon::TagSet tags) {
  if (part.empty()) return {};
  for (const auto& chain : segmenter_.SplitAffixes(part, 0)) {
    lexicon::TagSet current = tags;
    std::string pron;
    bool fits = true;
    for (const auto& affix : chain) {
      // An empty affix ends the chain early and still counts as fitting, so the pron built so far
      // is returned.
      if (affix.affix.empty()) break;
      if (!MatchingTag(affix, current) || !SuffixHiatusPasses(pron, affix.pron)) {
        fits = false;
        break;
      }
      // Each affix's result tags are what the next affix must attach to.
      current = affix.result_tags;
      pron += affix.pron;
    }
    if (fits) return pron;
  }
  // No chain fits, so the suffix letters are read as they are.
  return pronunciation::BareWordToPhonemes(part, cluster_vowel_);
}

TWordInfo MorphologicalAnalysis::AnalyseTyped(std::string_view typed, std::string_view bare,
                                              int number) {
  if (Unanalysable(bare)) return ClearedWordInfo();
  TArrArrInfo segmentations = segmenter_.SplitCompound(number, bare, 0);
  const Winner winner = BestSegmentation(store_, segmentations, StemKind::kWord);
  if (winner.index < 0) return ClearedWordInfo();
  TArrInfo& segments = segmentations[winner.index];
  TWordInfo record = Record(bare, winner.evaluation.tags, winner.evaluation.pron, "", segments);
  record.Form.clear();
  const int stem = StemIndex(segments, StemKind::kWord);
  // A find for an empty string returns 0, so a stem without vowelled text keeps the first
  // evaluation unchanged.
  if (typed.find(segments[stem].lex.word.vowelled) != std::string_view::npos) return record;
  // The stem's reading whose vowel signs the user typed decides.
  for (const int n : store_.ListWordEntries(segments[stem].text)) {
    lexicon::TWordEntry candidate;
    if (!store_.ReadWordEntry(n, candidate) || candidate.vowelled.empty() ||
        typed.find(candidate.vowelled) == std::string_view::npos) {
      continue;
    }
    segments[stem].lex.word = candidate;
    const Evaluation again = EvaluateSegmentation(store_, segments, StemKind::kWord);
    if (!again.ok) continue;
    record.Tags = again.tags;
    record.Pron = again.pron.substr(0, kPronCapacity);
    record.Entries = segments;
  }
  return record;
}

}  // namespace relvo::analysis
