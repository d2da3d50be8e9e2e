// Every preparation step over inputs no one would type: each single byte,
// short mixes of the characters the steps look at, long runs, random bytes
// and megabyte texts. Run under AddressSanitizer this also proves that no
// step reads outside its text; the long texts fail by time-out if a step
// grows faster than its input.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "reading/dates.h"
#include "speech/sentence_cutting.h"
#include "speech/text_preparation.h"
#include "speech/tokens.h"

namespace relvo::speech {
namespace {

// Letters of both scripts, ZWNJ, an HTS symbol byte, a digit, the points and
// ends, CR, LF, NUL, 0xFF, the markers.
constexpr std::string_view kStepCharacters("\xC8\xC7z\x9D\x15\x31.,/:!?\r\n\0\xFF\x01\x03 ", 19);

const KnowsWord kKnowsNothing = [](std::string_view) { return false; };
const StopRequested kNeverStop = [] { return false; };

std::string Random(std::mt19937& random, std::size_t size, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.empty() ? 255 : alphabet.size() - 1);
  std::string text(size, '\0');
  for (char& c : text) {
    c = alphabet.empty() ? static_cast<char>(pick(random)) : alphabet[pick(random)];
  }
  return text;
}

std::vector<std::string> NastyInputs() {
  std::vector<std::string> inputs = {""};
  for (int byte = 0; byte < 256; ++byte) inputs.emplace_back(1, static_cast<char>(byte));
  for (const char a : kStepCharacters) {
    for (const char b : kStepCharacters) {
      for (const char c : kStepCharacters) inputs.push_back({a, b, c});
    }
  }
  for (const char c : kStepCharacters) inputs.emplace_back(5000, c);
  std::mt19937 random(20240612);
  std::uniform_int_distribution<std::size_t> length(1, 64);
  for (int i = 0; i < 300; ++i) inputs.push_back(Random(random, length(random), {}));
  for (int i = 0; i < 300; ++i) inputs.push_back(Random(random, length(random), kStepCharacters));
  inputs.push_back(Random(random, 100'000, {}));
  inputs.push_back(Random(random, 100'000, kStepCharacters));
  return inputs;
}

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  return text;
}

std::string WithoutMarks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\x01' || c == '\x03'; });
  return text;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < ' '; }

// Checks what each step promises for any input.
void CheckSteps(const std::string& text) {
  const std::string stripped = StripControls(text);
  // A CR deleted later codes left at the front stays: harmless, it is blank.
  for (std::size_t i = 0; i < stripped.size(); ++i) {
    if (IsControl(stripped[i])) {
      EXPECT_TRUE(stripped[i] == '\r' || (i > 0 && stripped[i - 1] == '\x9D'));
    }
  }
  std::string controls_gone = text;
  std::erase_if(controls_gone, IsControl);
  std::string stripped_controls_gone = stripped;
  std::erase_if(stripped_controls_gone, IsControl);
  EXPECT_EQ(stripped_controls_gone, controls_gone);

  const std::string normalized = NormalizeText(text);
  EXPECT_EQ(normalized.find_first_of(std::string_view("\x98\xEC\xAA\xA1\xFE\x93\xBA\xA0")),
            std::string::npos);
  EXPECT_FALSE(!normalized.empty() && static_cast<unsigned char>(normalized.back()) <= ' ');

  const std::size_t end = FindSentenceEnd(text);
  EXPECT_LE(end, text.size());

  // Segments only add separators and markers.
  EXPECT_EQ(WithoutMarks(SplitSegments(text, 3, false)), WithoutMarks(text));
  SplitSegments(text, kSegmentLetters, true);

  for (const std::string& sentence : CutSentences(text, {}, kKnowsNothing, kNeverStop)) {
    EXPECT_FALSE(sentence.empty());
  }
  CutSentences(text, {.segment_letters = 1, .recorded_word_voice = true}, kKnowsNothing,
               kNeverStop);

  // Tokens lose only blanks.
  std::string joined;
  for (const std::string& token : SplitTokens(text)) {
    EXPECT_NE(WithoutBlanks(token), "");
    joined += token;
  }
  EXPECT_EQ(WithoutBlanks(joined), WithoutBlanks(reading::ReadDates(text)));

  EncodeHtsSymbols(text, kHtsVoice, "?!.\x9D");
  SeparateDigits(text);
  IsLatinText(text, kKnowsNothing);
}

TEST(PreparationSteps, HoldTheirPromisesOnAnyInput) {
  for (const std::string& text : NastyInputs()) {
    SCOPED_TRACE(::testing::Message() << "input of " << text.size() << " bytes starting "
                                      << static_cast<int>(text.empty() ? -1 : text[0]));
    CheckSteps(text);
  }
}

TEST(PreparationSteps, TakeMegabyteTexts) {
  constexpr std::size_t kMegabyte = 1 << 20;
  EXPECT_EQ(NormalizeText(std::string(kMegabyte, ' ')), "");
  EXPECT_EQ(StripControls(std::string(kMegabyte, '\x05')), "");
  EXPECT_EQ(StripControls(std::string(kMegabyte, ' ')), std::string(kMegabyte, ' '));

  std::string mixed;
  while (mixed.size() < kMegabyte) {
    mixed += "\xD3\xE1\xC7\xE3 hello 12.5 1390/3/12 ... \xC8\xC7\x9D";
  }
  for (const CuttingOptions& options :
       {CuttingOptions{}, CuttingOptions{.segment_letters = 20, .recorded_word_voice = true}}) {
    std::size_t tokens = 0;
    for (const std::string& sentence : CutSentences(mixed, options, kKnowsNothing, kNeverStop)) {
      tokens += SplitTokens(sentence).size();
    }
    EXPECT_GT(tokens, 0u);
  }
  // One Persian letter, then a megabyte of Latin sentences joined into one.
  std::string latin = "\xC8";
  while (latin.size() < kMegabyte) latin += " a.";
  EXPECT_EQ(CutSentences(latin, {}, kKnowsNothing, kNeverStop).size(), 2u);
  // One sentence of a megabyte of letters, cut into pieces.
  EXPECT_EQ(CutSentences(std::string(kMegabyte, '\xC8'), {}, kKnowsNothing, kNeverStop).size(),
            (kMegabyte + kSegmentLetters - 1) / kSegmentLetters);
  EXPECT_EQ(FindSentenceEnd(std::string(kMegabyte, '.')), kMegabyte);  // the last dot
}

}  // namespace
}  // namespace relvo::speech
