// The sound device through PulseAudio (or PipeWire's PulseAudio service).
// Open fails when no sound server answers.
#pragma once

#include <string>

#include "host/audio_sink.h"

struct pa_simple;

namespace relvo::host {

class PulseAudioSink : public AudioSink {
 public:
  explicit PulseAudioSink(std::string client_name);
  ~PulseAudioSink() override;
  PulseAudioSink(const PulseAudioSink&) = delete;
  PulseAudioSink& operator=(const PulseAudioSink&) = delete;

  void Open(int sample_rate_hz) override;
  void Write(std::span<const std::int16_t> samples) override;
  void Drain() override;
  void Stop() override;

 private:
  void Close();

  std::string client_name_;
  pa_simple* stream_ = nullptr;
};

}  // namespace relvo::host
