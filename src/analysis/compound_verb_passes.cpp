// Compound verbs: the non-verbal part and the light verb are re-read
// together, as the compound-verb list pairs them.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/pass_support.h"
#include "analysis/sentence_passes.h"

namespace relvo::analysis {
namespace {

using lexicon::LexiconStore;
using lexicon::TVerbEntry;
using lexicon::TVerbPairEntry;
using passes::TagText;

// A word with no text or marked Fixed counts as unanalysed; Stem and VerbRecord then return empty
// results, and later guards treat these as no match.
bool Analysed(const TWordInfo& word) { return !word.Word.empty() && !word.Fixed; }

std::string Stem(const TWordInfo& word) {
  return Analysed(word) ? passes::StemOf(word) : std::string();
}

// The verb record of the word's last entry that has one; cleared when none.
TVerbEntry VerbRecord(const TWordInfo& word) {
  // With no verb entry, a default TVerbEntry is returned, so callers read empty strings instead of
  // testing for null.
  const lexicon::TInfo* entry = Analysed(word) ? passes::LastVerbEntry(word) : nullptr;
  return entry ? entry->lex.verb : TVerbEntry{};
}

bool HasNominalClass(const std::string& tags) {
  return Has(tags, "N") || Has(tags, "S") || Has(tags, "M");
}

bool HasF6ToF9(const std::string& tags) {
  return Has(tags, "F6") || Has(tags, "F7") || Has(tags, "F8") || Has(tags, "F9");
}

// Re-reads the non-verbal part `word` with the compound verb's reading of it.
void RereadNonverbal(TWordInfo& word, const TVerbPairEntry& pair, LexiconStore& store) {
  lexicon::TWordEntry chosen;
  bool found = false;
  // When several records share the pair's pronunciation, the last one listed wins, because the
  // loop keeps overwriting `chosen`.
  for (const int n : store.ListWordEntries(passes::StemOf(word))) {
    lexicon::TWordEntry record;
    if (store.ReadWordEntry(n, record) && record.pron == pair.pron) {
      chosen = record;
      found = true;
    }
  }
  // Nothing changes unless some record has the pair's pronunciation and the word has an entry to
  // rewrite.
  if (!found || word.Entries.empty()) return;
  lexicon::TInfo& first = word.Entries.front();
  // Form and Pron are patched by replacing the old vowelled text and pronunciation, not rebuilt.
  // The old texts must therefore be read before first.lex.word is overwritten below, since the
  // last word entry may be this same first entry.
  passes::ReplaceFirst(word.Form, first.lex.word.vowelled, chosen.vowelled, passes::kWordCapacity);
  if (const lexicon::TInfo* last = passes::LastWordEntry(word)) {
    passes::ReplaceFirst(word.Pron, last->lex.word.pron, chosen.pron, passes::kPronCapacity);
  }
  first.lex.word = chosen;
}

void RereadIfListed(TWordInfo& word, const std::string& light_verb, LexiconStore& store) {
  const std::string stem = Stem(word);
  TVerbPairEntry pair;
  // Skips the store lookup without a stem or a light verb; when the store lists no pair, the word
  // is left as it was.
  if (stem.empty() || light_verb.empty() || !store.FindVerbPair(stem, light_verb, pair)) return;
  RereadNonverbal(word, pair, store);
}

void ReadNonverbalAt(Sentence& sentence, std::size_t i, LexiconStore& store) {
  const int at = static_cast<int>(i);
  const TWordInfo v1 = WordAt(sentence, at + 1);
  const TWordInfo v2 = WordAt(sentence, at + 2);
  const std::string t1 = TagText(v1);
  const std::string t2 = TagText(v2);
  TWordInfo& word = sentence[i];
  // Case of an N, S or M word followed by an F or M1 word. The light verb defaults to the next
  // word's own text. When v1 is F8 and v2 a verb, v2's infinitive is used; for any other F v1,
  // v1's infinitive is used.
  if (HasNominalClass(TagText(word)) && (Has(t1, "F") || Has(t1, "M1"))) {
    std::string light_verb = v1.Word;
    if (Has(t1, "F8") && Has(t2, "F")) {
      light_verb = VerbRecord(v2).infinitive;
    } else if (Has(t1, "F")) {
      light_verb = VerbRecord(v1).infinitive;
    }
    RereadIfListed(word, light_verb, store);
  }
  // The same search for the word before kRa, with the verb looked for after kRa; when neither
  // branch applies, light_verb stays empty and RereadIfListed does nothing.
  if (word.Word == passes::kRa && i > 0 && HasNominalClass(TagText(sentence[i - 1]))) {
    std::string light_verb;
    if (HasF6ToF9(t1) && Has(t2, "F")) {
      light_verb = VerbRecord(v2).infinitive;
    } else if (Has(t1, "F")) {
      light_verb = VerbRecord(v1).infinitive;
    }
    RereadIfListed(sentence[i - 1], light_verb, store);
  }
}

// Gives verb `word` the reading of verb record `record`.
void ApplyVerbRecord(TWordInfo& word, const TVerbEntry& record) {
  // The current record is read first, because its pron and vowelled are the texts that get
  // replaced in Pron and Form.
  const TVerbEntry old = VerbRecord(word);
  passes::ReplaceFirst(word.Pron, old.pron, record.pron, passes::kPronCapacity);
  passes::ReplaceFirst(word.Form, old.vowelled, record.vowelled, passes::kWordCapacity);
  constexpr std::size_t kCap = passes::kVerbFieldCapacity;
  for (lexicon::TInfo& entry : word.Entries) {
    // Only verb entries that already have a form are rewritten; each one of them gets the same
    // record's fields, cut to kVerbFieldCapacity.
    if (entry.lex.kind != lexicon::TLexData::kVerb || entry.lex.verb.form.empty()) continue;
    entry.lex.verb.form = passes::Cut(record.form, kCap);
    entry.lex.verb.vowelled = passes::Cut(record.vowelled, kCap);
    entry.lex.verb.pron = passes::Cut(record.pron, kCap);
    entry.lex.verb.infinitive = passes::Cut(record.infinitive, kCap);
    entry.lex.verb.infinitive_key = passes::Cut(record.infinitive_key, kCap);
  }
}

std::vector<TVerbEntry> VerbRecordsOf(const TWordInfo& word, LexiconStore& store) {
  std::vector<TVerbEntry> records;
  const std::string form = VerbRecord(word).form;
  if (form.empty()) return records;
  for (const int n : store.ListVerbEntries(form)) {
    TVerbEntry record;
    if (store.ReadVerbEntry(n, record)) records.push_back(record);
  }
  return records;
}

// Applies to `verb` the first of its several records that the compound-verb
// list pairs with `object_stem`. True when one was applied.
bool ApplyFittingRecord(TWordInfo& verb, const std::string& object_stem, LexiconStore& store) {
  const std::vector<TVerbEntry> records = VerbRecordsOf(verb, store);
  // With fewer than two records there is nothing to choose between, and with no object stem no
  // pair can be found.
  if (records.size() < 2 || object_stem.empty()) return false;
  const std::string own_key = VerbRecord(verb).infinitive_key;
  for (const TVerbEntry& record : records) {
    TVerbPairEntry pair;
    if (!store.FindVerbPair(object_stem, record.infinitive, pair)) continue;
    // The pair must name this record's infinitive key. A record whose key equals the verb's
    // current key is skipped, since applying it would change nothing.
    if (pair.light_key != record.infinitive_key || own_key == pair.light_key) continue;
    ApplyVerbRecord(verb, record);
    return true;
  }
  return false;
}

bool BeginsContinuous(std::string_view pron) {
  return pron.starts_with("mi") || pron.starts_with("nemi");
}

// A continuous form whose record lacks the "mi" (or the negative "nemi"):
// its F2 records decide, so نمی‌خورد reads like می‌خورد.
void ReadContinuousForm(TWordInfo& verb, LexiconStore& store) {
  // Only for F1 words whose Pron begins with "mi" or "nemi" while their current record's pron does
  // not.
  if (!Has(TagText(verb), "F1") || !BeginsContinuous(verb.Pron)) return;
  if (BeginsContinuous(VerbRecord(verb).pron)) return;
  const std::vector<TVerbEntry> records = VerbRecordsOf(verb, store);
  if (records.size() < 2) return;
  for (const TVerbEntry& record : records) {
    // Every F2 record is applied in turn, so the last F2 record in list order is the one that
    // remains.
    if (Has(PrintTags(record.tags), "F2")) ApplyVerbRecord(verb, record);
  }
}

// A noun-or-verb spelling before another verb is read as the noun.
void ReadNounBeforeVerb(TWordInfo& word, const TWordInfo& next, LexiconStore& store) {
  if (!passes::IsNounOrVerbSpelling(word.Word)) return;
  // Needs the word tagged F, and the next word either spelled the same or tagged F.
  if (!Has(TagText(word), "F") || !(next.Word == word.Word || Has(TagText(next), "F"))) return;
  lexicon::TWordEntry record;
  if (word.Entries.empty() || !store.FindWord(word.Word, record)) return;
  // The word's readings are replaced wholesale by the word record, and its first entry becomes a
  // word entry with its verb fields cleared.
  word.Pron = record.pron;
  word.Form = record.vowelled;
  word.Tags = record.tags;
  word.Infinitive.clear();
  lexicon::TLexData& lex = word.Entries.front().lex;
  lex.verb.form.clear();
  lex.verb.pron.clear();
  lex.verb.tags = {};
  lex.kind = lexicon::TLexData::kWord;
  lex.word = record;
}

void ReadVerbsAt(Sentence& sentence, std::size_t i, LexiconStore& store) {
  const int at = static_cast<int>(i);
  const bool after_ra = sentence[i].Word == passes::kRa;
  // When the word is kRa, the compound is sought between the stem of the word before it and the
  // verbs that follow kRa. An empty stem makes ApplyFittingRecord return false without changing
  // anything.
  const std::string object_stem = Stem(after_ra ? WordAt(sentence, at - 1) : sentence[i]);
  TWordInfo& v1 = sentence[i + 1];
  const std::string t1 = TagText(v1);
  const bool applied_to_v1 = Has(t1, "F") && ApplyFittingRecord(v1, object_stem, store);
  const bool v2_is_verb = i + 2 < sentence.size() && Has(TagText(sentence[i + 2]), "F");
  // The verb two ahead is tried only when v1 took no record, v1 is F6 to F9, and the word after it
  // is a verb.
  if (!applied_to_v1 && v2_is_verb && HasF6ToF9(t1)) {
    ApplyFittingRecord(sentence[i + 2], object_stem, store);
  }
  // Runs after the record choice, so it sees any record just applied to v1.
  ReadContinuousForm(v1, store);
  ReadNounBeforeVerb(sentence[i], v1, store);
}

}  // namespace

void ReadCompoundNonverbalParts(Sentence& sentence, LexiconStore& store) {
  // Stops one word short of the end, because each step reads the next word.
  for (std::size_t i = 0; i + 1 < sentence.size(); ++i) ReadNonverbalAt(sentence, i, store);
}

void ReadCompoundVerbs(Sentence& sentence, LexiconStore& store) {
  for (std::size_t i = 0; i + 1 < sentence.size(); ++i) ReadVerbsAt(sentence, i, store);
}

}  // namespace relvo::analysis
