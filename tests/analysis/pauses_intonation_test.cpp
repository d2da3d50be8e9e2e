/*
 * Tests MarkPauses and MarkIntonation, which write an integer Pause and Intonation onto each word
 * of a sentence. The Words helper builds each word from a cleared record and comma-separated tag
 * text parsed by ParseTags. Pauses and Intonations run a pass on a copy of the sentence and
 * collect the per-word values so they can be compared as vectors.
 */
#include "analysis/pauses_intonation.h"

#include <gtest/gtest.h>

#include "support/win1256.h"

namespace relvo::analysis {
namespace {

using lexicon::ParseTags;
using relvo::testing::Win1256;

// A sentence of words given as (word, tag text) pairs.
Sentence Words(std::initializer_list<std::pair<std::string, const char*>> words) {
  Sentence sentence;
  for (const auto& [word, tags] : words) {
    // Starts from a cleared record so only Word and Tags differ between test words.
    TWordInfo w = ClearedWordInfo();
    w.Word = word;
    w.Tags = ParseTags(tags);
    sentence.push_back(w);
  }
  return sentence;
}

std::vector<int> Pauses(Sentence sentence) {
  MarkPauses(sentence);
  std::vector<int> pauses;
  for (const auto& w : sentence) pauses.push_back(w.Pause);
  return pauses;
}

// Pause depends on a word's tags and the next word's tags. The last word gets 3. F3 gets 1 before
// a verb and 2 before a noun. A word gets 0 before an AL word. F1, F10 and F11 get 2 before
// anything.
TEST(MarkPauses, ByTheClassesOfEachWordAndTheNext) {
  const struct {
    const char* name;
    Sentence sentence;
    std::vector<int> pauses;
  } kCases[] = {
      {"one word", Words({{"a", "N1,"}}), {3}},
      {"F3 before a verb, before a noun",
       Words({{"a", "F3,"}, {"b", "F,"}, {"c", "F3,"}, {"d", "N1,"}, {"e", "N1,"}}),
       {1, 0, 2, 1, 3}},
      {"F1, F10 and F11 pause after the verb",
       Words({{"a", "F1,"}, {"b", "F10,"}, {"c", "F11,"}, {"d", "N1,"}}),
       {2, 2, 2, 3}},
      {"nothing before an Arabic-article word",
       Words({{"a", "N1,"}, {"b", "AL,"}, {"c", "N1,"}}),
       {0, 1, 3}},
      {"short before the closing symbol",
       Words({{"a", "F4,"}, {"b", "N1,"}, {"c", "SY,"}}),
       {2, 1, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pauses(c.sentence), c.pauses);
  }
}

std::vector<int> Intonations(Sentence sentence) {
  MarkIntonation(sentence);
  std::vector<int> marks;
  for (const auto& w : sentence) marks.push_back(w.Intonation);
  return marks;
}

// Intonation follows the closing SY symbol. A full stop marks the word before it with 2. A
// question mark, Persian or Latin, puts 3 on an H6 question word if there is one, or else on the
// word before the symbol. "!" puts 4 on the word before. A lone stop, or no symbol at all, leaves
// every mark 0.
TEST(MarkIntonation, ByTheClosingMark) {
  const std::string kWhy = Win1256("چرا");
  const struct {
    const char* name;
    Sentence sentence;
    std::vector<int> marks;
  } kCases[] = {
      {"statement", Words({{"a", "N1,"}, {"b", "F1,"}, {".", "SY,"}}), {0, 2, 0}},
      {"question word", Words({{kWhy, "H6,"}, {"b", "F1,"}, {Win1256("؟"), "SY,"}}), {3, 0, 0}},
      {"question without one", Words({{"a", "N1,"}, {"b", "F1,"}, {"?", "SY,"}}), {0, 3, 0}},
      {"exclamation", Words({{"a", "N1,"}, {"!", "SY,"}}), {4, 0}},
      {"a lone full stop", Words({{".", "SY,"}}), {0}},
      {"no closing symbol", Words({{"a", "N1,"}, {"b", "F1,"}}), {0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Intonations(c.sentence), c.marks);
  }
}

}  // namespace
}  // namespace relvo::analysis
