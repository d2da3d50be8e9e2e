/*
 * Holds the Persian number words in one table, converted from UTF-8 to Windows-1256 on first use,
 * and hands each word out by a fixed offset into that table.
 */
#include "reading/number_words.h"

#include <array>
#include <vector>

#include "host/windows1256.h"

namespace relvo::reading::words {
namespace {

// Written here in UTF-8 with the Arabic kaf and yeh the front-end uses, and
// converted once.
std::vector<std::string> Convert(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  // Each literal is converted in list order, so a word's index in the table is its position in the
  // list.
  for (const char* word : utf8) out.push_back(host::Utf8ToWindows1256(word));
  return out;
}

const std::vector<std::string>& Table() {
  // A function-local static: it is built on the first call, and every later call returns the same
  // vector.
  static const std::vector<std::string> table = Convert({
      "",
      // 1 to 19
      "يك",
      "دو",
      "سه",
      "چهار",
      "پنج",
      "شش",
      "هفت",
      "هشت",
      "نُه",
      "ده",
      "يازده",
      "دوازده",
      "سيزده",
      "چهارده",
      "پانزده",
      "شانزده",
      "هفده",
      "هجده",
      "نوزده",
      // 20 to 90
      "بيست",
      "سي",
      "چهل",
      "پنجاه",
      "شصت",
      "هفتاد",
      "هشتاد",
      "نود",
      // 100 to 900
      "صد",
      "دويست",
      "سيصد",
      "چهارصد",
      "پانصد",
      "ششصد",
      "هفتصد",
      "هشتصد",
      "نهصد",
      // scales, 10^3 to 10^15
      " هزار",
      " ميليون ",
      " ميليارد ",
      " تريلون ",
      " كاتريلون ",
      // other words
      "صفر",
      " مميز ",
      "منفي ",
      " دقيقه ",
      " ثانيه ",
      " و ",
  });
  return table;
}

// Layout: 0 is empty, 1–19 units, 20–27 tens, 28–36 hundreds, 37–41 scales, 42–47 the other words,
// so Scale(5) is entry 41 and TimeJoiner entry 47.
constexpr int kScaleBase = 36;  // Scale(1), " هزار", is entry 37
constexpr int kOtherBase = 42;

}  // namespace

// Units(0) gives entry 0, the empty string. at() throws std::out_of_range for any index outside
// 0..47.
const std::string& Units(int n) { return Table().at(n); }
// Tens(2) is entry 20 and Tens(9) is entry 27.
const std::string& Tens(int t) { return Table().at(t + 18); }
// Hundreds(1) is entry 28 and Hundreds(9) is entry 36.
const std::string& Hundreds(int h) { return Table().at(h + 27); }
const std::string& Scale(int power_of_thousand) {
  return Table().at(kScaleBase + power_of_thousand);
}
const std::string& Zero() { return Table().at(kOtherBase); }
const std::string& Point() { return Table().at(kOtherBase + 1); }
const std::string& Negative() { return Table().at(kOtherBase + 2); }
const std::string& Minute() { return Table().at(kOtherBase + 3); }
const std::string& Second() { return Table().at(kOtherBase + 4); }
const std::string& TimeJoiner() { return Table().at(kOtherBase + 5); }

}  // namespace relvo::reading::words
