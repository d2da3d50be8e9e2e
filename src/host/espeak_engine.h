// espeak-ng (the library) speaking our phonemes through its Persian voice and
// its phoneme input. espeak-ng keeps its state in the process: engines share
// it, and calls must come from one thread.
#pragma once

#include <string>

#include "host/phoneme_engine.h"

namespace relvo::host {

class EspeakEngine : public PhonemeEngine {
 public:
  // Throws std::runtime_error when espeak-ng or its Persian voice is missing.
  EspeakEngine();

  int sample_rate_hz() const override { return sample_rate_hz_; }
  void Synthesize(std::string_view phonemes, const SampleCallback& on_samples) override;
  // espeak-ng's rate in words per minute and its 0-100 pitch scale.
  void SetProsody(double speed, double pitch) override;

  // espeak-ng's own reading of a UTF-8 text as its phoneme mnemonics, clause
  // by clause (what its Persian front-end makes of the text; used to compare
  // front-ends, not to speak).
  std::string TextToPhonemes(std::string_view utf8_text);

 private:
  int sample_rate_hz_ = 0;
};

}  // namespace relvo::host
