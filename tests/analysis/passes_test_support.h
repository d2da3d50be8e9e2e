// Word records built by hand for the sentence-pass tests, and a store open
// on the small fixture in testdata/passes (tables it has no source for are
// built empty).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/sentence_passes.h"
#include "support/compiled_lexicon.h"
#include "support/win1256.h"

namespace relvo::analysis::testing {

using relvo::testing::Win1256;

// A word as the analysis leaves it: one cleared entry, no stem record.
inline TWordInfo MakeWord(const char* word, const char* pron, lexicon::TagSet tags = {}) {
  TWordInfo record = ClearedWordInfo();
  record.Word = Win1256(word);
  record.Pron = pron;
  record.Tags = tags;
  return record;
}

// A word whose first entry chose the dictionary record (headword, vowelled
// form, pronunciation); Form and Pron start as that record's.
inline TWordInfo MakeStemWord(const char* word, const char* headword, const char* vowelled,
                              const char* pron, lexicon::TagSet tags = {lexicon::TType::N1}) {
  TWordInfo record = MakeWord(word, pron, tags);
  record.Form = Win1256(vowelled);
  lexicon::TLexData& lex = record.Entries.front().lex;
  lex.kind = lexicon::TLexData::kWord;
  lex.word.word = Win1256(headword);
  lex.word.vowelled = Win1256(vowelled);
  lex.word.pron = pron;
  lex.word.tags = tags;
  return record;
}

// A verb whose first entry carries the verb record of `form`.
inline TWordInfo MakeVerbWord(const char* word, const char* pron, lexicon::TagSet tags,
                              const char* form, const char* verb_pron, const char* infinitive,
                              const char* key) {
  TWordInfo record = MakeWord(word, pron, tags);
  record.Form = Win1256(form);
  lexicon::TLexData& lex = record.Entries.front().lex;
  lex.kind = lexicon::TLexData::kVerb;
  lex.verb.form = Win1256(form);
  lex.verb.vowelled = Win1256(form);
  lex.verb.pron = verb_pron;
  lex.verb.tags = tags;
  lex.verb.infinitive = Win1256(infinitive);
  lex.verb.infinitive_key = Win1256(key);
  return record;
}

inline std::vector<std::string> Words(const Sentence& sentence) {
  std::vector<std::string> words;
  for (const TWordInfo& word : sentence) words.push_back(word.Word);
  return words;
}

inline std::vector<std::string> Prons(const Sentence& sentence) {
  std::vector<std::string> prons;
  for (const TWordInfo& word : sentence) prons.push_back(word.Pron);
  return prons;
}

class PassesTest : public ::testing::Test {
 protected:
  PassesTest() { store_.OpenLexicon(relvo::testing::CompiledLexicon(RELVO_PASSES_FIXTURE)); }

  lexicon::LexiconStore store_;
};

}  // namespace relvo::analysis::testing
