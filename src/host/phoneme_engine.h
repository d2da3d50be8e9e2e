// A synthesis engine that speaks phoneme strings (one ASCII letter per
// phoneme, words separated by spaces) as 16-bit mono sound.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace relvo::host {

class PhonemeEngine {
 public:
  using SampleCallback = std::function<void(std::span<const std::int16_t>)>;

  virtual ~PhonemeEngine() = default;
  virtual int sample_rate_hz() const = 0;
  // Hands the sound to `on_samples` piece by piece as it is made; returns
  // when the text is spoken. Throws std::runtime_error on engine failure.
  virtual void Synthesize(std::string_view phonemes, const SampleCallback& on_samples) = 0;
  // Speed (1 is the engine's normal rate; 2 twice as fast) and pitch (1 its
  // normal pitch) of what is synthesized next; each engine goes as far
  // as it can.
  virtual void SetProsody(double speed, double pitch) = 0;
};

}  // namespace relvo::host
