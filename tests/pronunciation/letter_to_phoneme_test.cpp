/*
 * Tests the readers that turn single-byte Windows-1256 Persian text into Latin phoneme strings.
 * VowelledToPhonemes reads the vowel signs as written, and MapLettersToPhonemes picks each
 * letter's sound from its neighbours. InsertClusterVowel writes a chosen sign into consonant
 * clusters, and BareWordToPhonemes reads an unvowelled word with a given cluster vowel. Win1256
 * converts the Arabic-script literals into the encoding these functions take. Raw bytes are used
 * where Win1256 would change a letter.
 */
#include "pronunciation/letter_to_phoneme.h"

#include <gtest/gtest.h>

#include <string>

#include "support/win1256.h"

namespace relvo::pronunciation {
namespace {

using relvo::testing::Win1256;

// Kept as a raw byte so the input reaches the functions as typed, and their own handling of ى is
// what the test checks.
constexpr char kAlefMaksura[] = "\xEC";  // ى, which Win1256() folds into ي
// Passed as the cluster vowel in cases that expect "o" instead of the default "e".
constexpr std::string_view kDamma = "\xF5";

// The text is a std::string because it is built by Win1256 or by joining raw bytes.
struct ReadingCase {
  const char* name;
  std::string text;
  const char* phonemes;
};

// Both readers give each consonant the same symbol, and several letters share one. ث, س and ص give
// s; ذ, ز, ض and ظ give z; ت and ط give t; ح and ه give h; غ and ق give q. ع gives w, the same
// symbol that marks a glottal stop.
TEST(LetterToPhoneme, ReadsEveryConsonantTheSameInBothReadings) {
  const std::string consonants = Win1256("بپتثجچحخدذرزژسشصضطظعغفقكگلمنه");
  const char* const kPhonemes = "bptsjChxdzrzZsSsztzwqfqkglmnh";
  EXPECT_EQ(VowelledToPhonemes(consonants), kPhonemes);
  EXPECT_EQ(MapLettersToPhonemes(consonants), kPhonemes);
}

TEST(LetterToPhoneme, SilentCharactersGiveNoPhoneme) {
  const struct {
    const char* name;
    std::string character;
  } kCases[] = {
      {"shadda", Win1256("ّ")},   {"sukun", Win1256("ْ")}, {"kasratan", Win1256("ٍ")},
      {"hamza", Win1256("ء")},   {"أ", Win1256("أ")},    {"ؤ", Win1256("ؤ")},
      {"إ", Win1256("إ")},       {"ئ", Win1256("ئ")},    {"ة", Win1256("ة")},
      {"tatweel", Win1256("ـ")}, {"half-space", "\x9D"}, {"digit", "5"},
      {"Latin letter", "x"},     {"punctuation", "."},   {"NUL", std::string(1, '\0')},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Putting the character between two consonants checks that it leaves no trace inside a word,
    // not only at the edges.
    const std::string between = Win1256("ب") + c.character + Win1256("د");
    EXPECT_EQ(VowelledToPhonemes(between), "bd");
    EXPECT_EQ(MapLettersToPhonemes(between), "bd");
    EXPECT_EQ(VowelledToPhonemes(c.character), "");
    EXPECT_EQ(BareWordToPhonemes(c.character, kDefaultClusterVowel), "");
  }
}

// آ reads as a glottal w plus A, and an alef with a short-vowel sign reads as w plus that vowel.
// Vav and yeh are consonants (v, y) before sukun or fatha and vowels (u, i) otherwise. Tanwin and
// spaces give nothing. The last cases show the text is unified first, so ى reads as i ("mostafi").
TEST(VowelledToPhonemes, ReadsVowelledForms) {
  const ReadingCase kCases[] = {
      {"vav before sukun", Win1256("دَوْر"), "davr"},
      {"آ", Win1256("آب"), "wAb"},
      {"آ after a letter", Win1256("دَرآمَد"), "darwAmad"},
      {"alef with fatha first", Win1256("اَسب"), "wasb"},
      {"alef with kasra", Win1256("اِ"), "we"},
      {"final alef", Win1256("بابا"), "bAbA"},
      {"kasra", Win1256("كِتاب"), "ketAb"},
      {"yeh before fatha", Win1256("يَك"), "yak"},
      {"yeh as a vowel", Win1256("بيد"), "bid"},
      {"vav as a vowel", Win1256("دود"), "dud"},
      {"vav before fatha", Win1256("بُوَد"), "bovad"},
      {"tanwin is silent", Win1256("كِتابًٌ"), "ketAb"},
      {"spaces are silent", Win1256("شَهرِ تِهران"), "SahretehrAn"},
      {"seyyed with sukun is unified first", Win1256("سيْد"), "sid"},
      {"keheh is unified first", "\x98" + Win1256("تاب"), "ktAb"},
      {"alef maksura is unified first", Win1256("مُصطَف") + kAlefMaksura, "mostafi"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VowelledToPhonemes(c.text), c.phonemes);
  }
}

// An initial alef gets the cluster vowel before a consonant or sukun, but not before yeh or a
// short vowel. Two initial consonants get it after the first. In a run of three consonants it goes
// after the middle one: in "مابست", after ا come ب, س and ت, and the sign lands after س. Sukun or
// a half-space closing the cluster blocks the insertion, and ى counts as a consonant here. An
// empty cluster vowel leaves the text as it is, and a two-sign one is inserted whole.
TEST(InsertClusterVowel, BreaksClusters) {
  const struct {
    const char* name;
    std::string marked;
    std::string_view cluster_vowel;
    std::string broken;
  } kCases[] = {
      {"initial alef before a consonant", Win1256("اسب"), kDefaultClusterVowel, Win1256("اِسب")},
      {"initial alef before sukun", Win1256("اْب"), kDefaultClusterVowel, Win1256("اِْب")},
      {"initial alef before yeh", Win1256("ايران"), kDefaultClusterVowel, Win1256("ايران")},
      {"initial alef before a short vowel", Win1256("اَبر"), kDefaultClusterVowel, Win1256("اَبر")},
      {"lone alef", Win1256("ا"), kDefaultClusterVowel, Win1256("ا")},
      {"two initial consonants", Win1256("بر"), kDefaultClusterVowel, Win1256("بِر")},
      {"two initial consonants, damma", Win1256("دنييْا"), kDamma, Win1256("دُنييْا")},
      {"three consonants", Win1256("مابست"), kDefaultClusterVowel, Win1256("مابسِت")},
      {"both rules", Win1256("دستبند"), kDefaultClusterVowel, Win1256("دِستبِند")},
      {"sukun closes a cluster", Win1256("مابسْت"), kDefaultClusterVowel, Win1256("مابسْت")},
      {"half-space closes a cluster", Win1256("مابس‌"), kDefaultClusterVowel,
       Win1256("مابس‌")},
      {"ى is not vowel-like here", Win1256("ب") + kAlefMaksura, kDefaultClusterVowel,
       Win1256("بِ") + kAlefMaksura},
      {"single consonant", Win1256("ب"), kDefaultClusterVowel, Win1256("ب")},
      {"empty cluster vowel", Win1256("دستبند"), "", Win1256("دستبند")},
      {"longer cluster vowel", Win1256("بر"), "\xF6\xFA", Win1256("بِْر")},
      {"empty", "", kDefaultClusterVowel, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InsertClusterVowel(c.marked, c.cluster_vowel), c.broken);
  }
}

// An alef reads as w plus a vowel when the vav or yeh after it carries the vowel ("اوج" gives
// "wuj"). When that vav ends the word or is followed by an alef, the alef is a long A ("او" gives
// "Au"). Vav is v at the start, before an alef or before sukun, and u elsewhere. Dammatan reads as
// o, or as u before vav, fathatan reads as A, and spaces are kept.
TEST(MapLettersToPhonemes, ReadsLettersByContext) {
  const ReadingCase kCases[] = {
      {"آ", Win1256("آب"), "wAb"},
      {"alef carrying a vowel", Win1256("اَب"), "wab"},
      {"alef before a vav that ends the word", Win1256("او"), "Au"},
      {"alef before a vowel vav", Win1256("اوج"), "wuj"},
      {"alef before vav and alef", Win1256("اوا"), "AvA"},
      {"alef before a vowel yeh", Win1256("ايران"), "wirAn"},
      {"alef before yeh and vav", Win1256("ايو"), "Aiu"},
      {"alef before vav and vav", Win1256("اوو"), "wuu"},
      {"alef before a consonant", Win1256("اب"), "Ab"},
      {"vav first", Win1256("وب"), "vb"},
      {"vav before alef", Win1256("دوا"), "dvA"},
      {"vav before sukun", Win1256("دوْ"), "dv"},
      {"vav as a vowel", Win1256("دو"), "du"},
      {"vav before an alef that became a glottal stop", Win1256("دواَ"), "duwa"},
      {"yeh first", Win1256("يب"), "yb"},
      {"yeh before sukun", Win1256("بيْ"), "by"},
      {"yeh as a vowel", Win1256("بي"), "bi"},
      {"ى as a vowel", Win1256("ب") + kAlefMaksura, "bi"},
      {"ى first", kAlefMaksura + Win1256("َ"), "ya"},
      {"dammatan before vav", Win1256("بٌو"), "bu"},
      {"dammatan", Win1256("بٌ"), "bo"},
      {"fathatan", Win1256("بً"), "bA"},
      {"space", Win1256("ب ب"), "b b"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MapLettersToPhonemes(c.text), c.phonemes);
  }
}

// The words are plain literals converted in the loop. For "دنيا", the default cluster vowel reads
// as e, damma as o, and an empty one inserts nothing.
TEST(BareWordToPhonemes, ReadsBareWords) {
  const struct {
    const char* name;
    const char* word;
    std::string_view cluster_vowel;
    const char* phonemes;
  } kCases[] = {
      {"ايران", "ايران", kDefaultClusterVowel, "wirAn"},
      {"دنيا with damma", "دنيا", kDamma, "doniyA"},
      {"دنيا with no cluster vowel", "دنيا", "", "dniyA"},
      {"دنيا with the default", "دنيا", kDefaultClusterVowel, "deniyA"},
      {"آب", "آب", kDefaultClusterVowel, "wAb"},
      {"initial alef before a consonant", "اسب", kDefaultClusterVowel, "wesb"},
      {"initial cluster", "كتاب", kDefaultClusterVowel, "ketAb"},
      {"vav before alef", "بوا", kDefaultClusterVowel, "bavA"},
      {"initial yeh", "يك", kDefaultClusterVowel, "yak"},
      {"inner yeh", "ميز", kDefaultClusterVowel, "miz"},
      {"fathatan", "بً", "", "bA"},
      {"empty", "", kDefaultClusterVowel, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BareWordToPhonemes(Win1256(c.word), c.cluster_vowel), c.phonemes);
  }
}

}  // namespace
}  // namespace relvo::pronunciation
