// Dates written with slashes (1390/3/12) read as Persian words, day first,
// the three numbers joined by the Ezafe vowel. Text is Windows-1256.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relvo::reading {

// The maximal runs of ASCII digits, in order.
std::vector<std::string> DigitRuns(std::string_view text);

// The reading of a date: the third digit run, the second and the first, each
// read as a number and joined by kasra and a space. `date` unchanged unless
// it holds exactly three digit runs.
std::string DateWords(std::string_view date);

// Replaces each date candidate (digits, "/", one or two characters, "/",
// digits) by " " + its reading + " ". After a replacement the search goes on
// from just past the candidate's second slash in the changed text, so a
// candidate left unchanged lends its second slash to the next one.
std::string ReadDates(std::string_view text);

}  // namespace relvo::reading
