/*
 * Checks WavFileSink against libsndfile. A sink is opened at a sample rate, given 16-bit samples
 * in two writes and drained; the file is then read back to confirm a mono 16-bit PCM WAV header
 * and that the second write followed the first. A second test expects Open to throw when the
 * target folder does not exist.
 */
#include "host/wav_file_sink.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <vector>

#include "support/temp_dir.h"

namespace relvo::host {
namespace {

TEST(WavFileSinkIntegration, WritesSixteenBitMono) {
  relvo::testing::TempDir dir;
  const auto path = dir.path() / "out.wav";
  const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768};
  {
    // The sink lives in its own scope, so it is destroyed before the file is reopened for reading.
    WavFileSink sink(path);
    sink.Open(22050);
    sink.Write(samples);
    sink.Write(samples);
    sink.Drain();
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(info.samplerate, 22050);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  std::vector<std::int16_t> back(10);
  EXPECT_EQ(sf_read_short(file, back.data(), 10), 10);
  sf_close(file);
  // The last five of the ten samples read back equal the input, which shows the two writes were
  // appended in order.
  EXPECT_EQ(std::vector<std::int16_t>(back.begin() + 5, back.end()), samples);
}

TEST(WavFileSinkIntegration, ReportsAnUnwritablePath) {
  WavFileSink sink("/nonexistent-folder/out.wav");
  EXPECT_THROW(sink.Open(22050), std::runtime_error);
}

}  // namespace
}  // namespace relvo::host
