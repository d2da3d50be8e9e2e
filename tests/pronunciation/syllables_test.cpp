#include "pronunciation/syllables.h"

#include <gtest/gtest.h>

namespace relvo::pronunciation {
namespace {

TEST(PrepareSyllables, GlottalStopsGlidesAndSeparators) {
  const struct {
    const char* pron;
    const char* separator;
    const char* prepared;
  } kCases[] = {
      {"Ab", "", "wAb"},                 // an initial vowel gets its glottal stop
      {"biad", "", "biyad"},             // i then a: "ya"
      {"baid", "", "bayd"},              // a then i: the glide replaces the i
      {"xAnee", "", "xAnewe"},           // e then e
      {"buA", "", "buvA"},               // u then A
      {"baEd", "", "bad"},               // a pair with E joins nothing: E is dropped
      {"Sahrstan", "", "Sahrstan"},      // an empty separator changes nothing
      {"Sahrstan", "-", "Sahr-stan"},    // a long run between two vowels
      {"bandArdst", "-", "bandArd-st"},  // a run after the last vowel
      {"dastgAh", "-", "dastgAh"},       // runs short enough stay whole
      {"stAr", "-", "s-tAr"},            // an initial cluster gets the separator
      {"st", "-", "s-t"},                // no vowel: nothing is lost
      {"", "-", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pron) + " / " + c.separator);
    EXPECT_EQ(PrepareSyllables(c.pron, c.separator), c.prepared);
  }
}

TEST(PrepareSyllables, ALongSeparatorStillEnds) {
  const std::string prepared = PrepareSyllables("bandArdstkrm", "xyzw");
  EXPECT_EQ(prepared.rfind("bandArd", 0), 0u);
  EXPECT_LT(prepared.size(), 100u);
}

}  // namespace
}  // namespace relvo::pronunciation
