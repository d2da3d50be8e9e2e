// Keeps every sample written, as a device would have played it; can be told
// to fail on open.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "host/audio_sink.h"

namespace relvo::host::testing {

class RecordingAudioSink : public AudioSink {
 public:
  void Open(int sample_rate_hz) override {
    if (fail_open) throw std::runtime_error("no sound device");
    sample_rate_hz_ = sample_rate_hz;
    ++opens;
  }
  void Write(std::span<const std::int16_t> samples) override {
    this->samples.insert(this->samples.end(), samples.begin(), samples.end());
  }
  void Drain() override { ++drains; }
  void Stop() override { ++stops; }

  int sample_rate_hz() const { return sample_rate_hz_; }

  bool fail_open = false;
  std::vector<std::int16_t> samples;
  int opens = 0;
  int drains = 0;
  int stops = 0;

 private:
  int sample_rate_hz_ = 0;
};

}  // namespace relvo::host::testing
