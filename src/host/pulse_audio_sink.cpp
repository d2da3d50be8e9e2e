/*
 * Plays 16-bit little-endian mono audio through a PulseAudio simple-API playback stream. Open
 * creates the stream at a sample rate, and Write blocks while samples are queued. Drain waits
 * until queued audio has played, and Stop flushes what is still queued. Close, also run by the
 * destructor, frees the stream, so the sink can be opened again.
 */
#include "host/pulse_audio_sink.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <stdexcept>

namespace relvo::host {
namespace {

std::runtime_error PulseError(const std::string& what, int error) {
  return std::runtime_error(what + ": " + pa_strerror(error));
}

}  // namespace

PulseAudioSink::PulseAudioSink(std::string client_name) : client_name_(std::move(client_name)) {}

PulseAudioSink::~PulseAudioSink() { Close(); }

void PulseAudioSink::Open(int sample_rate_hz) {
  // Closing first lets a second Open replace the stream, for example at another rate, without
  // leaking the first one.
  Close();
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = static_cast<std::uint32_t>(sample_rate_hz);
  spec.channels = 1;
  int error = 0;
  stream_ = pa_simple_new(nullptr, client_name_.c_str(), PA_STREAM_PLAYBACK, nullptr, "speech",
                          &spec, nullptr, nullptr, &error);
  if (stream_ == nullptr) throw PulseError("no sound device", error);
}

void PulseAudioSink::Write(std::span<const std::int16_t> samples) {
  if (stream_ == nullptr) throw std::runtime_error("sound device is not open");
  int error = 0;
  // size_bytes counts bytes, which is twice the sample count.
  if (pa_simple_write(stream_, samples.data(), samples.size_bytes(), &error) < 0) {
    throw PulseError("sound device", error);
  }
}

void PulseAudioSink::Drain() {
  int error = 0;
  if (stream_ != nullptr && pa_simple_drain(stream_, &error) < 0) {
    throw PulseError("sound device", error);
  }
}

void PulseAudioSink::Stop() {
  int error = 0;
  if (stream_ != nullptr) pa_simple_flush(stream_, &error);
}

void PulseAudioSink::Close() {
  if (stream_ != nullptr) pa_simple_free(stream_);
  stream_ = nullptr;
}

}  // namespace relvo::host
