// The per-word analysis record that carries each word of a sentence through
// the Persian front-end, and the small tests on tag text that every phrase
// rule uses. Texts are Windows-1256; pronunciations are ASCII phoneme letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/records.h"
#include "lexicon/tags.h"

namespace relvo::analysis {

// One word of a sentence and the decisions the rules made about it. Owns its
// texts and its entries. Word and Form hold up to 50 characters and Pron up
// to 254; whoever fills a record cuts to these.
struct TWordInfo {
  std::string Word;  // as written in the sentence
  std::string Form;  // the dictionary's vowelled form; a kasra is appended with the Ezafe
  lexicon::TagSet Tags;
  std::string Pron;
  bool Kasreh = false;          // the Ezafe vowel has been added to Pron
  std::uint8_t Pause = 0;       // 0 none, 1 short, 2 after a verb, 3 end of sentence
  std::int32_t Intonation = 0;  // 0 none, 2 statement end, 3 question, 4 exclamation
  bool Fixed = false;           // never analysed or re-pronounced
  std::string Stem;             // dictionary headword
  std::string Infinitive;       // of the verb the word belongs to
  lexicon::TArrInfo Entries;    // in analysis order; a built record has at least one
  bool operator==(const TWordInfo&) const = default;
};

// A sentence owns its records, in text order.
using Sentence = std::vector<TWordInfo>;

// The record that stands for a word outside the sentence: everything
// cleared, with one cleared entry so that rules may read Entries[0].
TWordInfo ClearedWordInfo();

// A copy of the word at `index`, or the cleared record when `index` lies
// outside: rules look past both ends of the sentence freely.
TWordInfo WordAt(const Sentence& sentence, int index);
// As above; `inside` tells which of the two it was.
TWordInfo WordAt(const Sentence& sentence, int index, bool& inside);

// True when `t` occurs anywhere in `tag_text`. Rules test classes this way,
// so the test is deliberately loose: "S" matches SY, "F" matches TF, "F1"
// matches F10 and F11.
bool Has(std::string_view tag_text, std::string_view t);

// The verb-form digit test, k from 1 to 4: the text has "F" and the
// character before its last "," is a digit of the set for k (1: 1 2 4 6 8;
// 2: 3 5 7 9; 3: 5 7 9; 4: 4 6 8). Print order puts the highest tag last, so
// that is a verb form's number unless K1, K2 or AB follows. False for other k.
bool VerbFormDigit(std::string_view tag_text, int k);

// The sentence's Word texts and Form texts, each word followed by a space.
struct SentenceTexts {
  std::string words;
  std::string forms;
};
SentenceTexts SentenceText(const Sentence& sentence);

// True when a word with this tag text stops the Ezafe on the word before it:
// no analysis at all, or a particle, symbol, TF, Arabic-article, A1 or D1
// class.
bool IsEzafeBlocker(std::string_view tag_text);

}  // namespace relvo::analysis
