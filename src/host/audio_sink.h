// Where 16-bit mono sound goes: the sound device, a WAV file, or in tests a
// recorder. Calls come from one thread.
#pragma once

#include <cstdint>
#include <span>

namespace relvo::host {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Throws std::runtime_error when the sink cannot be opened.
  virtual void Open(int sample_rate_hz) = 0;
  virtual void Write(std::span<const std::int16_t> samples) = 0;
  // Returns when everything written has been heard (or stored).
  virtual void Drain() = 0;
  // Drops what is not yet heard.
  virtual void Stop() = 0;
};

}  // namespace relvo::host
