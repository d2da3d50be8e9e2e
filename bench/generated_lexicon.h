// Generated dictionaries of ordinary size for the benchmarks: random words
// of Persian letters, written as lexicon sources and compiled once per run
// into the system's temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "lexicon/lexicon_compiler.h"

namespace relvo::bench {

// A word of `min_letters` to `max_letters` Persian letters, in UTF-8.
inline std::string GeneratedWord(std::mt19937& random, int min_letters, int max_letters) {
  static const char* kLetters[] = {"ا", "ب", "پ", "ت", "ج", "چ", "خ", "د", "ر", "ز", "س", "ش",
                                   "ع", "ف", "ق", "ك", "گ", "ل", "م", "ن", "و", "ه", "ي"};
  std::string word;
  const int length = min_letters + static_cast<int>(random() % (max_letters - min_letters + 1));
  for (int j = 0; j < length; ++j) word += kLetters[random() % std::size(kLetters)];
  return word;
}

// words.tsv rows, one reading each.
template <class Words>
void WriteWords(const std::filesystem::path& file, const Words& words) {
  std::ofstream out(file);
  out << "word\tvowelled\ttags\tpron\tpreferred\n";
  for (const std::string& word : words) out << word << '\t' << word << "\tN1,\tkAlA\t1\n";
}

// `write_sources` fills the source folder; the data folder is returned.
inline std::filesystem::path CompileGeneratedLexicon(
    const std::string& name,
    const std::function<void(const std::filesystem::path&)>& write_sources) {
  const auto root = std::filesystem::temp_directory_path() / ("relvo-" + name + "-bench");
  std::filesystem::create_directories(root / "src");
  write_sources(root / "src");
  const auto faults = lexicon::CompileLexicon({root / "src"}, root / "data");
  if (!faults.empty()) throw std::runtime_error(faults.front());
  return root / "data";
}

}  // namespace relvo::bench
