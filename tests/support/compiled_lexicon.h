// A test fixture's lexicon sources compiled once per test binary into a
// temporary data folder, and a store opened on it for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "lexicon/lexicon_compiler.h"
#include "lexicon/lexicon_store.h"
#include "support/temp_dir.h"

namespace relvo::testing {

// The data folder compiled from `sources`; built on first use.
inline const std::filesystem::path& CompiledLexicon(const std::filesystem::path& sources) {
  static std::map<std::filesystem::path, std::unique_ptr<TempDir>> compiled;
  auto& data = compiled[sources];
  if (!data) {
    data = std::make_unique<TempDir>();
    const auto faults = lexicon::CompileLexicon({sources}, data->path());
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
  return data->path();
}

// A test whose store is open on the compiled sources of RELVO_LEXICON_FIXTURE.
class OpenFixtureLexicon : public ::testing::Test {
 protected:
  OpenFixtureLexicon() { store_.OpenLexicon(CompiledLexicon(RELVO_LEXICON_FIXTURE)); }

  lexicon::LexiconStore store_;
};

}  // namespace relvo::testing
