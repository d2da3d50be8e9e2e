// The passes that read two neighbouring words as one phrase: listed
// two-word expressions, the article after a word, and "X و Y" pairs where
// the conjunction is read "o".
#include <optional>
#include <string_view>

#include "analysis/pass_support.h"
#include "analysis/sentence_passes.h"

namespace relvo::analysis {
namespace {

using lexicon::LexiconStore;
using lexicon::TagSet;
using passes::Cut;
using passes::kPronCapacity;
using passes::kWordCapacity;

struct JoinedReading {
  std::string pron;
  TagSet tags;
};

std::string StemPron(const TWordInfo& word) {
  const lexicon::TInfo* entry = passes::LastWordEntry(word);
  return entry ? entry->lex.word.pron : std::string();
}

// The last characters of the word's Pron past its stem's reading: what its
// affixes add.
std::string AffixTail(const TWordInfo& word, std::size_t stem_pron_size) {
  if (word.Pron.size() <= stem_pron_size) return std::string();
  return word.Pron.substr(stem_pron_size);
}

bool SomeReadingOccursIn(LexiconStore& store, const std::string& stem, std::string_view text) {
  for (const int n : store.ListWordEntries(stem)) {
    lexicon::TWordEntry record;
    if (store.ReadWordEntry(n, record) && !record.pron.empty() &&
        text.find(record.pron) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// A pair the two-word list names by both stems. Returns true when it does;
// `reading` is then left empty when the pair must stay apart.
bool ListedByStems(const TWordInfo& previous, const TWordInfo& word, LexiconStore& store,
                   std::optional<JoinedReading>& reading) {
  const std::string s1 = passes::StemOf(previous);
  const std::string s2 = passes::StemOf(word);
  lexicon::TWordTwoEntry expression;
  if (s1.empty() || s2.empty() || !store.FindWordTwo(s1, s2, expression)) return false;
  if (previous.Word != s1) return true;
  if (word.Word == s2) {
    reading = JoinedReading{expression.pron, expression.tags};
    return true;
  }
  const std::string r2 = StemPron(word);
  const bool stem_in_expression = !r2.empty() && expression.pron.find(r2) != std::string::npos;
  if (stem_in_expression || SomeReadingOccursIn(store, s2, expression.pron)) {
    reading = JoinedReading{expression.pron + AffixTail(word, r2.size()), expression.tags};
  }
  return true;
}

// "ال" + a moon letter after a word joins it, the article read "ol".
std::optional<JoinedReading> ArticleAfterWord(const TWordInfo& previous, const TWordInfo& word) {
  if (!word.Tags.empty() || previous.Word.empty() || !passes::HasArticle(word.Word)) {
    return std::nullopt;
  }
  if (word.Word.size() < 3 || !passes::IsMoonLetter(word.Word[2]) || word.Pron.size() < 2) {
    return std::nullopt;
  }
  return JoinedReading{previous.Pron + "ol" + word.Pron.substr(2), TagSet{}};
}

std::optional<JoinedReading> PairReading(const TWordInfo& previous, const TWordInfo& word,
                                         LexiconStore& store) {
  std::optional<JoinedReading> reading;
  if (ListedByStems(previous, word, store, reading)) return reading;
  const std::string s1 = passes::StemOf(previous);
  lexicon::TWordTwoEntry expression;
  if (!s1.empty() && previous.Word == s1 && store.FindWordTwo(s1, word.Word, expression)) {
    return JoinedReading{expression.pron, expression.tags};
  }
  return ArticleAfterWord(previous, word);
}

// The stem the "X و Y" list is searched by: the Stem, or the verb form.
std::string PairKey(const TWordInfo& word) {
  if (!word.Stem.empty()) return word.Stem;
  const lexicon::TInfo* verb = passes::LastVerbEntry(word);
  return verb ? verb->lex.verb.form : std::string();
}

template <class Entry>
bool OneOfSeveralReads(LexiconStore& store, const lexicon::TArrInt& numbers,
                       const std::string& pron, bool (LexiconStore::*read)(int, Entry&)) {
  if (numbers.size() < 2) return false;
  for (const int n : numbers) {
    Entry record;
    if ((store.*read)(n, record) && record.pron == pron) return true;
  }
  return false;
}

// Gives `word` the pair's reading when it is one of the word's several
// dictionary readings.
void TakePairReading(TWordInfo& word, const std::string& pron, TagSet tags, LexiconStore& store) {
  if (pron.empty() || word.Pron.find(pron) != std::string::npos) return;
  bool listed = false;
  if (!Has(PrintTags(tags), "F")) {
    listed = OneOfSeveralReads(store, store.ListWordEntries(word.Stem), pron,
                               &LexiconStore::ReadWordEntry);
  } else if (const lexicon::TInfo* verb = passes::LastVerbEntry(word)) {
    listed = OneOfSeveralReads(store, store.ListVerbEntries(verb->lex.verb.form), pron,
                               &LexiconStore::ReadVerbEntry);
  }
  if (listed) word.Pron = Cut(pron, kPronCapacity);
}

}  // namespace

void JoinTwoWordExpressions(Sentence& sentence, LexiconStore& store) {
  for (std::size_t i = 1; i < sentence.size(); ++i) {
    const TWordInfo& previous = sentence[i - 1];
    TWordInfo& word = sentence[i];
    const std::optional<JoinedReading> reading = PairReading(previous, word, store);
    if (!reading || reading->pron.empty()) continue;
    word.Word = Cut(previous.Word + word.Word, kWordCapacity);
    word.Pron = Cut(reading->pron, kPronCapacity);
    word.Tags = reading->tags;
    passes::RemoveWord(sentence, i - 1);
    --i;
  }
}

void ReadVaAsO(Sentence& sentence, LexiconStore& store) {
  for (std::size_t i = 1; i + 1 < sentence.size();) {
    const TWordInfo& va = sentence[i];
    TWordInfo& previous = sentence[i - 1];
    TWordInfo& next = sentence[i + 1];
    const std::string x = PairKey(previous);
    const std::string y = PairKey(next);
    lexicon::TWordPairEntry pair;
    if (va.Word != passes::kVa || va.Pron != "va" || x.empty() || y.empty() ||
        !store.FindWordPair(x, y, pair)) {
      ++i;
      continue;
    }
    TakePairReading(previous, pair.pron1, pair.tags1, store);
    TakePairReading(next, pair.pron2, pair.tags2, store);
    const bool vowel_end = previous.Pron.ends_with('A') || previous.Pron.ends_with('i') ||
                           previous.Pron.ends_with('u');
    previous.Word = Cut(previous.Word + std::string(passes::kVa), kWordCapacity);
    previous.Pron = Cut(previous.Pron + (vowel_end ? "wo" : "o"), kPronCapacity);
    passes::RemoveWord(sentence, i);
  }
}

}  // namespace relvo::analysis
