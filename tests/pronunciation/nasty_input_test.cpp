// Every operation over inputs no one would type: empty text, each single
// byte, every short mix of the characters the rules look at, long runs and
// random bytes. Run under AddressSanitizer this also proves that no rule
// reads outside its text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "pronunciation/letter_to_phoneme.h"
#include "pronunciation/unify.h"
#include "pronunciation/vowel_letter_marking.h"

namespace relvo::pronunciation {
namespace {

// Every symbol a phoneme reader may emit; any other byte in the output breaks an invariant.
constexpr std::string_view kPhonemeSymbols = "AaeouiwvybptjChxdrZSqfkglmnsz";
// Adds space for the readers that keep word breaks.
constexpr std::string_view kPhonemeSymbolsAndSpace = "AaeouiwvybptjChxdrZSqfkglmnsz ";
// آ ا و ي ى ب, the eight signs, half-space, tatweel, space, NUL, line feed,
// right-to-left mark.
constexpr std::string_view kRuleCharacters(
    "\xC2\xC7\xE6\xED\xEC\xC8\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA\x9D\xDC \0\n\xFE", 20);
constexpr std::string_view kVowelSigns = "\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA";
// Only these five signs count toward VowelSignAgreement, unlike the eight that RemoveVowelSigns
// strips.
constexpr std::string_view kMarkingSigns = "\xF3\xF5\xF6\xF8\xFA";
// UnifyCharacters must replace each of these bytes, so none may remain in its output.
constexpr std::string_view kUnifiedAway = "\x98\xEC\xAA\xA1\xFE\x93\xBA";

// Builds about eight and a half thousand inputs: the empty text, all 256 single bytes, and every
// three-character mix of the 20 rule characters (8,000). To these it adds 5,000-byte runs of each
// rule character, 2,000 repeats of five short units, and 300 random strings of 1–64 bytes.
std::vector<std::string> NastyInputs() {
  std::vector<std::string> inputs = {""};
  for (int byte = 0; byte < 256; ++byte) inputs.emplace_back(1, static_cast<char>(byte));
  for (char a : kRuleCharacters) {
    for (char b : kRuleCharacters) {
      for (char c : kRuleCharacters) inputs.push_back({a, b, c});
    }
  }
  for (char c : kRuleCharacters) inputs.emplace_back(5000, c);
  for (const char* unit : {"\xED\xC7", "\xE6\xC2", "\xDC ", "\xC8\xFA", "\xC7\xE6\xED"}) {
    std::string run;
    for (int i = 0; i < 2000; ++i) run += unit;
    inputs.push_back(run);
  }
  // A fixed seed keeps the random inputs the same on every run, so a failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(1, 64);
  for (int i = 0; i < 300; ++i) {
    std::string text(length(random), '\0');
    for (char& c : text) c = static_cast<char>(byte(random));
    inputs.push_back(text);
  }
  return inputs;
}

// Shows at most the first 16 bytes in hex, then the full length, so traces of 5,000-byte inputs
// stay short; "ab" gives "61 62 (2 bytes)".
std::string Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char c : text.substr(0, 16)) {
    const auto byte = static_cast<unsigned char>(c);
    hex += {kDigits[byte >> 4], kDigits[byte & 15], ' '};
  }
  return hex + "(" + std::to_string(text.size()) + " bytes)";
}

bool OnlyUses(std::string_view text, std::string_view alphabet) {
  return text.find_first_not_of(alphabet) == std::string_view::npos;
}

// The unsigned cast keeps bytes from 0x80 up from turning negative and counting as blank.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

void CheckCleanup(const std::string& text) {
  const std::string unified = UnifyCharacters(text);
  EXPECT_TRUE(unified.empty() ||
              (!IsBlankOrControl(unified.front()) && !IsBlankOrControl(unified.back())));
  EXPECT_EQ(unified.find_first_of(kUnifiedAway), std::string::npos);

  const std::string bare = RemoveVowelSigns(text);
  EXPECT_EQ(bare.find_first_of(kVowelSigns), std::string::npos);
  EXPECT_FALSE(HasVowelSigns(bare));

  // Counts the marking signs in the input, so text holding k of them must score k against itself.
  std::size_t marking_signs = 0;
  for (const char c : text) marking_signs += kMarkingSigns.find(c) != std::string_view::npos;
  EXPECT_EQ(VowelSignAgreement(text, text), static_cast<int>(marking_signs));
  EXPECT_EQ(VowelSignAgreement(text, ""), 0);
  // Each typed character moves the score by one at most.
  EXPECT_LE(std::abs(VowelSignAgreement(text, bare)), static_cast<int>(text.size()));
  EXPECT_LE(std::abs(VowelSignAgreement(bare, text)), static_cast<int>(bare.size()));
}

void CheckPronunciation(const std::string& text) {
  EXPECT_TRUE(OnlyUses(VowelledToPhonemes(text), kPhonemeSymbols));
  EXPECT_TRUE(OnlyUses(MapLettersToPhonemes(text), kPhonemeSymbolsAndSpace));

  // Marking must drop NUL, and an empty cluster vowel must leave the marked text unchanged.
  const std::string marked = MarkVowelLetters(text);
  EXPECT_EQ(marked.find('\0'), std::string::npos);
  EXPECT_EQ(InsertClusterVowel(marked, ""), marked);
  // Tries the default cluster vowel, an empty one and a two-byte one on every input.
  for (const std::string_view cluster_vowel :
       {kDefaultClusterVowel, std::string_view(""), std::string_view("\xF5\xFA")}) {
    EXPECT_TRUE(OnlyUses(BareWordToPhonemes(text, cluster_vowel), kPhonemeSymbolsAndSpace));
  }
}

TEST(NastyInput, EveryOperationKeepsItsInvariants) {
  for (const std::string& text : NastyInputs()) {
    SCOPED_TRACE(Hex(text));
    CheckCleanup(text);
    CheckPronunciation(text);
  }
}

}  // namespace
}  // namespace relvo::pronunciation
