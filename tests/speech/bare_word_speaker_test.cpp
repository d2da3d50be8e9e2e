/*
 * Tests bare-word speech: BareWordPhonemes turns each Persian word into phonemes, and
 * SpeakBareWords hands the joined phonemes to an engine and the resulting samples to an audio
 * sink. The fakes record what they receive. This lets the tests check for one engine call,
 * matching sample rates, a single drain and an open failure reported as an exception.
 */
#include "speech/bare_word_speaker.h"

#include <gtest/gtest.h>

#include "host/testing/fake_phoneme_engine.h"
#include "host/testing/recording_audio_sink.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

using relvo::testing::Win1256;

constexpr char kKasra[] = "\xF6";

// Punctuation and extra spaces drop out and words are joined by one space; text with no Persian
// word gives an empty string.
TEST(BareWordPhonemes, ConvertsEachWordOfTheUnifiedText) {
  const struct {
    const char* text;
    const char* phonemes;
  } kCases[] = {
      {"ایران", "wirAn"},
      {"  ایران،   ایران؟ ", "wirAn wirAn"},
      {"ایران 123 abc", "wirAn"},  // digits and Latin have no phonemes here
      {"!!! ؟", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BareWordPhonemes(Win1256(c.text), kKasra), c.phonemes);
  }
}

TEST(SpeakBareWords, HandsThePhonemesToTheEngineAndTheSoundToTheSink) {
  host::testing::FakePhonemeEngine engine;
  host::testing::RecordingAudioSink sink;
  const std::size_t count = SpeakBareWords(Win1256("ایران ایران"), kKasra, engine, sink);
  ASSERT_EQ(engine.spoken.size(), 1u);
  EXPECT_EQ(engine.spoken[0], "wirAn wirAn");
  // The returned count equals the number of samples the sink received.
  EXPECT_EQ(count, 10u);
  EXPECT_EQ(sink.samples.size(), 10u);
  EXPECT_EQ(sink.sample_rate_hz(), engine.sample_rate_hz());
  EXPECT_EQ(sink.drains, 1);
}

TEST(SpeakBareWords, ASinkThatCannotOpenIsReported) {
  host::testing::FakePhonemeEngine engine;
  host::testing::RecordingAudioSink sink;
  sink.fail_open = true;
  // A sink open failure surfaces as std::runtime_error instead of a count.
  EXPECT_THROW(SpeakBareWords(Win1256("ایران"), kKasra, engine, sink), std::runtime_error);
}

}  // namespace
}  // namespace relvo::speech
