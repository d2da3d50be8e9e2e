/*
 * Takes texts for speech, queues them, and speaks each one sentence at a time through whichever
 * voice `speech_flag_` selects. Flags 0 and 1 play recorded units through the player, 2 uses the
 * diphone voice, 3 ECI and 4 HTS. `Speak` normalizes and queues a text, and `ProcessNextText` cuts
 * it into `sentences_`. `SynthesizeSentence` analyses the head sentence into units and hands them
 * to the voice. When the voice or player finishes, `VoiceDone` or `UnitPlayed` calls
 * `NextSentence`, which returns to `ProcessNextText` once the sentences run out. `busy_` and
 * `stop_generation_` make callbacks that arrive after a `Stop` do nothing, and a repeating timer
 * polls the keyboard for hot keys.
 */
#include "speech/tts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "speech/char_classes.h"
#include "speech/latin_text.h"
#include "speech/sentence_cutting.h"
#include "speech/special_characters.h"
#include "speech/text_preparation.h"
#include "speech/tokens.h"

namespace relvo::speech {
namespace {

using namespace std::chrono_literals;

// Names the hot keys announce, and the recorded voices' special unit.
constexpr std::string_view kSyllableVoiceName = "\xE5\xCC\xC7";     // هجا
constexpr std::string_view kWordVoiceName = "\xDF\xE1\xE3\xE5";     // كلمه
constexpr std::string_view kDiphoneVoiceName = "\xD1\xE1\xE6\xE6";  // رلوو
constexpr std::string_view kHtsVoiceName = "\xC7\xE6\xE1\xE3\xC7";  // اولما
constexpr std::string_view kFaster = "\xC8\xC7\xE1\xC7";            // بالا
constexpr std::string_view kSlower = "\x81\xC7\xED\xED\xE4";        // پايين
constexpr std::string_view kBa = "\xC8\xC7";                        // با
constexpr std::string_view kBaRecording = "\xC8\xC7\xCA";           // بات

// Passed to the player's SetNearEnd as the end margin in bytes; the callback registered with it
// moves on to the next unit.
constexpr int kPlayerEndMargin = 7000;
// The period of the repeating hot-key poll set up in the constructor.
constexpr auto kHotkeyInterval = 20ms;
// The pause NextSentence takes before each following sentence, for the recorded voices only.
constexpr auto kRecordedVoicePause = 200ms;

// The whole string must parse as a number, or the default is returned: an empty value, " 2.0" or
// "1.5x" all give `default_value`.
double ReadFloat(const host::IniFile& settings, std::string_view section, std::string_view key,
                 double default_value) {
  const std::string text = settings.ReadString(section, key, "");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : default_value;
}

// Flags 0 and 1 both speak by playing recorded units through the player.
bool IsRecordedVoice(int flag) { return flag == 0 || flag == 1; }

// Texts the single-character road gives to the ECI voice as a whole.
bool IsSymbolOrDigit(char c) {
  // Space, ASCII punctuation and digits, which excludes ASCII letters and every byte above 0x7E.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 0x20 && u <= 0x40) || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E);
}

// Tab, the listed punctuation and characters that std::isalnum accepts in the current C locale; a
// lone character here goes to ECI rather than to a sound key.
bool InLatinSet(char c) {
  return c == '\t' || std::string_view("#$%&'*+./<=>@\\^_`|~").find(c) != std::string_view::npos ||
         std::isalnum(static_cast<unsigned char>(c));
}

// Three letters map to their own sound keys and a comma maps to "kAmA"; any other text is its own
// key.
std::string SingleCharacterKey(std::string_view text) {
  if (text == ",") return "kAmA";
  if (text == "\x81") return "pe pe";
  if (text == "\x8D") return "che che";
  if (text == "\xC9") return "te te";
  return std::string(text);
}

// Byte-wise std::toupper, used to compare voice file paths without regard to case.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

TTTS::TTTS(host::IniFile settings, const ServicePaths& paths, host::EventLoop& loop,
           const host::KeyboardState& keys, SpeechParts parts)
    : settings_(std::move(settings)),
      program_folder_(paths.program_folder),
      data_folder_(paths.data_folder),
      loop_(loop),
      keys_(keys),
      make_eci_(std::move(parts.make_eci)) {
  ReadSwitches("Setting");
  // Keeps the member's initial value when the key is missing; only the HTS flag uses this as the
  // segment limit.
  max_segment_letters_ =
      static_cast<int>(settings_.ReadInteger("Speech", "maxWordsOfASen", max_segment_letters_));
  // Falls back to the program's own Data folder when the configured data folder does not exist.
  if (!std::filesystem::is_directory(data_folder_)) data_folder_ = program_folder_ / "Data";
  hotkey_timer_ = loop_.AddTimer([this] { OnHotkeyTick(); });
  loop_.SetTimer(hotkey_timer_, kHotkeyInterval, true);
  // The lexicon must be open before ApplySwitches builds the front end over `store_`.
  store_.OpenLexicon(data_folder_);
  ApplySwitches();
  sound_store_ = std::move(parts.sound_store);
  player_ = std::move(parts.player);
  if (player_) {
    // Acts only while a queued sentence is speaking, so a sound played on the single-character
    // road does not move the queue.
    player_->SetNearEnd(kPlayerEndMargin, [this] {
      if (busy_) UnitPlayed();
    });
  }
  diphone_ = std::move(parts.diphone);
  if (diphone_) diphone_->SetOnDone([this] { VoiceDone(); });
  if (parts.make_hts) hts_ = parts.make_hts(data_folder_ / "Tags.Dat");
  if (hts_) hts_->SetOnDone([this] { VoiceDone(); });
  MakeEciVoice();
  // For the diphone voice, "Default" is read from the "Speech" section.
  LoadVoiceSettings("Default");
  // Copies the rate that LoadVoiceSettings just set into `eci_rate_`, which Faster, Slower and the
  // rate keys step from.
  if (eci_) SetEciSpeed(eci_->rate());
  if (diphone_) diphone_speed_ = diphone_->time_ratio();
}

TTTS::~TTTS() {
  // The timer goes first, so no hot-key tick can reach a member that is already gone.
  loop_.RemoveTimer(hotkey_timer_);
  store_.CloseLexicon();
  ReleaseLists();
  pending_texts_.clear();
  sound_store_.reset();
  player_.reset();
  eci_.reset();
  hts_.reset();
  diphone_.reset();
}

void TTTS::ReadSwitches(std::string_view section) {
  const host::IniFile& s = settings_;
  switches_.Erab_NotSylab = s.ReadText(section, "Erab_NotSylab", "");
  switches_.Read_Symbol = static_cast<int>(s.ReadInteger(section, "Read_Symbol", 0));
  switches_.front_end = ReadFrontEndSettings(s, section);
  switches_.lexicon = lexicon::ReadLexiconSwitches(s, section);
  switches_.delays = {static_cast<int>(s.ReadInteger(section, "Delay1", 0)),
                      static_cast<int>(s.ReadInteger(section, "Delay2", 0)),
                      static_cast<int>(s.ReadInteger(section, "Delay3", 0))};
  // Read from "Speech" whatever the section; 2, the diphone voice, when unset.
  speech_flag_ = static_cast<int>(s.ReadInteger("Speech", "SpeechFlag", 2));
  // Only the value 1 turns the single-character road on.
  switches_.SpeakCharWithVoice = s.ReadInteger("Speech", "SpeakCharWithVoice", 0) == 1;
  switches_.Read_Book = s.ReadInteger(section, "Read_Book", 0) != 0;
}

// The stages read their switches when they are made.
void TTTS::ApplySwitches() {
  store_.SetSwitches(switches_.lexicon);
  // A fresh front end is built each time, so a changed switch has no effect until this runs.
  front_end_ = std::make_unique<FrontEnd>(store_, switches_.front_end);
}

void TTTS::Speak(std::string_view text, bool interrupt) {
  try {
    // Kept apart from the queued text because SpeakSingleCharacter checks it before symbol coding
    // and lexicon substitution.
    last_text_ = NormalizeText(text);
    std::string queued = EncodeHtsSymbols(last_text_, speech_flag_, HtsSymbols());
    // A text taken by the single-character road is spoken at once, without stopping or joining the
    // queue.
    if (SpeakSingleCharacter()) return;
    if (IsBlankText(queued)) return;
    store_.ApplyLexiconSubstitutions(queued);
    // An interrupting text drops the queue and whatever is being spoken before it is queued.
    if (interrupt) {
      pending_texts_.clear();
      Stop();
      pending_texts_.clear();
    }
    if (!queued.empty()) pending_texts_.push_back(queued);
    // True for a one-byte text; SynthesizeSentence passes it to BuildUnits as a unit setting.
    single_char_text_ = queued.size() <= 1;
    // While busy, the text waits until the sentences ahead of it have been spoken.
    if (!busy_) ProcessNextText();
  } catch (...) {
    // The caller is a key handler: speech that fails is simply not heard.
  }
}

bool TTTS::SpeakSingleCharacter() {
  if (!switches_.SpeakCharWithVoice || last_text_.empty()) return false;
  const bool one = last_text_.size() == 1;
  // A multi-character text takes this road only if every byte is a symbol or digit; for example,
  // "12" or "?!" goes to ECI whole.
  if (!one && !std::all_of(last_text_.begin(), last_text_.end(), IsSymbolOrDigit)) return false;
  if (!one || InLatinSet(last_text_[0])) {
    // With no ECI voice the text is still taken, and nothing is heard.
    if (eci_) eci_->Speak(last_text_);
    return true;
  }
  // A single character outside the Latin set plays its sound key.
  PlaySoundKey(Trim(SingleCharacterKey(last_text_)));
  return true;
}

void TTTS::PlaySoundKey(std::string_view key) {
  if (!player_) return;
  // Each key stops the current playback first; an unknown key gives an empty image, and PlayNow
  // runs only if LoadSound accepts that image.
  player_->Stop();
  const std::string sound = sound_store_ ? sound_store_->GetSound(key) : std::string();
  if (player_->LoadSound(sound)) player_->PlayNow();
}

void TTTS::ReleaseLists() {
  sentences_.clear();
  tokens_.clear();
  words_.clear();
  units_.clear();
}

void TTTS::RaiseEnd(bool finished) {
  // `finished` is true only when the queue ran dry in ProcessNextText; each text that ends with
  // texts still behind it reports false.
  if (OnEnd) OnEnd(finished);
}

void TTTS::ProcessNextText() {
  if (pending_texts_.empty()) {
    busy_ = false;
    ReleaseLists();
    RaiseEnd(true);
    return;
  }
  std::string text = std::move(pending_texts_.front());
  pending_texts_.pop_front();
  // The recorded word voice needs digit runs set apart before cutting, so that a number becomes a
  // segment of its own.
  if (speech_flag_ == 1) text = SeparateDigits(text);
  // Clears any earlier Stop so the new text's cutting and analysis are not cut short.
  stop_requested_ = false;
  CuttingOptions cutting;
  // The configured limit applies to the HTS voice only; every other voice uses 100.
  cutting.segment_letters = speech_flag_ == 4 ? max_segment_letters_ : 100;
  cutting.recorded_word_voice = speech_flag_ == 1;
  for (std::string& sentence :
       CutSentences(text, cutting, LexiconKnowsWord(store_), [this] { return StopRequested(); })) {
    sentences_.push_back({next_sentence_id_++, std::move(sentence)});
  }
  if (sentences_.empty()) {
    // A text with no sentence in it has ended; the ones behind it go on.
    RaiseEnd(false);
    // One recursive call per consecutive text that yields no sentence.
    ProcessNextText();
    return;
  }
  AnalyseHead();
  if (!busy_) SynthesizeSentence();
}

void TTTS::AnalyseHead() {
  const std::string& head = sentences_.front().text;
  // A Latin head goes whole to ECI, so it gets no tokens and no word analysis.
  if (head.find(kLatinMarker) != std::string::npos) {
    tokens_.clear();
    words_.clear();
    return;
  }
  tokens_ = SplitTokens(head);
  words_ = front_end_->AnalyseWords(tokens_, [this] { return StopRequested(); });
}

void TTTS::NextSentence() {
  if (IsRecordedVoice(speech_flag_)) loop_.Sleep(kRecordedVoicePause);
  if (sentences_.empty()) {
    busy_ = false;
    RaiseEnd(false);
    ProcessNextText();
    return;
  }
  // Taken before SynthesizeSentence pops the head.
  const std::uint64_t id = sentences_.front().id;
  AnalyseHead();
  SynthesizeSentence();
  if (!IsRecordedVoice(speech_flag_)) return;
  // The same entry may still be at the head; a repeated sentence is not.
  if (!sentences_.empty() && sentences_.front().id == id) sentences_.pop_front();
  if (sentences_.empty()) {
    busy_ = false;
    RaiseEnd(false);
    ProcessNextText();
  }
}

void TTTS::SynthesizeSentence() {
  // Set before any voice is called, so a done callback that comes back from it is counted.
  busy_ = true;
  front_end_->RunPasses(words_);
  // The head is taken off the list before the voice speaks, so `sentences_` holds only the
  // sentences still to come.
  const std::string head = std::move(sentences_.front().text);
  sentences_.pop_front();
  if (head.find(kLatinMarker) != std::string::npos) {
    if (eci_) {
      eci_->Speak(LatinEciText(head, switches_.Read_Symbol));
    } else {
      MoveOn();
    }
    return;
  }
  UnitSettings unit_settings;
  unit_settings.speech_flag = speech_flag_;
  unit_settings.read_symbol = switches_.Read_Symbol;
  unit_settings.separator = switches_.Erab_NotSylab;
  unit_settings.single_char_text = single_char_text_;
  const HasSound has_sound = [this](std::string_view key) {
    // Without a sound store no key counts as having a sound.
    return sound_store_ && sound_store_->Has(key);
  };
  if (!BuildUnits(
          words_, unit_settings, store_, has_sound, [this] { return StopRequested(); }, units_)) {
    // A sentence whose units cannot be built is skipped at once, and the next one is started.
    NextSentence();
    return;
  }
  HandOff();
}

void TTTS::MakeEciVoice() {
  eci_.reset();
  // The factory may be missing or return null; every ECI use then checks `eci_` and does nothing.
  if (make_eci_) eci_ = make_eci_();
  if (!eci_) return;
  eci_->SetOnDone([this] { VoiceDone(); });
  SetEciSpeed(eci_->rate());
}

// Only a queued sentence moves the queue on: a character spoken on the
// single-character road ends without touching it.
void TTTS::VoiceDone() {
  if (busy_) NextSentence();
}

// A sentence that gives a voice nothing to say is passed over as if the
// voice had spoken it, so the texts behind it are not held up.
void TTTS::MoveOn() {
  // Deferred to a later turn of the event loop. The generation captured here no longer matches
  // after a Stop, so the posted step is dropped.
  loop_.Post([this, generation = stop_generation_] {
    if (generation == stop_generation_) NextSentence();
  });
}

// A voice that fails on a sentence loses that sentence only.
void TTTS::HandOff() {
  try {
    GiveToVoice();
  } catch (const std::exception&) {
    units_.clear();
    MoveOn();
  }
}

void TTTS::GiveToVoice() {
  if (units_.empty()) {
    // For the recorded and HTS voices an empty sentence is skipped directly when more follow;
    // otherwise the step is posted through MoveOn.
    const bool literal_next =
        (IsRecordedVoice(speech_flag_) || speech_flag_ == 4) && !sentences_.empty();
    if (literal_next) {
      NextSentence();
    } else {
      MoveOn();
    }
    return;
  }
  switch (speech_flag_) {
    case 0:
    case 1:
      // The observer sees the units before the first one is replaced below.
      if (OnRecordedUnits) OnRecordedUnits(units_);
      if (units_.front() == kBa) units_.front() = kBaRecording;
      // When the first unit has nothing to play, UnitPlayed removes it and goes on from the next
      // unit.
      if (!PlayUnit(units_.front())) UnitPlayed();
      return;
    case 2:
      if (diphone_) {
        diphone_->Speak(BuildDiphoneInput(units_, switches_.delays, store_));
        return;
      }
      break;
    case 3:
      if (eci_) {
        eci_->Speak(BuildEciInput(units_, eci_->AnnotationPrefix(), store_));
        return;
      }
      break;
    case 4:
      if (hts_) {
        const std::string labels = BuildHtsInput(units_, words_, HtsSymbols(), store_);
        // Empty labels fall through, like a missing voice, and the sentence is passed over.
        if (!labels.empty()) {
          hts_->Speak(labels);
          return;
        }
      }
      break;
    default:
      break;
  }
  units_.clear();
  MoveOn();
}

// False when nothing could be played for the unit.
bool TTTS::PlayUnit(const std::string& unit) {
  if (!player_) return false;
  // The sound store comes first, and the lexicon's syllable sound is the fallback.
  std::string sound = sound_store_ && sound_store_->Has(unit) ? sound_store_->GetSound(unit)
                                                              : store_.GetSyllableSound(unit);
  if (sound.empty() || !player_->LoadSound(sound)) return false;
  player_->Play();
  return true;
}

void TTTS::UnitPlayed() {
  for (;;) {
    // Removes the unit that has just played and any empty units after it; for example,
    // {"a","","b"} leaves "b".
    if (!units_.empty()) units_.erase(units_.begin());
    while (!units_.empty() && units_.front().empty()) units_.erase(units_.begin());
    if (units_.empty()) break;
    std::string sound = sound_store_ && sound_store_->Has(units_.front())
                            ? sound_store_->GetSound(units_.front())
                            : store_.GetSyllableSound(units_.front());
    while (sound.empty()) {
      units_.erase(units_.begin());
      if (units_.empty()) break;
      // After a miss, the following units are looked up in the lexicon's syllable sounds only, not
      // in the sound store.
      sound = store_.GetSyllableSound(units_.front());
    }
    if (units_.empty()) break;
    // A unit whose sound cannot be loaded is passed over like a silent one.
    if (player_ && player_->LoadSound(sound)) {
      player_->Play();
      return;
    }
  }
  NextSentence();
}

void TTTS::Stop() {
  // Makes any cutting or analysis in progress stop and, through `busy_` and the generation, makes
  // late callbacks and posted steps do nothing. No end event is raised.
  stop_requested_ = true;
  busy_ = false;
  ++stop_generation_;
  sentences_.clear();
  switch (speech_flag_) {
    case 0:
    case 1:
      if (player_) player_->Stop();
      break;
    case 2:
      if (diphone_) diphone_->Stop();
      break;
    case 3:
      if (eci_) eci_->Stop();
      break;
    case 4:
      if (hts_) hts_->Stop();
      break;
    default:
      break;
  }
  units_.clear();
  // ECI is stopped under every flag because Latin sentences and the single-character road use it
  // whatever voice is selected.
  if (eci_) eci_->Stop();
  pending_texts_.clear();
  tokens_.clear();
  words_.clear();
}

void TTTS::SetSpeechFlag(int value) {
  speech_flag_ = value;
  // The flag is stored even when out of range; such a flag matches no voice, so GiveToVoice passes
  // over each sentence.
  if (value < 0 || value > 4) return;
  // Kasre analysis is off only for flag 0.
  switches_.front_end.ezafe.Analyse_Kasre = value != 0;
  switches_.front_end.passes.Analyse_Kasre = value != 0;
  ApplySwitches();
}

void TTTS::SetEciSpeed(int value) {
  eci_rate_ = value;
  if (eci_) eci_->SetRate(value);
}

void TTTS::SetMbrSpeed(double value) {
  diphone_speed_ = value;
  if (diphone_) diphone_->SetTimeRatio(value);
}

// Moves every voice at once, each by its own step and sign: ECI rate +5, diphone time ratio −0.02,
// HTS speed −5; Slower reverses them.
void TTTS::Faster() {
  SetEciSpeed(eci_rate_ + 5);
  if (diphone_) diphone_->SetTimeRatio(diphone_->time_ratio() - 0.02);
  if (hts_) hts_->SetSpeed(hts_->speed() - 5);
}

void TTTS::Slower() {
  SetEciSpeed(eci_rate_ - 5);
  if (diphone_) diphone_->SetTimeRatio(diphone_->time_ratio() + 0.02);
  if (hts_) hts_->SetSpeed(hts_->speed() + 5);
}

void TTTS::ReloadSettings(std::string_view section) {
  settings_.Reload();
  ReadSwitches(section);
  ApplySwitches();
  LoadVoiceSettings(section);
}

void TTTS::LoadVoiceSettings(std::string_view section) {
  // A reloaded copy, so the voice values come from the file on disk.
  host::IniFile file = settings_;
  file.Reload();
  if (diphone_) {
    const std::string_view own = section == "Default" ? std::string_view("Speech") : section;
    diphone_->SetVolumeRatio(ReadFloat(file, own, "V1Volume", 3.0));
    diphone_->SetTimeRatio(ReadFloat(file, own, "V1Speed", 1.0));
    diphone_->SetFrequencyRatio(ReadFloat(file, own, "V1Frequency", 1.0));
  }
  // HTS and ECI values are always read from "Speech", whatever the section.
  if (hts_) {
    hts_->SetPitch(ReadFloat(file, "Speech", "V3Pitch", 0.42));
    hts_->SetSpeed(static_cast<int>(file.ReadInteger("Speech", "V3Speed", 80)));
    hts_->SetSamplingRate(static_cast<int>(file.ReadInteger("Speech", "V3Frequency", 16000)));
    // The setting is in tenths: the default 7.0 gives a volume of 0.7.
    hts_->SetVolume(ReadFloat(file, "Speech", "V3Volume", 7.0) / 10);
  }
  if (eci_) {
    eci_->SetRate(static_cast<int>(file.ReadInteger("Speech", "V2Speed", 70)));
    eci_->SetVoiceNumber(static_cast<int>(file.ReadInteger("Speech", "V2Voice", 4)));
  }
}

// Empty without an HTS voice, so EncodeHtsSymbols codes no characters.
std::string TTTS::HtsSymbols() const { return hts_ ? hts_->symbol_chars() : std::string(); }

// A key combination acts once when it goes down, however long it is held.
void TTTS::OnHotkeyTick() {
  using host::Key;
  std::vector<Key> active;
  // The nine keys count only while Alt, Ctrl and Shift are all held.
  if (keys_.IsDown(Key::kAlt) && keys_.IsDown(Key::kCtrl) && keys_.IsDown(Key::kShift)) {
    for (const Key key : {Key::k1, Key::k2, Key::k3, Key::k4, Key::k5, Key::k6, Key::k7,
                          Key::kPageUp, Key::kPageDown}) {
      if (keys_.IsDown(key)) active.push_back(key);
    }
  }
  // Only keys that were not down at the last tick, so holding Ctrl+Alt+Shift+1 across ten ticks
  // acts once; releasing the keys lets the next press count again.
  std::vector<Key> pressed;
  for (const Key key : active) {
    if (std::find(keys_down_.begin(), keys_down_.end(), key) == keys_down_.end()) {
      pressed.push_back(key);
    }
  }
  keys_down_ = std::move(active);
  if (!pressed.empty()) ActOnHotkeys(pressed);
}

void TTTS::ActOnHotkeys(const std::vector<host::Key>& pressed) {
  using host::Key;
  const auto is = [&](Key key) {
    return std::find(pressed.begin(), pressed.end(), key) != pressed.end();
  };
  const std::pair<Key, std::string_view> kVoices[] = {{Key::k1, kSyllableVoiceName},
                                                      {Key::k2, kWordVoiceName},
                                                      {Key::k3, kDiphoneVoiceName},
                                                      {Key::k4, "Eloquence"}};
  // The flag is the index, so k1 gives flag 0 and k4 gives flag 3; only the first voice key
  // pressed acts.
  for (int flag = 0; flag < 4; ++flag) {
    if (!is(kVoices[flag].first)) continue;
    SetSpeechFlag(flag);
    Speak(kVoices[flag].second, true);
    break;
  }
  if (is(Key::k5)) SelectHtsVoiceFile("Tags.dat", 3, kHtsVoiceName);
  if (is(Key::k6)) SelectHtsVoiceFile("Tags1.dat", 4, "daz");
  if (is(Key::k7)) MakeEciVoice();
  if (!HotkeyRates) return;
  // When both keys are pressed in the same tick, PageUp wins.
  if (is(Key::kPageUp)) {
    ChangeRateByKey(1);
    Speak(kFaster, true);
  } else if (is(Key::kPageDown)) {
    ChangeRateByKey(-1);
    Speak(kSlower, true);
  }
}

void TTTS::SelectHtsVoiceFile(std::string_view file, int number, std::string_view name) {
  // Switches to the HTS flag even when there is no HTS voice.
  SetSpeechFlag(4);
  if (!hts_) return;
  const std::filesystem::path wanted = data_folder_ / file;
  // Compared without regard to case, so a file that is already loaded is neither loaded nor
  // announced again.
  if (Upper(hts_->voice_file().string()) == Upper(wanted.string())) return;
  hts_->LoadVoice(wanted, number);
  Speak(name, true);
}

void TTTS::ChangeRateByKey(int direction) {
  // Each voice has its own step: player tempo ±0.5, diphone time ratio ∓0.1, ECI rate ±1, HTS
  // speed ±5.
  switch (speech_flag_) {
    case 0:
    case 1:
      if (player_) player_->SetTempoStep(player_->TempoStep() + 0.5 * direction);
      break;
    case 2:
      if (diphone_) diphone_->SetTimeRatio(diphone_->time_ratio() - 0.1 * direction);
      break;
    case 3:
      SetEciSpeed(eci_rate_ + direction);
      break;
    case 4:
      if (hts_) hts_->SetSpeed(hts_->speed() + 5 * direction);
      break;
    default:
      break;
  }
}

}  // namespace relvo::speech
