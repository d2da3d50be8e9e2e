// What the speech service needs of the sound store, the sound player and the
// three synthetic voices. The real ones live with the voices; tests use the
// doubles in speech/testing. A synthetic voice speaks one prepared text at a
// time and, on the main loop, calls its completion handler when it has
// finished (never after Stop). The base classes keep the ranges the voices
// accept, so every implementation enforces them alike.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace relvo::speech {

class SoundStore {
 public:
  virtual ~SoundStore() = default;
  virtual bool Has(std::string_view key) = 0;
  // A complete sound file image; empty when the key is not held.
  virtual std::string GetSound(std::string_view key) = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // A sound file image in memory; false when it cannot be decoded.
  virtual bool LoadSound(std::string_view image) = 0;
  virtual void Play() = 0;     // the loaded sound
  virtual void PlayNow() = 0;  // the loaded sound, stopping whatever plays
  virtual void Stop() = 0;
  virtual double TempoStep() const = 0;
  virtual void SetTempoStep(double step) = 0;
  // `on_near_end` runs when the sound playing is `end_margin_bytes` from its
  // end, so the next unit can follow without a gap.
  virtual void SetNearEnd(int end_margin_bytes, std::function<void()> on_near_end) = 0;
};

class SyntheticVoice {
 public:
  virtual ~SyntheticVoice() = default;
  void SetOnDone(std::function<void()> on_done) { on_done_ = std::move(on_done); }
  virtual void Speak(const std::string& text) = 0;
  virtual void Stop() = 0;

 protected:
  void Done() {
    if (on_done_) on_done_();
  }

 private:
  std::function<void()> on_done_;
};

class DiphoneVoice : public SyntheticVoice {
 public:
  double time_ratio() const { return time_ratio_; }
  double volume_ratio() const { return volume_ratio_; }
  double frequency_ratio() const { return frequency_ratio_; }
  // Out-of-range values are ignored.
  void SetTimeRatio(double ratio) {
    if (ratio > 0 && ratio < 3) time_ratio_ = ratio;
  }
  void SetVolumeRatio(double ratio) { volume_ratio_ = ratio; }
  void SetFrequencyRatio(double ratio) {
    if (ratio > 0 && ratio <= 2) frequency_ratio_ = ratio;
  }

 private:
  double time_ratio_ = 1.0;
  double volume_ratio_ = 3.0;
  double frequency_ratio_ = 1.0;
};

class HtsVoice : public SyntheticVoice {
 public:
  int speed() const { return speed_; }
  double pitch() const { return pitch_; }
  int sampling_rate() const { return sampling_rate_; }
  double volume() const { return volume_; }
  void SetSpeed(int speed) {
    if (speed >= 1 && speed <= 149) speed_ = speed;
  }
  void SetPitch(double pitch) {
    if (pitch > -3 && pitch < 3) pitch_ = pitch;
  }
  void SetSamplingRate(int hz) { sampling_rate_ = hz; }
  void SetVolume(double volume) { volume_ = std::clamp(volume, 0.1, 1.0); }

  // Loads a voice file; `number` tells the voice which of its voices it is.
  virtual void LoadVoice(const std::filesystem::path& file, int number) = 0;
  virtual std::filesystem::path voice_file() const = 0;
  // The characters the voice names as symbols (at most ten).
  virtual std::string symbol_chars() const = 0;

 private:
  int speed_ = 80;
  double pitch_ = 0.42;
  int sampling_rate_ = 16000;
  double volume_ = 0.7;
};

class EciVoice : public SyntheticVoice {
 public:
  virtual int rate() const = 0;
  virtual void SetRate(int rate) = 0;
  virtual void SetVoiceNumber(int number) = 0;
  // The rate and voice annotations written before the first phonetic group.
  virtual std::string AnnotationPrefix() const = 0;
};

// The parts the service owns. The ECI voice is made by a factory because a
// hot key makes it anew.
struct SpeechParts {
  std::unique_ptr<SoundStore> sound_store;
  std::unique_ptr<SoundPlayer> player;
  std::unique_ptr<DiphoneVoice> diphone;
  std::function<std::unique_ptr<HtsVoice>(const std::filesystem::path& voice_file)> make_hts;
  std::function<std::unique_ptr<EciVoice>()> make_eci;
};

}  // namespace relvo::speech
