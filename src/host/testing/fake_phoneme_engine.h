// Records the phoneme strings it is given and answers each with one sample
// per phoneme letter, so tests can see what would have been spoken.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/phoneme_engine.h"

namespace relvo::host::testing {

class FakePhonemeEngine : public PhonemeEngine {
 public:
  int sample_rate_hz() const override { return 16000; }
  void Synthesize(std::string_view phonemes, const SampleCallback& on_samples) override {
    spoken.emplace_back(phonemes);
    std::vector<std::int16_t> samples;
    for (const char c : phonemes) {
      if (c != ' ') samples.push_back(static_cast<std::int16_t>(c));
    }
    if (!samples.empty()) on_samples(samples);
  }

  void SetProsody(double speed, double pitch) override { prosody.push_back({speed, pitch}); }

  std::vector<std::string> spoken;
  std::vector<std::pair<double, double>> prosody;  // speed, pitch
};

}  // namespace relvo::host::testing
