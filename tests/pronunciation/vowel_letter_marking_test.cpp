/*
 * Tests MarkVowelLetters, which settles each yeh and vav as a consonant or a vowel letter by
 * writing a sukun or fatha, judged from its neighbours as written. A yeh after a consonant and
 * before an alef is doubled, and a vav between a consonant and an alef puts a fatha on that
 * consonant. In some cases آ is rewritten as ا, and ى as ي. All other characters are copied, and
 * NUL is dropped.
 */
#include "pronunciation/vowel_letter_marking.h"

#include <gtest/gtest.h>

#include <string>

#include "support/win1256.h"

namespace relvo::pronunciation {
namespace {

using relvo::testing::Win1256;

// Kept as a raw byte so the marker sees ى itself, not the ي that Win1256 would turn it into.
constexpr char kAlefMaksura[] = "\xEC";  // ى, which Win1256() folds into ي

struct MarkingCase {
  const char* name;
  std::string word;
  std::string marked;
};

// Runs one case under its name so a failing case names itself.
void ExpectMarked(const MarkingCase& c) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(MarkVowelLetters(c.word), c.marked);
}

// After a consonant, a yeh before ا, or before و followed by a consonant, gets a second yeh with
// sukun ("بياب" gives "بييْاب"). At the start, a yeh takes fatha before a consonant and sukun
// before a vowel letter. After آ, a short vowel or an inner alef, it takes sukun. After an initial
// alef or dammatan, it stays bare.
TEST(MarkVowelLetters, MarksYeh) {
  const MarkingCase kCases[] = {
      {"after a consonant, before آ and و", Win1256("بيآو"), Win1256("بيآوْ")},
      {"after a consonant, before آ and ي", Win1256("بيآي"), Win1256("بيآيْ")},
      {"after a consonant, before آ", Win1256("بيآب"), Win1256("بيآب")},
      {"after a consonant, before ا and و", Win1256("بياو"), Win1256("بييْاوْ")},
      {"after a consonant, before ا and ى", Win1256("بيا") + kAlefMaksura, Win1256("بييْايْ")},
      {"after a consonant, before ا", Win1256("بياب"), Win1256("بييْاب")},
      {"after a consonant, before و and آ", Win1256("بيوآ"), Win1256("بيوْآ")},
      {"after a consonant, before و and ا", Win1256("بيوا"), Win1256("بيوْا")},
      {"after a consonant, before و and ي", Win1256("بيوي"), Win1256("بيوْي")},
      {"after a consonant, before و", Win1256("بيوب"), Win1256("بييْوب")},
      {"after a consonant", Win1256("بيب"), Win1256("بيب")},
      {"after sukun, which is not vowel-like", Win1256("بْيا"), Win1256("بْييْا")},
      {"ى after a consonant is kept as written", Win1256("ب") + kAlefMaksura,
       Win1256("ب") + kAlefMaksura},
      {"first, before آ and و", Win1256("يآو"), Win1256("يْاوْ")},
      {"first, before ا and ي", Win1256("ياي"), Win1256("يْايْ")},
      {"first, before آ", Win1256("يآب"), Win1256("يْاب")},
      {"first, before و and ا", Win1256("يوا"), Win1256("يَوْا")},
      {"first, before و and ي", Win1256("يوي"), Win1256("يْويْ")},
      {"first, before و", Win1256("يوب"), Win1256("يْوب")},
      {"first", Win1256("يب"), Win1256("يَب")},
      {"ى first is written as ي", kAlefMaksura + Win1256("ب"), Win1256("يَب")},
      {"after آ", Win1256("آي"), Win1256("آيْ")},
      {"after a short vowel", Win1256("بَي"), Win1256("بَيْ")},
      {"ى after a short vowel is written as ي", Win1256("بَ") + kAlefMaksura, Win1256("بَيْ")},
      {"after an initial alef", Win1256("ايران"), Win1256("ايران")},
      {"after an inner alef", Win1256("باي"), Win1256("بايْ")},
      {"after و", Win1256("آوي"), Win1256("آوْي")},
      {"after dammatan", Win1256("بٌي"), Win1256("بٌي")},
      {"final يا", Win1256("دنيا"), Win1256("دنييْا")},
  };
  for (const auto& c : kCases) ExpectMarked(c);
}

// A vav between a consonant and an alef gives the consonant a fatha and the vav a sukun ("بواب"
// gives "بَوْاب"). When the vav is followed by ي, the yeh gets the sukun and the vav stays bare. A
// vav at the start takes fatha before a consonant and sukun before a vowel letter. After آ, a
// short vowel or an inner alef, it takes sukun.
TEST(MarkVowelLetters, MarksVav) {
  const MarkingCase kCases[] = {
      {"after a consonant, before آ and و", Win1256("بوآو"), Win1256("بوآوْ")},
      {"after a consonant, before آ and ي", Win1256("بوآي"), Win1256("بوآيْ")},
      {"after a consonant, before آ", Win1256("بوآب"), Win1256("بوآب")},
      {"after a consonant, before ا and و", Win1256("بواو"), Win1256("بَوْاوْ")},
      {"after a consonant, before ا and ي", Win1256("بواي"), Win1256("بَوْايْ")},
      {"after a consonant, before ا", Win1256("بواب"), Win1256("بَوْاب")},
      {"after a consonant, before ي and آ", Win1256("بويآ"), Win1256("بويْآ")},
      {"after a consonant, before ى and ا", Win1256("بو") + kAlefMaksura + Win1256("ا"),
       Win1256("بويْا")},
      {"after a consonant, before ي and و", Win1256("بويو"), Win1256("بويْو")},
      {"after a consonant, before ي", Win1256("بويب"), Win1256("بويْب")},
      {"after a consonant", Win1256("بوب"), Win1256("بوب")},
      {"first, before ا and و", Win1256("واو"), Win1256("وْاوْ")},
      {"first, before آ and ي", Win1256("وآي"), Win1256("وْايْ")},
      {"first, before آ", Win1256("وآب"), Win1256("وْاب")},
      {"first, before ي and ا", Win1256("ويا"), Win1256("وْييْا")},
      {"first, before ي and و", Win1256("ويو"), Win1256("وْيوْ")},
      {"first, before ي", Win1256("ويب"), Win1256("وْيب")},
      {"first", Win1256("وب"), Win1256("وَب")},
      {"after آ", Win1256("آو"), Win1256("آوْ")},
      {"after a short vowel", Win1256("بُو"), Win1256("بُوْ")},
      {"after an initial alef", Win1256("او"), Win1256("او")},
      {"after an inner alef", Win1256("باو"), Win1256("باوْ")},
      {"after ي", Win1256("آيو"), Win1256("آيْو")},
      {"after dammatan", Win1256("بٌو"), Win1256("بٌو")},
  };
  for (const auto& c : kCases) ExpectMarked(c);
}

TEST(MarkVowelLetters, CopiesOtherCharactersAndDropsNul) {
  const MarkingCase kCases[] = {
      {"no vav or yeh", Win1256("كتاب‌ها ًّ5x"), Win1256("كتاب‌ها ًّ5x")},
      {"NUL", std::string("\xC8\0\xE6", 3), Win1256("بو")},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) ExpectMarked(c);
}

// The letter after a consumed group is judged by what was written in the
// word, not by the sukun the group wrote.
TEST(MarkVowelLetters, ReadsNeighboursInTheWordAsGiven) {
  // The و after آ takes a sukun, but the ي that follows is judged by the written و, so it stays
  // bare as in "آوي", which gives "آوْي".
  ExpectMarked({"yeh after a consumed vav", Win1256("بيآويا"), Win1256("بيآوْيا")});
}

}  // namespace
}  // namespace relvo::pronunciation
