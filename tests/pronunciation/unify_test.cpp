/*
 * Tests UnifyCharacters and the vowel-sign helpers. UnifyCharacters brings variant letters and
 * punctuation to one form, collapses runs of spaces, and adds a space after each half-space and
 * before each line break. It also trims blanks and control bytes from both ends and removes
 * tatweel. HasVowelSigns, RemoveVowelSigns and VowelSignAgreement work on diacritics. The later
 * tests pin the order of the unify steps and show that a second run is not always a no-op.
 */
#include "pronunciation/unify.h"

#include <gtest/gtest.h>

#include <string>

#include "support/win1256.h"

namespace relvo::pronunciation {
namespace {

using relvo::testing::Win1256;

// A space goes before each CR and each LF, so "b\r\nc" gives "b \r \nc". A right-to-left mark
// becomes a half-space plus a space. Only the left double quote becomes '"'. Only the ends are
// trimmed of blanks and control bytes.
TEST(UnifyCharacters, UnifiesEquivalentForms) {
  const struct {
    const char* name;
    std::string text;
    std::string unified;
  } kCases[] = {
      {"seyyed with sukun", Win1256("سيْد"), Win1256("سيد")},
      {"seyyed with sukun twice", Win1256("سيْد سيْد"), Win1256("سيد سيد")},
      {"keheh", "\x98" + Win1256("تاب"), Win1256("كتاب")},
      {"alef maksura", Win1256("مصطف") + "\xEC", Win1256("مصطفي")},
      {"heh doachashmee", "\xAA", Win1256("ه")},
      {"Arabic comma", Win1256("الف، ب"), Win1256("الف, ب")},
      {"Arabic semicolon", Win1256("الف؛ ب"), Win1256("الف; ب")},
      {"left double quote", "\x93x\x94", "\"x\x94"},
      {"runs of spaces", "a  b     c", "a b c"},
      {"half-space", "x\x9Dz", "x\x9D z"},
      {"right-to-left mark", "x\xFEz", "x\x9D z"},
      {"line breaks", "a\nb\r\nc", "a \nb \r \nc"},
      {"surrounding blanks and controls", " \t\x01x y\r\n ", "x y"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnifyCharacters(c.text), c.unified);
  }
}

// Tatweel is removed only while the text is longer than two characters. Trimming comes first, so "
// بـ " is judged as two characters and keeps its tatweel.
TEST(UnifyCharacters, RemovesTatweelUnlessTheTextIsALetterOrTwo) {
  const struct {
    const char* name;
    std::string text;
    std::string unified;
  } kCases[] = {
      {"lone tatweel", Win1256("ـ"), Win1256("ـ")},
      {"letter with its tatweel", Win1256("بـ"), Win1256("بـ")},
      {"letter with its tatweel, blanks around", Win1256("  بـ "), Win1256("بـ")},
      {"longer word", Win1256("كـتـــاب"), Win1256("كتاب")},
      // Removal stops once the text is down to two characters.
      {"letter and three tatweels", Win1256("بـــ"), Win1256("بـ")},
      {"tatweels only", Win1256("ـــــ"), Win1256("ــ")},
      {"tatweel inside a sentence", Win1256("سـلام دوست"), Win1256("سلام دوست")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnifyCharacters(c.text), c.unified);
  }
}

// Each case only comes out this way when the steps run in their fixed order.
TEST(UnifyCharacters, AppliesStepsInOrder) {
  // The seyyed spelling is fixed before tatweel and ى are handled. Spaces are collapsed before the
  // half-space adds its own, so "a\x9D b" keeps its space and gains a second one.
  const struct {
    const char* name;
    std::string text;
    std::string unified;
  } kCases[] = {
      // The seyyed spelling is fixed before tatweel and alef maksura are.
      {"tatweel inside seyyed", Win1256("سيْـد"), Win1256("سيْد")},
      {"alef maksura in seyyed", Win1256("س") + "\xEC" + Win1256("ْد"), Win1256("سيْد")},
      // Spaces are collapsed before the half-space gets its own.
      {"half-space before a space", "a\x9D b", "a\x9D  b"},
      {"right-to-left mark before a space", "a\xFE b", "a\x9D  b"},
      // The space a line break gets is inside the text, so it stays.
      {"space before a line break", "a \nb", "a  \nb"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnifyCharacters(c.text), c.unified);
  }
}

TEST(UnifyCharacters, RunsAgainOnlyToAddSpacesAfterHalfSpacesAndBeforeLineBreaks) {
  // Unifying the output of the first run adds one more space after each half-space and before each
  // line break. Collapsing comes before adding, so a single space is left alone and then gets a
  // neighbour. Text with neither stays unchanged.
  const std::string once =
      UnifyCharacters(Win1256("  كـتاب‌ها،\nمصطف") + "\xEC \x98 ");
  EXPECT_EQ(once, Win1256("كتاب‌ ها, \nمصطفي ك"));
  EXPECT_EQ(UnifyCharacters(once), Win1256("كتاب‌  ها,  \nمصطفي ك"));

  const std::string plain = UnifyCharacters(Win1256("كـتاب ها، مصطف") + "\xEC");
  EXPECT_EQ(UnifyCharacters(plain), plain);
}

// Only the five marking signs count; tanwin alone gives false.
TEST(HasVowelSigns, LooksForMarkingSignsOnly) {
  const struct {
    const char* name;
    std::string text;
    bool has_signs;
  } kCases[] = {
      {"fatha", Win1256("بَ"), true},         {"damma", Win1256("بُ"), true},
      {"kasra", Win1256("بِ"), true},         {"shadda", Win1256("بّ"), true},
      {"sukun", Win1256("بْ"), true},         {"tanwin only", Win1256("بًٌٍ"), false},
      {"bare word", Win1256("كتاب"), false}, {"empty", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasVowelSigns(c.text), c.has_signs);
  }
}

TEST(RemoveVowelSigns, RemovesAllEightSignsAndNothingElse) {
  // All eight signs go, and shadda and sukun on the same letter are removed together.
  EXPECT_EQ(RemoveVowelSigns(Win1256("كِتابً بُوْدٌ مَرٍّ")), Win1256("كتاب بود مر"));
  // Arabic comma, tatweel, half-space and hamza are not vowel signs, so nothing changes.
  EXPECT_EQ(RemoveVowelSigns(Win1256("آب، ـ‌ء")), Win1256("آب، ـ‌ء"));
  EXPECT_EQ(RemoveVowelSigns(""), "");
}

// Each typed marking sign scores +1 when the candidate has the same sign at that letter and −1
// when it lacks it or has another. A typed sukun on a letter the candidate leaves bare also scores
// +1. Signs only the candidate has are ignored. "مُحَمَّد" has damma, fatha, fatha and shadda, so
// it scores 4 against itself.
TEST(VowelSignAgreement, ScoresTypedSignsAgainstACandidate) {
  const struct {
    const char* name;
    const char* typed;
    const char* candidate;
    int score;
  } kCases[] = {
      {"identical", "كِتابْ", "كِتابْ", 2},
      {"identical with shadda", "مُحَمَّد", "مُحَمَّد", 4},
      {"typed sign the candidate lacks", "كِتاب", "كتاب", -1},
      {"different sign", "كَتاب", "كِتاب", -1},
      {"typed sukun on a letter the candidate leaves bare", "بْ", "ب", 1},
      {"typed sukun before a bare letter", "بْت", "بت", 1},
      {"candidate's extra signs", "كتاب", "كِتابْ", 0},
      {"candidate's extra sign, then a shared one", "كتابْ", "كِتابْ", 1},
      {"nothing typed", "", "كِتاب", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VowelSignAgreement(Win1256(c.typed), Win1256(c.candidate)), c.score);
  }
}

// An empty candidate gives 0, whatever signs were typed.
TEST(VowelSignAgreement, EmptyCandidateScoresZero) {
  EXPECT_EQ(VowelSignAgreement(Win1256("كِتاب"), ""), 0);
  EXPECT_EQ(VowelSignAgreement(Win1256("ْ"), ""), 0);
}

}  // namespace
}  // namespace relvo::pronunciation
