// The Persian words numbers are read with, in Windows-1256.
#pragma once

#include <string>

namespace relvo::reading::words {

// 1 to 19, the tens 20 to 90 and the hundreds 100 to 900.
const std::string& Units(int n);     // n = 1..19
const std::string& Tens(int t);      // t = 2..9
const std::string& Hundreds(int h);  // h = 1..9

// Scale words with their spaces: " كاتريلون " (10^15) to " هزار" (10^3).
const std::string& Scale(int power_of_thousand);  // 1..5

const std::string& Zero();        // "صفر"
const std::string& Point();       // " مميز "
const std::string& Negative();    // "منفي "
const std::string& Minute();      // " دقيقه "
const std::string& Second();      // " ثانيه "
const std::string& TimeJoiner();  // " و "

}  // namespace relvo::reading::words
