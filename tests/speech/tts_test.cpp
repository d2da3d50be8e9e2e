/*
 * Exercises TTTS end to end with fake voices, a fake sound store and player, a scripted keyboard
 * and a manual event loop. TtsTest::Make writes the settings file into a temporary program folder,
 * builds the parts and keeps a raw pointer to each fake, so tests can inspect what was spoken or
 * played. It also records every OnEnd flag in ends_. The fake voices are built with kSpeakTime and
 * the player with kPlayTime, so advancing the loop by those amounts moves the queue on one
 * sentence or sound at a time.
 */
#include "speech/tts.h"

#include <gtest/gtest.h>

#include "host/testing/manual_event_loop.h"
#include "host/testing/scripted_keyboard.h"
#include "speech/testing/fake_voices.h"
#include "support/compiled_lexicon.h"
#include "support/temp_dir.h"
#include "support/win1256.h"

namespace relvo::speech {
namespace {

using namespace std::chrono_literals;
using host::Key;
using relvo::testing::Win1256;
using testing::FakeDiphoneVoice;
using testing::FakeEciVoice;
using testing::FakeHtsVoice;
using testing::FakeSoundPlayer;
using testing::FakeSoundStore;

// The fake voices are built with this duration, so each Advance(kSpeakTime) finishes the sentence
// in progress.
constexpr auto kSpeakTime = 500ms;
constexpr auto kPlayTime = 100ms;

// Fails on every sentence whose .pho text names the phoneme "n".
class FailingDiphoneVoice : public FakeDiphoneVoice {
 public:
  using FakeDiphoneVoice::FakeDiphoneVoice;
  void Speak(const std::string& text) override {
    // The search includes the trailing space, matching a phoneme followed by its numbers on a .pho
    // line; a sentence holding nAn fails, while Ab and xub do not.
    if (text.find("n ") != std::string::npos) throw std::runtime_error("engine failure");
    FakeDiphoneVoice::Speak(text);
  }
};

class TtsTest : public ::testing::Test {
 protected:
  // Each call replaces tts_ and every raw pointer, so tests that call Make in a loop must not keep
  // pointers from an earlier call.
  void Make(const std::string& ini = "[Speech]\nSpeechFlag=2\n") {
    program_.Write("VuvAdid.INI", ini);
    SpeechParts parts;
    auto store = std::make_unique<FakeSoundStore>();
    // The raw pointer is taken before ownership moves into parts and stays valid while tts_ holds
    // the part.
    sounds_ = store.get();
    parts.sound_store = std::move(store);
    auto player = std::make_unique<FakeSoundPlayer>(loop_, kPlayTime);
    player_ = player.get();
    parts.player = std::move(player);
    auto diphone = failing_diphone_ ? std::make_unique<FailingDiphoneVoice>(loop_, kSpeakTime)
                                    : std::make_unique<FakeDiphoneVoice>(loop_, kSpeakTime);
    diphone_ = diphone.get();
    parts.diphone = std::move(diphone);
    // hts_ and eci_ are set only when TTTS calls these factories; RatesAndVoiceSettings reads both
    // straight after Make, so it expects both to be called while the TTTS is built.
    parts.make_hts = [this](const std::filesystem::path& file) {
      auto hts = std::make_unique<FakeHtsVoice>(loop_, kSpeakTime);
      hts->MadeOn(file);
      hts_ = hts.get();
      return hts;
    };
    parts.make_eci = [this] {
      auto eci = std::make_unique<FakeEciVoice>(loop_, kSpeakTime);
      eci_ = eci.get();
      // Counts every ECI voice built; the hot-key test expects a second one after
      // Alt+Ctrl+Shift+7.
      ++ecis_made_;
      return eci;
    };
    const ServicePaths paths{program_.path(),
                             relvo::testing::CompiledLexicon(RELVO_SERVICE_FIXTURE)};
    tts_ = std::make_unique<TTTS>(host::IniFile(program_.path(), "VuvAdid.INI"), paths, loop_,
                                  keys_, std::move(parts));
    // OnEnd flags are kept in order: a false follows each finished text, and a separate true comes
    // once the queue is empty, so two texts give false, false, true.
    tts_->OnEnd = [this](bool finished) { ends_.push_back(finished); };
  }

  void Speak(const std::string& utf8, bool interrupt = false) {
    // The test text is converted from UTF-8 to Windows-1256 before it reaches TTTS.
    tts_->Speak(Win1256(utf8), interrupt);
  }

  host::testing::ManualEventLoop loop_;
  host::testing::ScriptedKeyboard keys_;
  relvo::testing::TempDir program_;
  FakeSoundStore* sounds_ = nullptr;
  FakeSoundPlayer* player_ = nullptr;
  FakeDiphoneVoice* diphone_ = nullptr;
  FakeHtsVoice* hts_ = nullptr;
  FakeEciVoice* eci_ = nullptr;
  int ecis_made_ = 0;
  bool failing_diphone_ = false;
  std::unique_ptr<TTTS> tts_;
  std::vector<bool> ends_;
};

TEST_F(TtsTest, SpeaksQueuedTextsInTurnWithAnEndAfterEachAndOneWhenEmpty) {
  Make();
  Speak("آب");
  Speak("نان");  // queued behind the first
  // Only the first text has reached the voice; the second waits in the queue.
  ASSERT_EQ(diphone_->spoken.size(), 1u);
  EXPECT_TRUE(tts_->Busy());
  loop_.Advance(kSpeakTime);
  ASSERT_EQ(diphone_->spoken.size(), 2u);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  loop_.Advance(kSpeakTime);
  EXPECT_EQ(ends_, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(tts_->Busy());
  EXPECT_NE(diphone_->spoken[0].find("Q "), std::string::npos);  // wAb's glottal stop
  EXPECT_NE(diphone_->spoken[1].find("n "), std::string::npos);
  // The second text starts exactly when the first one finishes, with no gap between them.
  EXPECT_EQ(diphone_->spoken_at[1], kSpeakTime);
}

TEST_F(TtsTest, InterruptStopsTheVoiceDropsTheQueueAndStartsTheNewText) {
  Make();
  Speak("آب. نان. كتاب");
  Speak("خوب");
  loop_.Advance(100ms);
  Speak("دست", true);
  EXPECT_EQ(diphone_->stops, 1);
  // The first sentence had started at time zero; after the interrupt, dast is the second and last
  // thing spoken, and the rest of both earlier texts is dropped.
  ASSERT_EQ(diphone_->spoken.size(), 2u);
  EXPECT_NE(diphone_->spoken[1].find("d "), std::string::npos);
  loop_.Advance(kSpeakTime * 4);
  EXPECT_EQ(diphone_->spoken.size(), 2u);  // nothing of the dropped texts
  EXPECT_EQ(ends_, (std::vector<bool>{false, true}));
}

TEST_F(TtsTest, StopSilencesAndForgetsWithoutAnEnd) {
  Make();
  Speak("آب. نان");
  Speak("خوب");
  // Stop cuts off the sentence already handed to the voice and leaves nothing queued.
  tts_->Stop();
  loop_.Advance(kSpeakTime * 4);
  EXPECT_EQ(diphone_->spoken.size(), 1u);
  EXPECT_TRUE(ends_.empty());
  EXPECT_FALSE(tts_->Busy());
  Speak("نان");  // and it speaks again afterwards
  EXPECT_EQ(diphone_->spoken.size(), 2u);
}

TEST_F(TtsTest, BlankTextDoesNothing) {
  Make();
  Speak("   ");
  loop_.Advance(1s);
  EXPECT_TRUE(diphone_->spoken.empty());
  EXPECT_TRUE(ends_.empty());
}

TEST_F(TtsTest, SentencesWithNothingToSayDoNotHoldUpTheQueue) {
  Make();
  Speak("xyz");    // read by the ECI voice
  Speak("آب. .");  // the second sentence is a lone symbol, not read
  loop_.Advance(kSpeakTime * 6);
  EXPECT_EQ(eci_->spoken.size(), 1u);
  // The lone symbol sentence is skipped without being spoken, yet the queue still finishes with a
  // true and goes idle.
  EXPECT_EQ(diphone_->spoken.size(), 1u);
  EXPECT_EQ(ends_.back(), true);
  EXPECT_FALSE(tts_->Busy());
}

TEST_F(TtsTest, AVoiceThatFailsLosesOnlyThatSentence) {
  // The flag must be set before Make, which reads it to choose the diphone voice class.
  failing_diphone_ = true;
  Make();
  Speak("آب. نان. خوب");
  loop_.Advance(kSpeakTime * 4);
  // The nAn sentence throws and is lost, so the voice has spoken Ab and then xub; the text still
  // ends with a single false followed by the true for the empty queue.
  ASSERT_EQ(diphone_->spoken.size(), 2u);
  EXPECT_NE(diphone_->spoken[1].find("x "), std::string::npos);
  EXPECT_EQ(ends_, (std::vector<bool>{false, true}));
}

TEST_F(TtsTest, RecordedVoicePlaysUnitByUnitAndWaitsBeforeEachSentence) {
  // With SpeechFlag=0 the text goes to the sound player as recorded units instead of to the
  // diphone voice.
  Make("[Speech]\nSpeechFlag=0\n[Setting]\nErab_NotSylab=+\n");
  // These entries map each unit name to the sound the player is handed.
  sounds_->sounds = {{"wA", "s-wA"}, {"b", "s-b"}};
  Speak("آب");
  // "wAb" has no recording of its own: its opening syllable, then the closing
  // consonant; "dast" is heard from its recording in the syllable table.
  ASSERT_EQ(player_->played, std::vector<std::string>{"s-wA"});
  loop_.Advance(kPlayTime);
  EXPECT_EQ(player_->played, (std::vector<std::string>{"s-wA", "s-b"}));
  loop_.Advance(kPlayTime);
  EXPECT_EQ(loop_.Now(), 2 * kPlayTime + 200ms);  // the wait before the next sentence
  EXPECT_EQ(ends_, (std::vector<bool>{false, true}));
  Speak("دست");
  // dast is played from the syllable table's recording, not from a sound store entry.
  EXPECT_EQ(player_->played.back(), "RIFF-fake-dast");
}

TEST_F(TtsTest, SingleCharactersTakeTheirOwnRoad) {
  const struct {
    const char* name;
    const char* speak_char_with_voice;
    const char* text;
    std::vector<std::string> eci;
    std::vector<std::string> played;
    bool queued;
  } kCases[] = {
      {"Latin letter to the ECI voice", "1", "a", {"a"}, {}, false},
      {"digits to the ECI voice", "1", "12", {"12"}, {}, false},
      {"Persian letter from the sound store", "1", "پ", {}, {"sound-pe"}, false},
      {"off: a Latin sentence", "0", "a", {" `v1 a"}, {}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ends_.clear();
    // Make builds a fresh TTTS for each case, but ends_ belongs to the fixture and is cleared by
    // hand above.
    Make(std::string("[Speech]\nSpeechFlag=2\nSpeakCharWithVoice=") + c.speak_char_with_voice);
    // This entry supplies the sound for the Persian letter case.
    sounds_->sounds = {{"pe pe", "sound-pe"}};
    Speak(c.text);
    EXPECT_EQ(eci_->spoken, c.eci);
    EXPECT_EQ(player_->played, c.played);
    // With SpeakCharWithVoice=1 a single character is spoken at once, so Busy stays false and no
    // OnEnd arrives; with 0 the letter becomes a queued Latin sentence for the ECI voice.
    EXPECT_EQ(tts_->Busy(), c.queued);
    loop_.Advance(kSpeakTime);
    EXPECT_EQ(ends_.empty(), !c.queued);
  }
}

TEST_F(TtsTest, SpeechFlagSetsTheEzafeSwitch) {
  const struct {
    const char* analyse_kasre;
    int flag;
    bool ezafe;
  } kCases[] = {{"1", 0, false}, {"0", 3, true}, {"1", 7, true}, {"0", 7, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flag);
    Make(std::string("[Setting]\nAnalyse_Kasre=") + c.analyse_kasre);
    tts_->SetSpeechFlag(c.flag);
    EXPECT_EQ(tts_->SpeechFlag(), c.flag);
    // The switch depends on both the flag and the file's Analyse_Kasre: flag 7 gives true with 1
    // and false with 0, so neither value decides it alone.
    EXPECT_EQ(tts_->switches().front_end.ezafe.Analyse_Kasre, c.ezafe);
  }
  // and the pass follows it: the noun before an adjective takes the Ezafe
  // (kept when the flag is set straight from the settings file)
  for (const int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    Make("[Speech]\nSpeechFlag=1\n");
    tts_->SetSpeechFlag(flag);
    UnitList units;
    tts_->OnRecordedUnits = [&units](const UnitList& u) { units = u; };
    Speak("كتاب خوب");
    // With the Ezafe the noun reads ketAbe and is cut as ke, tA, be, so the third unit is be;
    // without it the cut is ke, tAb and the third unit is something else.
    EXPECT_EQ(units[2] == "be", flag == 1) << units[2];
  }
}

TEST_F(TtsTest, RatesAndVoiceSettings) {
  // The asserts show the sections' V1, V2 and V3 keys reaching the diphone, ECI and HTS voices
  // respectively.
  Make(
      "[Speech]\nV1Volume=2\nV1Speed=1.5\nV1Frequency=1.2\nV3Volume=20\nV3Speed=90\nV2Speed=40\n"
      "V2Voice=2\n[Editor]\nV1Volume=5\nV1Speed=0.8\nV1Frequency=2.5\n");
  EXPECT_DOUBLE_EQ(diphone_->volume_ratio(), 2);
  EXPECT_DOUBLE_EQ(tts_->DiphoneSpeed(), 1.5);
  EXPECT_DOUBLE_EQ(hts_->volume(), 1.0);  // 20 / 10, clamped
  EXPECT_EQ(hts_->speed(), 90);
  EXPECT_EQ(eci_->voice_number, 2);
  EXPECT_EQ(tts_->EciRate(), 40);

  tts_->LoadVoiceSettings("Editor");
  EXPECT_DOUBLE_EQ(diphone_->volume_ratio(), 5);
  EXPECT_DOUBLE_EQ(diphone_->time_ratio(), 0.8);
  EXPECT_DOUBLE_EQ(diphone_->frequency_ratio(), 1.2);  // 2.5 is out of range
  EXPECT_EQ(hts_->speed(), 90);                        // still from "Speech"

  // SetMbrSpeed changes the speed TTTS reports but leaves the voice's own time ratio at 0.8.
  tts_->SetMbrSpeed(3.5);
  EXPECT_DOUBLE_EQ(tts_->DiphoneSpeed(), 3.5);
  EXPECT_DOUBLE_EQ(diphone_->time_ratio(), 0.8);  // the voice keeps its ratio

  // One step of Faster moves each voice: the ECI rate goes from 40 to 45, the diphone time ratio
  // from 0.8 to 0.78, and the HTS speed from 90 to 85.
  tts_->Faster();
  EXPECT_EQ(tts_->EciRate(), 45);
  EXPECT_DOUBLE_EQ(diphone_->time_ratio(), 0.78);
  EXPECT_EQ(hts_->speed(), 85);

  program_.Write("VuvAdid.INI", "[Speech]\nV3Volume=0\n");
  tts_->LoadVoiceSettings("Default");
  // A zero HTS volume comes out as 0.1, so the volume has a lower bound as well as the upper bound
  // of 1.0 seen above.
  EXPECT_DOUBLE_EQ(hts_->volume(), 0.1);
}

TEST_F(TtsTest, HotKeysActOncePerPress) {
  Make();
  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::k1});
  loop_.Advance(200ms);  // held for ten ticks
  EXPECT_EQ(tts_->SpeechFlag(), 0);
  EXPECT_EQ(tts_->switches().front_end.ezafe.Analyse_Kasre, false);
  keys_.ReleaseAll();
  loop_.Advance(1s);
  // Ten ticks with the keys held still produce one flag change and one spoken announcement.
  EXPECT_EQ(ends_, (std::vector<bool>{false, true}));  // one announcement

  // The digit keys set the flag one lower than the digit: 1 gave 0, 3 gives 2, and 5 below gives
  // 4.
  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::k3});
  loop_.Advance(40ms);
  keys_.ReleaseAll();
  EXPECT_EQ(tts_->SpeechFlag(), 2);
  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::kPageUp});
  loop_.Advance(100ms);
  keys_.ReleaseAll();
  EXPECT_DOUBLE_EQ(diphone_->time_ratio(), 0.9);

  // The HTS voice already on Tags.dat: selected, neither reloaded nor announced.
  const std::size_t spoken = diphone_->spoken.size();
  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::k5});
  loop_.Advance(40ms);
  keys_.ReleaseAll();
  EXPECT_EQ(tts_->SpeechFlag(), 4);
  EXPECT_TRUE(hts_->loads.empty());
  EXPECT_TRUE(hts_->spoken.empty());
  EXPECT_EQ(diphone_->spoken.size(), spoken);

  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::k6});
  loop_.Advance(40ms);
  keys_.ReleaseAll();
  // Alt+Ctrl+Shift+6 loads the HTS voice with 4, and the ECI voice announces the voice's Latin
  // name.
  EXPECT_EQ(hts_->loads, std::vector<int>{4});
  EXPECT_EQ(eci_->spoken, std::vector<std::string>{" `v1 daz"});  // a Latin name

  keys_.Press({Key::kAlt, Key::kCtrl, Key::kShift, Key::k7});
  loop_.Advance(40ms);
  // The keys are still held here; the press alone is enough to build a second ECI voice.
  EXPECT_EQ(ecis_made_, 2);
}

}  // namespace
}  // namespace relvo::speech
