// relvo bench lexicon on a lexicon of five words and the plural suffix, with
// files small enough to count by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/relvo_runner.h"
#include "support/temp_dir.h"

namespace relvo::app {
namespace {

using relvo::testing::Relvo;
using relvo::testing::Result;
using relvo::testing::TempDir;

const std::string kFixtures = RELVO_BENCH_FIXTURES;

std::vector<std::string> BenchArgs(const std::string& g2p = kFixtures + "/g2p.tsv") {
  return {"--data",      "data",
          "bench",       "lexicon",
          "--ezafe",     kFixtures + "/ezafe.tsv",
          "--frequency", kFixtures + "/frequency.tsv",
          "--g2p",       g2p};
}

TEST(BenchLexicon, CountsCoverageAndPronunciationsOfTheFixture) {
  TempDir dir;
  const Result build = Relvo(dir, {"lexicon", "build", kFixtures + "/lexicon", "data"});
  ASSERT_EQ(build.status, 0) << build.err;
  std::vector<std::string> args = BenchArgs();
  args.insert(args.end(), {"--top", "4"});
  const Result r = Relvo(dir, args);
  ASSERT_EQ(r.status, 0) << r.err;
  // Ezafe file: 9 Persian tokens (the comma, 12, the Persian 34 and abc are
  // not); the stems, the suffixed word (joined or with a half-space, one
  // typed with a Persian kaf) and the lone suffix are analysed, the two
  // made-up words are not.
  // Frequency file: the top 4 Persian forms without digits are آب 500,
  // زبلخ 400, كتاب 300, كتابها 100; 900 of 1300 occurrences are analysed.
  // g2p file: آب (leading glottal stop), كتاب, نو (diphthong) and
  // كتاب‌ها (parts joined) match; مرد does not; خانه only with A as a.
  for (const char* line : {
           "ezafe tokens: 9\n",
           "ezafe analysed: 6\n",
           "ezafe share: 0.6667\n",
           "ezafe unanalysed: زبلخ 2\nezafe unanalysed: قرمپ 1\nezafe time (s): ",
           "frequency forms: 4\n",
           "frequency analysed: 3\n",
           "frequency share: 0.7500\n",
           "frequency weighted share: 0.6923\n",
           "frequency unanalysed: زبلخ 400\nfrequency time (s): ",
           "g2p words: 6\n",
           "g2p matches: 4\n",
           "g2p accuracy: 0.6667\n",
           "g2p accuracy (A and a as one): 0.8333\n",
           "g2p miss: مرد mard mord\ng2p miss: خانه xAne xane\ng2p time (s): ",
       }) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin\n" << r.out;
  }
}

TEST(BenchLexicon, AMissingFileIsAnError) {
  TempDir dir;
  ASSERT_EQ(Relvo(dir, {"lexicon", "build", kFixtures + "/lexicon", "data"}).status, 0);
  const struct {
    std::vector<std::string> args;
    std::string message;
  } kCases[] = {
      {BenchArgs("missing.tsv"), "relvo: missing.tsv: cannot open\n"},
      // Without options the files are looked for in ../shared/data, which a
      // fresh temporary folder does not have.
      {{"--data", "data", "bench", "lexicon"},
       "relvo: ../shared/data/dev/ezafe_dev.tsv: cannot open\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    const Result r = Relvo(dir, c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace relvo::app
