// TTTS, the speech service: a queue of texts spoken one sentence at a time.
// Each sentence goes through the front-end just before it is spoken, the
// units of the selected voice are built from its words, and the voice is
// given its input; the voice's completion call brings the next sentence.
// Everything runs on the main loop's thread.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/word_info.h"
#include "host/event_loop.h"
#include "host/ini_file.h"
#include "host/keyboard_state.h"
#include "lexicon/lexicon_store.h"
#include "speech/front_end.h"
#include "speech/units.h"
#include "speech/voice_input.h"
#include "speech/voice_ports.h"

namespace relvo::speech {

// Where the program keeps its settings and dictionaries.
struct ServicePaths {
  std::filesystem::path program_folder;  // holds VuvAdid.INI
  std::filesystem::path data_folder;     // the dictionaries; "Data" below the program when missing
};

// The reading switches the service hands to its stages.
struct ReadingSwitches {
  std::string Erab_NotSylab;
  int Read_Symbol = 0;
  FrontEndSettings front_end;
  lexicon::LexiconSwitches lexicon;
  PauseDelays delays;
  bool SpeakCharWithVoice = false;
  bool Read_Book = false;
};

class TTTS {
 public:
  // (Sender, Finished): false after each text, true when the queue is empty.
  using EndHandler = std::function<void(bool finished)>;

  // Reads the settings of `settings` (the program's VuvAdid.INI), opens the
  // dictionaries of the data folder and starts the 20 ms hot-key timer.
  TTTS(host::IniFile settings, const ServicePaths& paths, host::EventLoop& loop,
       const host::KeyboardState& keys, SpeechParts parts);
  ~TTTS();
  TTTS(const TTTS&) = delete;
  TTTS& operator=(const TTTS&) = delete;

  // Never throws: a failure drops what was not yet queued.
  void Speak(std::string_view text, bool interrupt);
  void Stop();
  void SetSpeechFlag(int value);
  void SetEciSpeed(int value);
  void SetMbrSpeed(double value);
  void Faster();
  void Slower();
  void ReloadSettings(std::string_view section);
  void LoadVoiceSettings(std::string_view section);

  EndHandler OnEnd;
  // Sees the units list each time a recorded voice starts a sentence (the
  // "relvo voice-input" view of voices 0 and 1).
  std::function<void(const UnitList&)> OnRecordedUnits;

  int SpeechFlag() const { return speech_flag_; }
  bool Busy() const { return busy_; }
  int EciRate() const { return eci_rate_; }
  double DiphoneSpeed() const { return diphone_speed_; }
  bool HotkeyRates = true;
  const ReadingSwitches& switches() const { return switches_; }

 private:
  void ReadSwitches(std::string_view section);
  void ApplySwitches();
  bool SpeakSingleCharacter();
  void ProcessNextText();
  void NextSentence();
  void SynthesizeSentence();
  void HandOff();
  void GiveToVoice();
  void MoveOn();
  void MakeEciVoice();
  void VoiceDone();
  void UnitPlayed();
  void AnalyseHead();
  bool PlayUnit(const std::string& unit);
  void PlaySoundKey(std::string_view key);
  void ReleaseLists();
  void RaiseEnd(bool finished);
  void OnHotkeyTick();
  void ActOnHotkeys(const std::vector<host::Key>& pressed);
  void SelectHtsVoiceFile(std::string_view file, int number, std::string_view name);
  void ChangeRateByKey(int direction);
  std::string HtsSymbols() const;
  bool StopRequested() const { return stop_requested_; }

  struct QueuedSentence {
    std::uint64_t id;
    std::string text;
  };

  host::IniFile settings_;
  std::filesystem::path program_folder_;
  std::filesystem::path data_folder_;
  host::EventLoop& loop_;
  const host::KeyboardState& keys_;

  std::string last_text_;
  std::deque<QueuedSentence> sentences_;
  std::uint64_t next_sentence_id_ = 0;
  bool stop_requested_ = false;
  std::uint64_t stop_generation_ = 0;  // a pass-over posted before a Stop is dropped
  std::vector<std::string> tokens_;
  analysis::Sentence words_;
  UnitList units_;
  std::deque<std::string> pending_texts_;
  host::TimerId hotkey_timer_ = 0;
  bool busy_ = false;
  int eci_rate_ = 0;
  int max_segment_letters_ = 20;
  std::unique_ptr<SoundStore> sound_store_;
  std::unique_ptr<SoundPlayer> player_;
  std::unique_ptr<DiphoneVoice> diphone_;
  std::unique_ptr<HtsVoice> hts_;
  std::unique_ptr<EciVoice> eci_;
  std::function<std::unique_ptr<EciVoice>()> make_eci_;
  int speech_flag_ = 2;
  double diphone_speed_ = 1.0;
  bool single_char_text_ = false;
  ReadingSwitches switches_;
  lexicon::LexiconStore store_;
  std::unique_ptr<FrontEnd> front_end_;
  std::vector<host::Key> keys_down_;  // at the last tick, to act once per press
};

}  // namespace relvo::speech
