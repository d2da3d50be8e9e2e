/*
 * Tests how rows of the verb table become the inflected form rows and infinitive rows used by the
 * lexicon. Covered are single verbs, the hiding of clashes across several verbs and against
 * ordinary words, the ordering of infinitive homographs, and the checked writing of both output
 * files. The helpers Verb and Form build expected rows compactly, and the PrintTo overloads make
 * gmock print rows as readable fields when a match fails.
 */
#include "lexicon/verb_conjugation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace relvo::lexicon {
namespace {

namespace fs = std::filesystem;
using relvo::testing::TempDir;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

}  // namespace

// Readable failure messages instead of object bytes.
void PrintTo(const VerbFormRow& row, std::ostream* out) {
  *out << row.form << " " << row.pron << " " << row.tags << " " << row.infinitive
       << (row.hidden ? " hidden" : "");
}
// Printed as word, pronunciation and the preferred flag.
void PrintTo(const InfinitiveRow& row, std::ostream* out) {
  *out << row.word << " " << row.pron << " " << row.preferred;
}

namespace {

const std::string kHeader = "infinitive\tpast_stem\tpast_pron\tpresent_stem\tpresent_pron\n";

// The leading field is always 1 in these tests. The remaining fields follow the header columns in
// order.
VerbTableRow Verb(std::string infinitive, std::string past, std::string past_pron,
                  std::string present, std::string present_pron) {
  return {1,
          std::move(infinitive),
          std::move(past),
          std::move(past_pron),
          std::move(present),
          std::move(present_pron)};
}

// Tags are given as printed text with a trailing comma, and hidden defaults to false.
VerbFormRow Form(std::string form, std::string pron, std::string tags, std::string infinitive,
                 bool hidden = false) {
  return {std::move(form), std::move(pron), std::move(tags), std::move(infinitive), hidden};
}

// A regular verb gives, in this order: the six past person forms (F,F1), the past participle with
// "e" (F,F3), the six present person forms (F2) and the bare present stem (F10). That makes 14
// rows.
TEST(ConjugateVerbTest, RegularVerbGivesPastParticiplePresentAndBareStem) {
  EXPECT_THAT(
      ConjugateVerb(Verb("رفتن", "رفت", "raft", "رو", "rav")),
      ElementsAre(Form("رفت", "raft", "F,F1,", "رفتن"), Form("رفتم", "raftam", "F,F1,", "رفتن"),
                  Form("رفتی", "rafti", "F,F1,", "رفتن"), Form("رفتیم", "raftim", "F,F1,", "رفتن"),
                  Form("رفتید", "raftid", "F,F1,", "رفتن"),
                  Form("رفتند", "raftand", "F,F1,", "رفتن"), Form("رفته", "rafte", "F,F3,", "رفتن"),
                  Form("روم", "ravam", "F2,", "رفتن"), Form("روی", "ravi", "F2,", "رفتن"),
                  Form("رود", "ravad", "F2,", "رفتن"), Form("رویم", "ravim", "F2,", "رفتن"),
                  Form("روید", "ravid", "F2,", "رفتن"), Form("روند", "ravand", "F2,", "رفتن"),
                  Form("رو", "rav", "F10,", "رفتن")));
}

// Present forms only (the seventh form on); the past is as for رفتن.
std::vector<VerbFormRow> PresentForms(const VerbTableRow& verb) {
  // Rows 7 to 12 are the six present person forms, because they follow the seven past rows, that
  // is, six persons and the participle.
  const std::vector<VerbFormRow> forms = ConjugateVerb(verb);
  return {forms.begin() + 7, forms.begin() + 13};
}

// The glide follows the pronunciation rather than the letter: gu and zA end in a vowel and take y,
// as in guyad, while Sav ends in v and takes none.
TEST(ConjugateVerbTest, StemInLongVowelTakesTheGlide) {
  struct Case {
    VerbTableRow verb;
    std::vector<std::string> forms;
    std::vector<std::string> prons;
  };
  const Case cases[] = {
      {Verb("گفتن", "گفت", "goft", "گو", "gu"),
       {"گویم", "گویی", "گوید", "گوییم", "گویید", "گویند"},
       {"guyam", "guyi", "guyad", "guyim", "guyid", "guyand"}},
      {Verb("زادن", "زاد", "zAd", "زا", "zA"),
       {"زایم", "زایی", "زاید", "زاییم", "زایید", "زایند"},
       {"zAyam", "zAyi", "zAyad", "zAyim", "zAyid", "zAyand"}},
      // و pronounced as a consonant is no vowel: شود, not شوید.
      {Verb("شدن", "شد", "Sod", "شو", "Sav"),
       {"شوم", "شوی", "شود", "شویم", "شوید", "شوند"},
       {"Savam", "Savi", "Savad", "Savim", "Savid", "Savand"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> forms, prons;
    for (const VerbFormRow& row : PresentForms(c.verb)) {
      forms.push_back(row.form);
      prons.push_back(row.pron);
      // Every present person form is tagged F2 alone, without F.
      EXPECT_EQ(row.tags, "F2,") << row.form;
    }
    EXPECT_EQ(forms, c.forms) << c.verb.infinitive;
    EXPECT_EQ(prons, c.prons) << c.verb.infinitive;
  }
}

// When the stem's pronunciation starts with the glottal stop w, the verb itself yields prefixed
// forms, and w becomes y after bi or na. For example, wAyad becomes biyAyad, wAmadand becomes
// nayAmadand, and woftAd becomes nayoftAd. The imperative biyA is tagged F,F11.
TEST(ConjugateVerbTest, VowelInitialStemCarriesItsPrefixedForms) {
  const std::vector<VerbFormRow> forms = ConjugateVerb(Verb("آمدن", "آمد", "wAmad", "آ", "wA"));
  EXPECT_THAT(forms, Contains(Form("آیم", "wAyam", "F2,", "آمدن")));
  EXPECT_THAT(forms, Contains(Form("نیامدند", "nayAmadand", "F,F1,", "آمدن")));
  EXPECT_THAT(forms, Contains(Form("نیامده", "nayAmade", "F,F3,", "آمدن")));
  EXPECT_THAT(forms, Contains(Form("بیاید", "biyAyad", "F2,", "آمدن")));
  EXPECT_THAT(forms, Contains(Form("نیایم", "nayAyam", "F2,", "آمدن")));
  EXPECT_THAT(forms, Contains(Form("بیا", "biyA", "F,F11,", "آمدن")));
  const std::vector<VerbFormRow> fall =
      ConjugateVerb(Verb("افتادن", "افتاد", "woftAd", "افت", "woft"));
  EXPECT_THAT(fall, Contains(Form("نیفتاد", "nayoftAd", "F,F1,", "افتادن")));
  EXPECT_THAT(fall, Contains(Form("بیفتد", "biyoftad", "F2,", "افتادن")));
  // A consonant-initial stem gets no prefixed form: the prefix table adds them.
  for (const VerbFormRow& row : ConjugateVerb(Verb("رفتن", "رفت", "raft", "رو", "rav"))) {
    EXPECT_FALSE(row.pron.starts_with("bi") || row.pron.starts_with("na")) << row.form;
  }
}

// Special verbs gain forms or tags beyond the regular pattern: بودن (F4, including است, نیستند and
// هستم), داشتن (F5), خواستن (F8) and توانستن (F6). خواهند appears twice, once as F,F8 and once as
// plain F2.
TEST(ConjugateVerbTest, SpecialVerbsCarryTheTagsTheRulesTest) {
  struct Case {
    VerbTableRow verb;
    VerbFormRow expected;
  };
  const Case cases[] = {
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("است", "wast", "F,F4,", "بودن")},
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("نیستند", "nistand", "F,F4,", "بودن")},
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("هستم", "hastam", "F,F4,", "بودن")},
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("بودیم", "budim", "F,F1,F4,", "بودن")},
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("باشد", "bASad", "F,F2,", "بودن")},
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("باش", "bAS", "F,F11,", "بودن")},
      {Verb("داشتن", "داشت", "dASt", "دار", "dAr"), Form("دارم", "dAram", "F,F5,", "داشتن")},
      {Verb("داشتن", "داشت", "dASt", "دار", "dAr"), Form("داشتند", "dAStand", "F,F5,", "داشتن")},
      {Verb("خواستن", "خواست", "xAst", "خواه", "xAh"), Form("خواهند", "xAhand", "F,F8,", "خواستن")},
      {Verb("خواستن", "خواست", "xAst", "خواه", "xAh"), Form("خواهند", "xAhand", "F2,", "خواستن")},
      {Verb("توانستن", "توانست", "tavAnest", "توان", "tavAn"),
       Form("توانیم", "tavAnim", "F,F6,", "توانستن")},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(ConjugateVerb(c.verb), Contains(c.expected)) << c.expected.form;
  }
  // The special tags replace the ordinary ones rather than doubling them.
  const Case replaced[] = {
      {Verb("بودن", "بود", "bud", "باش", "bAS"), Form("باشد", "bASad", "F2,", "بودن")},
      {Verb("داشتن", "داشت", "dASt", "دار", "dAr"), Form("دارم", "dAram", "F2,", "داشتن")},
      {Verb("توانستن", "توانست", "tavAnest", "توان", "tavAn"),
       Form("توانیم", "tavAnim", "F2,", "توانستن")},
  };
  // For these three verbs the specially tagged present row replaces the plain F2 row, whereas
  // خواستن keeps both, as shown above.
  for (const Case& c : replaced) {
    EXPECT_THAT(ConjugateVerb(c.verb), Not(Contains(c.expected))) << c.expected.form;
  }
}

// Across the given verbs, a present row spelled like a row of another kind is kept but marked
// hidden. Present خورد (xorad) clashes with past خورد (xord), while خورم has no clash and stays
// visible. The F2 row for خواهد is hidden behind its F,F8 row.
TEST(ConjugateVerbsTest, PresentSpelledLikeAnotherKindOfFormIsHidden) {
  const std::vector<VerbFormRow> rows =
      ConjugateVerbs({Verb("خوردن", "خورد", "xord", "خور", "xor"),
                      Verb("خواستن", "خواست", "xAst", "خواه", "xAh")});
  EXPECT_THAT(rows, Contains(Form("خورد", "xord", "F,F1,", "خوردن", false)));
  EXPECT_THAT(rows, Contains(Form("خورد", "xorad", "F2,", "خوردن", true)));
  EXPECT_THAT(rows, Contains(Form("خورم", "xoram", "F2,", "خوردن", false)));
  EXPECT_THAT(rows, Contains(Form("خواهد", "xAhad", "F,F8,", "خواستن", false)));
  EXPECT_THAT(rows, Contains(Form("خواهد", "xAhad", "F2,", "خواستن", true)));
}

// Past person forms (F,F1) spelled like an ordinary word are hidden when the word is read
// otherwise. مردم is read mardom, not mordam, so it is hidden. مردي is read mordi, as the verb
// would be, so it stays visible, and مرديم matches no word.
TEST(HideWordSpellingsTest, APersonFormSpelledLikeAWordReadOtherwiseIsHidden) {
  const std::vector<VerbTableRow> verbs = {Verb("مردن", "مرد", "mord", "مير", "mir")};
  std::vector<VerbFormRow> rows = ConjugateVerbs(verbs);
  const WordReadings words = {{"مردم", {"mardom"}}, {"مرد", {"mard"}}, {"مردي", {"mordi"}}};
  HideWordSpellings(verbs, words, rows);
  // The lambda finds the first row with the given form and tagged F,F1.
  const auto hidden = [&](const std::string& form) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const VerbFormRow& r) {
      return r.form == form && r.tags == "F,F1,";
    });
    return row != rows.end() && row->hidden;
  };
  EXPECT_TRUE(hidden("مردم"));   // the people, not "I died"
  EXPECT_FALSE(hidden("مرد"));   // the bare past stays: a pass decides man or died
  EXPECT_FALSE(hidden("مردي"));  // the word is read as the verb anyway
  EXPECT_FALSE(hidden("مرديم"));
}

// Each table row gives an infinitive read as its past pronunciation plus "an". A homograph is
// placed right after the first row with the same spelling, ahead of رفتن, which appeared earlier
// in the input, and only that first row is preferred.
TEST(ListInfinitivesTest, HomographFollowsItsFirstSpellingAndIsNotPreferred) {
  EXPECT_THAT(
      ListInfinitives({Verb("رستن", "رست", "rast", "ره", "rah"),
                       Verb("رفتن", "رفت", "raft", "رو", "rav"),
                       Verb("رستن", "رست", "rost", "روی", "ruy")}),
      ElementsAre(InfinitiveRow{"رستن", "rastan", true}, InfinitiveRow{"رستن", "rostan", false},
                  InfinitiveRow{"رفتن", "raftan", true}));
}

// The "#" line is skipped. verbs.tsv writes empty vowelled and further columns, repeats the
// infinitive as its key and marks rows not hidden with 0. The infinitive file gives each verb the
// tag M1 and preferred 1.
TEST(ConjugateVerbTableTest, WritesBothSources) {
  TempDir dir;
  const fs::path table =
      dir.Write("verb_table.tsv", "# test\n" + kHeader + "زدن\tزد\tzad\tزن\tzan\n");
  ASSERT_THAT(ConjugateVerbTable(table, {}, dir.path() / "out"), IsEmpty());
  const std::string verbs = dir.Read("out/verbs.tsv");
  EXPECT_TRUE(
      verbs.starts_with("form\tvowelled\tpron\ttags\tfurther\tinfinitive\tinfinitive_key\thidden\n"
                        "زد\t\tzad\tF,F1,\t\tزدن\tزدن\t0\n"));
  EXPECT_NE(verbs.find("زند\t\tzanad\tF2,\t\tزدن\tزدن\t0\n"), std::string::npos);
  EXPECT_EQ(dir.Read("out/words.infinitives.tsv"),
            "word\tvowelled\ttags\tpron\tpreferred\nزدن\t\tM1,\tzadan\t1\n");
}

TEST(ConjugateVerbTableTest, FaultyRowsAreReportedWithTheirLineAndNothingIsWritten) {
  struct Case {
    std::string row;
    std::string fault;
  };
  const Case cases[] = {
      {"رفتن\tرفت\traft\tرو\n", "verb_table.tsv:3: "},  // a cell short
      {"رفتن\tرفت\traft\tرو\trav!\n",
       "verb_table.tsv:3: present_pron \"rav!\" has \"!\", which is not a phoneme letter"},
      {"آمدن\tآمد\tAmad\tآ\twA\n",
       "verb_table.tsv:3: past_pron \"Amad\" begins with a vowel; write its glottal stop w first"},
      {"رفتن\tگفت\tgoft\tگو\tgu\n",
       "verb_table.tsv:3: infinitive \"رفتن\" is not the past stem \"گفت\" followed by ن"},
      {"رفتن\tرفت\trafd\tرو\trav\n",
       "verb_table.tsv:3: past_pron \"rafd\" does not end in the t of the past stem"},
      {"گفتن\tگفت\tgoft\tگ\tgu\n",
       "verb_table.tsv:3: present_pron \"gu\" ends in a vowel, but the present stem \"گ\" does "
       "not end in ا or و"},
      {"ر فتن\tرفت\traft\tرو\trav\n",
       "verb_table.tsv:3: infinitive \"ر فتن\" has a character "
       "that is not a Persian letter (U+0020)"},
      {"زدن\tزد\tzad\tزن\tzan\n", "verb_table.tsv:3: repeats the verb \"زدن\" of line 2"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // Each case gets its own folder, so an output file left by an earlier case cannot make the
    // check on verbs.tsv pass or fail.
    const fs::path table = dir.Write("verb_table.tsv", kHeader + "زدن\tزد\tzad\tزن\tzan\n" + c.row);
    const std::vector<std::string> faults = ConjugateVerbTable(table, {}, dir.path() / "out");
    ASSERT_EQ(faults.size(), 1u) << c.row << ::testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with(c.fault)) << faults[0];
    EXPECT_FALSE(fs::exists(dir.path() / "out" / "verbs.tsv")) << c.row;
  }
}

}  // namespace
}  // namespace relvo::lexicon
