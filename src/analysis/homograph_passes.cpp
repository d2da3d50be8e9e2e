// Homographs chosen by the stems of the other words of the sentence, and the
// stems and infinitives the later passes read.
#include <string>

#include "analysis/pass_support.h"
#include "analysis/sentence_passes.h"

namespace relvo::analysis {
namespace {

using lexicon::LexiconStore;

bool SomeStemIs(const Sentence& sentence, const std::string& context) {
  for (const TWordInfo& word : sentence) {
    if (!word.Stem.empty() && word.Stem == context) return true;
  }
  return false;
}

// True when a context word of the rule is the stem of a word of the sentence.
bool RuleApplies(const Sentence& sentence, std::int64_t rule_id, LexiconStore& store) {
  for (const int n : store.ListWord2Links(rule_id)) {
    lexicon::TWord2LinkEntry link;
    if (store.ReadWord2Link(n, link) && SomeStemIs(sentence, link.context)) return true;
  }
  return false;
}

// Every dictionary record of the stem read as `reading` becomes the entry's
// chosen record in turn, its texts replacing the old ones in Pron and Form.
void TakeReading(TWordInfo& word, lexicon::TInfo& entry, const std::string& reading,
                 LexiconStore& store) {
  const std::string stem = entry.lex.word.word;
  for (const int n : store.ListWordEntries(stem)) {
    lexicon::TWordEntry record;
    if (!store.ReadWordEntry(n, record) || record.pron != reading) continue;
    passes::ReplaceFirst(word.Pron, entry.lex.word.pron, record.pron, passes::kPronCapacity);
    passes::ReplaceFirst(word.Form, entry.lex.word.vowelled, record.vowelled,
                         passes::kWordCapacity);
    entry.lex.word = record;
  }
}

void ChooseHomograph(Sentence& sentence, std::size_t i, LexiconStore& store) {
  TWordInfo& word = sentence[i];
  lexicon::TInfo* entry = passes::LastWordEntry(word);
  if (entry == nullptr) return;
  word.Stem = entry->lex.word.word;
  lexicon::TArrInt indexes;
  lexicon::TArrInt ids;
  store.ListWord2(word.Stem, indexes, ids);
  for (std::size_t k = 0; k < indexes.size() && k < ids.size(); ++k) {
    lexicon::TWord2Entry rule;
    if (!store.ReadWord2(indexes[k], rule) || rule.reading.empty()) continue;
    if (!RuleApplies(sentence, ids[k], store)) continue;
    if (word.Pron.find(rule.reading) != std::string::npos) continue;
    TakeReading(word, *entry, rule.reading, store);
  }
}

}  // namespace

void ChooseHomographs(Sentence& sentence, LexiconStore& store) {
  for (std::size_t i = 0; i < sentence.size(); ++i) ChooseHomograph(sentence, i, store);
}

void SetStemsAndInfinitives(Sentence& sentence) {
  for (TWordInfo& word : sentence) {
    if (word.Word.empty() || word.Fixed) continue;
    word.Stem = passes::StemOf(word);
    const lexicon::TInfo* verb = passes::LastVerbEntry(word);
    word.Infinitive = verb ? verb->lex.verb.infinitive : std::string();
  }
}

}  // namespace relvo::analysis
