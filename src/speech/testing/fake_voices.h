// Doubles of the sound store, the player and the synthetic voices: each
// records what it is given and finishes after a set time on the event loop,
// so tests see the service's queue and chaining in virtual time.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/event_loop.h"
#include "speech/voice_ports.h"

namespace relvo::speech::testing {

// Runs one callback once after a delay; starting again replaces it.
class OneShot {
 public:
  explicit OneShot(host::EventLoop& loop) : loop_(loop) {}
  ~OneShot() { Cancel(); }
  void Start(std::chrono::milliseconds delay, std::function<void()> action) {
    Cancel();
    id_ = loop_.AddTimer([this, action = std::move(action)] {
      Cancel();
      action();
    });
    loop_.SetTimer(id_, delay, true);
  }
  void Cancel() {
    if (id_ != 0) loop_.RemoveTimer(id_);
    id_ = 0;
  }
  bool running() const { return id_ != 0; }

 private:
  host::EventLoop& loop_;
  host::TimerId id_ = 0;
};

class FakeSoundStore : public SoundStore {
 public:
  std::map<std::string, std::string, std::less<>> sounds;
  bool Has(std::string_view key) override { return sounds.find(key) != sounds.end(); }
  std::string GetSound(std::string_view key) override {
    const auto found = sounds.find(key);
    return found == sounds.end() ? std::string() : found->second;
  }
};

// "Plays" a loaded image for `play_time`, then reports its near end.
class FakeSoundPlayer : public SoundPlayer {
 public:
  FakeSoundPlayer(host::EventLoop& loop, std::chrono::milliseconds play_time)
      : loop_(loop), play_time_(play_time), playing_(loop) {}
  bool LoadSound(std::string_view image) override {
    if (image.empty()) return false;
    loaded_ = std::string(image);
    return true;
  }
  void Play() override { Start(); }
  void PlayNow() override { Start(); }
  void Stop() override {
    playing_.Cancel();
    ++stops;
  }
  double TempoStep() const override { return tempo_step_; }
  void SetTempoStep(double step) override { tempo_step_ = step; }
  void SetNearEnd(int end_margin_bytes, std::function<void()> on_near_end) override {
    end_margin = end_margin_bytes;
    on_near_end_ = std::move(on_near_end);
  }

  std::vector<std::string> played;  // the images, in order
  std::vector<std::chrono::milliseconds> started_at;
  int stops = 0;
  int end_margin = 0;

 private:
  void Start() {
    played.push_back(loaded_);
    started_at.push_back(loop_.Now());
    playing_.Start(play_time_, [this] {
      if (on_near_end_) on_near_end_();
    });
  }
  host::EventLoop& loop_;
  std::chrono::milliseconds play_time_;
  OneShot playing_;
  std::string loaded_;
  double tempo_step_ = 0;
  std::function<void()> on_near_end_;
};

// Records each text and finishes it after `speak_time`.
template <class Voice>
class FakeVoice : public Voice {
 public:
  FakeVoice(host::EventLoop& loop, std::chrono::milliseconds speak_time)
      : loop_(loop), speak_time_(speak_time), speaking_(loop) {}
  void Speak(const std::string& text) override {
    spoken.push_back(text);
    spoken_at.push_back(loop_.Now());
    speaking_.Start(speak_time_, [this] { this->Done(); });
  }
  void Stop() override {
    speaking_.Cancel();
    ++stops;
  }
  bool speaking() const { return speaking_.running(); }

  std::vector<std::string> spoken;
  std::vector<std::chrono::milliseconds> spoken_at;
  int stops = 0;

 private:
  host::EventLoop& loop_;
  std::chrono::milliseconds speak_time_;
  OneShot speaking_;
};

using FakeDiphoneVoice = FakeVoice<DiphoneVoice>;

class FakeHtsVoice : public FakeVoice<HtsVoice> {
 public:
  using FakeVoice::FakeVoice;
  void LoadVoice(const std::filesystem::path& file, int number) override {
    file_ = file;
    loads.push_back(number);
  }
  std::filesystem::path voice_file() const override { return file_; }
  std::string symbol_chars() const override { return symbols; }
  // The file the voice was made on, without counting as a load.
  void MadeOn(const std::filesystem::path& file) { file_ = file; }

  std::string symbols;
  std::vector<int> loads;

 private:
  std::filesystem::path file_;
};

class FakeEciVoice : public FakeVoice<EciVoice> {
 public:
  using FakeVoice::FakeVoice;
  int rate() const override { return rate_; }
  void SetRate(int rate) override { rate_ = rate; }
  void SetVoiceNumber(int number) override { voice_number = number; }
  std::string AnnotationPrefix() const override { return "`vv" + std::to_string(voice_number); }

  int voice_number = 0;

 private:
  int rate_ = 50;
};

}  // namespace relvo::speech::testing
