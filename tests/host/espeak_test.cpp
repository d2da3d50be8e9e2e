#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/espeak_engine.h"
#include "host/espeak_phonemes.h"

namespace relvo::host {
namespace {

constexpr char kPhonemeAlphabet[] = "AaeouiwvybptjChxdrZSqfkglmnsz";

TEST(EspeakPhonemes, MapsEveryPhonemeLetter) {
  for (const char* p = kPhonemeAlphabet; *p != '\0'; ++p) {
    SCOPED_TRACE(std::string(1, *p));
    EXPECT_FALSE(EspeakMnemonic(*p).empty());
  }
  EXPECT_TRUE(EspeakMnemonic('%').empty());
}

TEST(EspeakPhonemes, BuildsOneGroupPerWord) {
  const struct {
    const char* phonemes;
    const char* input;
  } kCases[] = {
      {"salAm", "[[salAm]]"},
      {"doniyA", "[[doni:jA]]"},
      {"wirAn", "[[?i:RAn]]"},
      {"xAne", "[[xAne:]]"},                   // a final e is long
      {"CatS  dZAm", "[[tSat|S]] [[d|ZAm]]"},  // t S and d Z stay two phonemes
      {"j u", "[[dZ]] [[u:]]"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.phonemes);
    EXPECT_EQ(ToEspeakPhonemeInput(c.phonemes), c.input);
  }
}

// Sum of squares per sample: silence stays near zero.
double Energy(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (const auto s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

// espeak-ng drops a whole word for one unknown mnemonic, so each letter is
// spoken in a word of its own and must come out as sound.
TEST(EspeakEngineIntegration, SpeaksEveryPhonemeLetter) {
  EspeakEngine engine;
  EXPECT_EQ(engine.sample_rate_hz(), 22050);
  for (const char* p = kPhonemeAlphabet; *p != '\0'; ++p) {
    SCOPED_TRACE(std::string(1, *p));
    std::vector<std::int16_t> samples;
    engine.Synthesize(std::string("a") + *p + "a", [&](std::span<const std::int16_t> s) {
      samples.insert(samples.end(), s.begin(), s.end());
    });
    EXPECT_GT(samples.size(), 2000u);
    EXPECT_GT(Energy(samples), 1e4);
  }
}

TEST(EspeakEngineIntegration, EnginesCanBeMadeAgain) {
  for (int i = 0; i < 2; ++i) {
    EspeakEngine engine;
    std::size_t count = 0;
    engine.Synthesize("salAm", [&](std::span<const std::int16_t> s) { count += s.size(); });
    EXPECT_GT(count, 0u);
  }
}

}  // namespace
}  // namespace relvo::host
