// Runs the relvo binary of the build (RELVO_BINARY) in a test's folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace relvo::testing {

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs relvo with `args` in `dir`, feeding `input` on standard input.
inline Result Relvo(const TempDir& dir, const std::vector<std::string>& args,
                    const std::string& input = "") {
  dir.Write("stdin", input);
  std::string command = "cd " + Quote(dir.path().string()) + " && " + Quote(RELVO_BINARY);
  for (const auto& arg : args) command += " " + Quote(arg);
  command += " <stdin >stdout 2>stderr";
  Result result;
  const int raw = std::system(command.c_str());
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = dir.Read("stdout");
  result.err = dir.Read("stderr");
  return result;
}

}  // namespace relvo::testing
