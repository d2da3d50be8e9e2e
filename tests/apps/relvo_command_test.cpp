// The relvo command as a person uses it: arguments, standard input, output
// and exit status.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>

#include "support/relvo_runner.h"
#include "support/temp_dir.h"

namespace relvo::app {
namespace {

using relvo::testing::Relvo;
using relvo::testing::Result;
using relvo::testing::TempDir;

// A command run on the dictionaries compiled into "data", and its output.
struct DataCase {
  // Arguments after "--data data", which ExpectOutputs puts in front.
  std::vector<std::string> args;
  std::string out;
  // Compare from the first tab on: records start with their own number,
  // which moves as the fixture grows.
  bool after_own_number = false;
};

// Runs each case against the dictionaries compiled into dir/data and expects exit status 0. When
// after_own_number is set and the output has no tab, find gives npos and substr throws
// std::out_of_range, which fails the test.
void ExpectOutputs(const TempDir& dir, const std::vector<DataCase>& cases) {
  for (const DataCase& c : cases) {
    // The trace names the command and its last argument, which is usually the text being checked.
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    std::vector<std::string> args = {"--data", "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Relvo(dir, args);
    EXPECT_EQ(r.status, 0) << r.err;
    if (c.after_own_number) {
      EXPECT_EQ(r.out.substr(r.out.find('\t')), c.out);
    } else {
      EXPECT_EQ(r.out, c.out);
    }
  }
}

// None of these commands needs compiled dictionaries. Typing a Persian yeh reads the same as the
// Arabic one. An empty --cluster gives dniyA instead of doniyA, and setting Setting.Erab_NotFound
// with --set matches --cluster. wide2win writes ? for a character it cannot map, or drops it with
// --drop.
TEST(RelvoCommand, PrintsEachStage) {
  TempDir dir;
  const struct {
    std::vector<std::string> args;
    std::string out;
  } kCases[] = {
      {{"g2p", "--bare", "ايران"}, "wirAn\n"},
      {{"g2p", "--bare", "ایران"}, "wirAn\n"},  // Persian yeh typed
      {{"g2p", "--vowelled", "دَوْر", "آب"}, "davr\nwAb\n"},
      {{"g2p", "--bare", "--cluster", "ُ", "دنيا"}, "doniyA\n"},
      {{"g2p", "--bare", "--cluster", "", "دنيا"}, "dniyA\n"},
      {{"g2p", "--bare", "--set", "Setting.Erab_NotFound=ُ", "دنيا"}, "doniyA\n"},
      {{"unify", "كتاب  كتاب"}, "كتاب كتاب\n"},
      {{"--hex", "unify", "سلام"}, "D3 E1 C7 E3\n"},
      {{"unify", "--hex", "ی"}, "ED\n"},
      {{"wide2win", "\uFEB3\u06F1 \u4E2D"}, "س1 ?\n"},
      {{"wide2win", "--drop", "a\u4E2Db"}, "ab\n"},
      {{"number", "1234"}, "يك هزار و دويست و سي و چهار\n"},
      {{"number", "۱۰:۳۰"}, "ده و سي دقيقه\n"},  // Persian digits typed
      {{"number", "abc"}, "\n"},
      {{"float", "12.05"}, "دوازده مميز صفر پنج\n"},
      {{"float", "-3.5"}, "منفي سه مميز پنج\n"},
      {{"dates", "1390/3/12"}, " دوازدهِ سهِ يك هزارو سيصدو نود \n"},
      {{"syllables", "--separator", "-", "Sahrstan", "Ab"}, "Sahr-stan\nwAb\n"},
  };
  for (const auto& c : kCases) {
    // args[1] is traced because args[0] alone does not tell apart the several g2p cases.
    SCOPED_TRACE(c.args[1]);
    const Result r = Relvo(dir, c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// With no text argument each line of standard input is treated as one text, giving one output line
// per input line.
TEST(RelvoCommand, ReadsAMissingTextFromStandardInput) {
  TempDir dir;
  EXPECT_EQ(Relvo(dir, {"unify"}, "ي  ی\n").out, "ي ي\n");
  EXPECT_EQ(Relvo(dir, {"g2p", "--bare", "--cluster", "ُ"}, "ايران\nدنيا\n").out, "wirAn\ndoniyA\n");
}

// A ConvertDosWin.INI file in the folder given by --home changes the conversion, which turns the 1
// of the plain output into 2.
TEST(RelvoCommand, ConvertsADosDocument) {
  TempDir dir;
  dir.Write("doc.ulm", "\x90\x92 (1)");
  EXPECT_EQ(Relvo(dir, {"dos2win", "doc.ulm"}).out, "اب )1(\n");
  dir.Write("ConvertDosWin.INI", "[Convert]\n49=50\n");
  EXPECT_EQ(Relvo(dir, {"--home", dir.path().string(), "dos2win", "doc.ulm"}).out, "اب )2(\n");
}

// Only part of each message is checked, at any position in standard error, together with a nonzero
// status.
TEST(RelvoCommand, BadInputGivesAMessageAndAFailingStatus) {
  TempDir dir;
  const struct {
    std::vector<std::string> args;
    std::string message;
  } kCases[] = {
      {{"unify", "ab\xC3"}, "TEXT: invalid UTF-8 at character 3"},
      {{"g2p", "--bare", "中"}, "U+4E2D"},
      {{"g2p", "--bare", "--vowelled", "x"}, "exactly one of --vowelled, --bare"},
      {{"unify", "--bogus", "x"}, "--bogus"},
      {{"frobnicate"}, "frobnicate"},
      {{"dos2win", "missing.ulm"}, "missing.ulm: cannot open"},
      {{"float", "12,5"}, "X: '12,5' is not a number"},
      {{"g2p", "--bare", "--set", "nonsense", "x"}, "expected Section.Key=Value"},
      {{"say", "--out", "/nonexistent-folder/x.wav", "سلام"}, "/nonexistent-folder/x.wav"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.message);
    const Result r = Relvo(dir, c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// The top-level help has to mention g2p, and each command's own help must exit 0 and contain
// "Prints".
TEST(RelvoCommand, HelpDocumentsEachCommand) {
  TempDir dir;
  EXPECT_NE(Relvo(dir, {"--help"}).out.find("g2p"), std::string::npos);
  for (const char* command :
       {"unify", "g2p", "wide2win", "dos2win", "say", "number", "float", "dates", "syllables"}) {
    SCOPED_TRACE(command);
    const Result r = Relvo(dir, {command, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Prints"), std::string::npos);
  }
}

// Finding a key that is absent exits with status 1 and the message "relvo: not found". A data
// folder that does not exist is reported by naming Heja.Dat inside it, and an unknown find kind is
// rejected. Substitutions happen only when their Setting switch is set.
TEST(RelvoCommand, BuildsAndSearchesTheDictionaries) {
  TempDir dir;
  const Result build = Relvo(dir, {"lexicon", "build", RELVO_LEXICON_FIXTURE, "data"});
  ASSERT_EQ(build.status, 0) << build.err;
  ExpectOutputs(
      dir,
      {
          {{"lexicon", "find", "word", "مرد"}, "\tمرد\tمُرد\tF,F2,\tmord\t1\t0\t0\n", true},
          {{"lexicon", "find", "label", "ba"}, "ba+\n"},
          {{"lexicon", "find", "verb-pair", "كار", "داشتن"}, "\tكار\tkAr\tداشتن\tداشتن\n", true},
          // Keys and texts are unified first, as the front-end unifies them.
          {{"lexicon", "find", "verb-pair", "کار", "داشتن"}, "\tكار\tkAr\tداشتن\tداشتن\n", true},
          {{"--set", "Setting.Tabdil_Abbreviation=1", "substitute", "ص ج"}, " صفحه جلد \n"},
          {{"substitute", "ص ج"}, "ص ج\n"},
          {{"--set", "Setting.Tabdil_Ebarat=1", "substitute", "او از این  که رفت"},
           "او  ےاز_اين_كهے  رفت\n"},
          {{"substitute", "ک  ی"}, "ك ي\n"},
      });
  const Result missing = Relvo(dir, {"--data", "data", "lexicon", "find", "word", "ناشناخته"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "relvo: not found\n");
  const Result no_data = Relvo(dir, {"--data", "nowhere", "lexicon", "find", "word", "x"});
  EXPECT_NE(no_data.err.find("Cannot open file \"nowhere/Heja.Dat\". "), std::string::npos);
  EXPECT_NE(
      Relvo(dir, {"--data", "data", "lexicon", "find", "bogus", "x"}).err.find("unknown kind"),
      std::string::npos);
}

TEST(RelvoCommandIntegration, SayWritesASpokenWav) {
  TempDir dir;
  const Result r = Relvo(dir, {"say", "سلام دنيا", "--out", "x.wav"});
  ASSERT_EQ(r.status, 0) << r.err;
  // sf_open in read mode fills this structure with the file's rate and length.
  SF_INFO info{};
  SNDFILE* file = sf_open((dir.path() / "x.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  sf_close(file);
  EXPECT_EQ(info.samplerate, 22050);
  // 22050 / 2 is 11025 frames, half a second at the checked rate.
  EXPECT_GT(info.frames, 22050 / 2);  // two words take well over half a second
}

// segment on كتاب with --type 2 prints nothing. affixes with neither --suffix nor --prefix must
// fail.
TEST(RelvoCommand, SegmentsWordsAndAffixChains) {
  TempDir dir;
  ASSERT_EQ(Relvo(dir, {"lexicon", "build", RELVO_LEXICON_FIXTURE, "data"}).status, 0);
  ExpectOutputs(dir, {
                         {{"segment", "--type", "0", "كتابهاي"}, "كتاب ها ي\n"},
                         {{"segment", "--type", "1", "كتابكتاب"}, "كتاب كتاب\n"},
                         {{"segment", "--type", "2", "كتاب"}, ""},
                         {{"affixes", "--suffix", "هاي"}, "ها ي\n"},
                         {{"affixes", "--prefix", "بي"}, "بي\n"},
                     });
  for (const char* command : {"segment", "affixes"}) {
    EXPECT_NE(Relvo(dir, {command, "--help"}).out.find("Prints"), std::string::npos) << command;
  }
  EXPECT_NE(Relvo(dir, {"--data", "data", "affixes", "هاي"}).status, 0);
}

TEST(RelvoCommand, ShowsTheFrontEndStages) {
  TempDir dir;
  ASSERT_EQ(Relvo(dir, {"lexicon", "build", RELVO_LEXICON_FIXTURE, "data"}).status, 0);
  ExpectOutputs(
      dir,
      {
          {{"normalize", "ک  ی،"}, "ك ي,\n"},
          // The Latin word is a sentence of its own.
          {{"tokens", "كتاب‌خانه 12.5 abc"}, "كتاب\u200C\nخانه\n12.5\n\nabc\n"},
          {{"sentences", "مرد. Hello"}, "مرد.\n\\x01Hello\n"},
          // The passes mark pauses; with Analyse_Kasre off no word keeps the Ezafe.
          {{"analyse", "كتابها 21"},
           "1\tكتابها\tكِتابها\tN2,\tketAbhA\t0\t1\t0\t0\n"
           "2\tبيست و يك\tيِك\tA1,\tbistoyek\t0\t3\t0\t0\n"},
          {{"analyse", "--no-passes", "كتابها"}, "1\tكتابها\tكِتابها\tN2,\tketAbhA\t1\t0\t0\t0\n"},
          {{"analyse", "--lines", "--no-passes", "آب\nHi"},
           "#1\n1\tآب\tآب\tN1,\twAb\t1\t0\t0\t0\n#2\n1\tHi\t\t\t\t0\t0\t0\t1\n"},
      });
  // "rints" matches both Prints and prints, so either capitalisation in the help text passes.
  for (const char* command : {"normalize", "tokens", "sentences", "analyse"}) {
    EXPECT_NE(Relvo(dir, {command, "--help"}).out.find("rints"), std::string::npos) << command;
  }
}

TEST(RelvoCommand, ScoresTheEzafeAgainstLabelledSentences) {
  TempDir dir;
  ASSERT_EQ(Relvo(dir, {"lexicon", "build", RELVO_LEXICON_FIXTURE, "data"}).status, 0);
  // Punctuation and half-spaces do not upset the alignment; a number read as
  // words does, and its sentence is skipped.
  dir.Write("labels.tsv", "كتاب/1 آب/0 ،/0 كتاب‌خانه/0\n21/0 مرد/0\n");
  // Of the two labelled sentences, the one holding 21 is skipped and the other is scored.
  const Result r = Relvo(dir, {"--data", "data", "bench", "ezafe", "labels.tsv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("sentences\t1\nskipped\t1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("gold\t1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nf1\t"), std::string::npos);

  // The errors by word: كتاب and آب take an Ezafe the labels deny, and the
  // last word of a sentence never gets the one it is labelled with.
  dir.Write("errors.tsv", "كتاب/0 آب/0 كتاب/1\nكتاب/0 آب/1\n");
  // Errors are listed per word with their counts: wrong for an Ezafe the labels deny, tagged with
  // the word's tags, and missed for a labelled Ezafe that was not given.
  const Result e = Relvo(dir, {"--data", "data", "bench", "ezafe", "--errors", "5", "errors.tsv"});
  ASSERT_EQ(e.status, 0) << e.err;
  EXPECT_NE(e.out.find("wrong\tكتاب N1,\t2\nwrong\tآب N1,\t1\nmissed\tآب\t1\nmissed\tكتاب\t1\n"),
            std::string::npos)
      << e.out;
}

}  // namespace
}  // namespace relvo::app
