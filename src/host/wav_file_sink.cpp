/*
 * Writes audio to a 16-bit mono WAV file through libsndfile. Open creates the file at a sample
 * rate and Write appends samples. Close, also run by the destructor, finishes the file.
 */
#include "host/wav_file_sink.h"

#include <sndfile.h>

#include <stdexcept>

namespace relvo::host {

WavFileSink::WavFileSink(std::filesystem::path path) : path_(std::move(path)) {}

WavFileSink::~WavFileSink() { Close(); }

void WavFileSink::Open(int sample_rate_hz) {
  Close();
  SF_INFO info{};
  info.samplerate = sample_rate_hz;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  // SFM_WRITE creates or overwrites the file, so each Open starts it anew; sf_strerror(nullptr)
  // reports why the open failed.
  file_ = sf_open(path_.c_str(), SFM_WRITE, &info);
  if (file_ == nullptr) {
    throw std::runtime_error("cannot write " + path_.string() + ": " + sf_strerror(nullptr));
  }
}

void WavFileSink::Write(std::span<const std::int16_t> samples) {
  if (file_ == nullptr) throw std::runtime_error("WAV file is not open");
  const auto count = static_cast<sf_count_t>(samples.size());
  if (sf_write_short(file_, samples.data(), count) != count) {
    throw std::runtime_error("cannot write " + path_.string() + ": " + sf_strerror(file_));
  }
}

void WavFileSink::Drain() {
  if (file_ != nullptr) sf_write_sync(file_);
}

// A file holds no queued sound to discard, so stopping only flushes.
void WavFileSink::Stop() { Drain(); }

void WavFileSink::Close() {
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
}

}  // namespace relvo::host
