// The diphone voice: speaks a sentence's ".pho" text and reports on the main
// loop when it is done. Until a diphone synthesiser is installed it renders
// the text through a phoneme engine (espeak-ng in the product).
#pragma once

#include <cstdint>

#include "host/audio_sink.h"
#include "host/event_loop.h"
#include "host/phoneme_engine.h"
#include "speech/voice_ports.h"

namespace relvo::voices {

class PhoDiphoneVoice : public speech::DiphoneVoice {
 public:
  // The engine and the sink outlive the voice; the sink is open, at the
  // engine's rate.
  PhoDiphoneVoice(host::EventLoop& loop, host::PhonemeEngine& engine, host::AudioSink& sink);
  ~PhoDiphoneVoice() override;

  // Renders the whole sentence, then posts the completion.
  void Speak(const std::string& pho) override;
  void Stop() override;

 private:
  host::EventLoop& loop_;
  host::PhonemeEngine& engine_;
  host::AudioSink& sink_;
  std::uint64_t generation_ = 0;  // a completion posted before Stop is dropped
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace relvo::voices
