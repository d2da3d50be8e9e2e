// Writes what would be heard to a 16-bit mono WAV file (libsndfile).
#pragma once

#include <filesystem>

#include "host/audio_sink.h"

struct sf_private_tag;

namespace relvo::host {

class WavFileSink : public AudioSink {
 public:
  explicit WavFileSink(std::filesystem::path path);
  ~WavFileSink() override;
  WavFileSink(const WavFileSink&) = delete;
  WavFileSink& operator=(const WavFileSink&) = delete;

  void Open(int sample_rate_hz) override;
  void Write(std::span<const std::int16_t> samples) override;
  void Drain() override;
  void Stop() override;

 private:
  void Close();

  std::filesystem::path path_;
  sf_private_tag* file_ = nullptr;
};

}  // namespace relvo::host
