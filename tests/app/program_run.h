// Runs a program the way a shell would and keeps what it printed and how it ended.
#pragma once

#include <filesystem>
#include <string>

namespace app_test {

struct ProgramRun {
  int status = -1;     // the exit status; -1 when it did not exit normally
  std::string output;  // stdout and stderr together
};

// Runs `command` (a shell command line) in `directory`.
ProgramRun runProgram(const std::string& command, const std::filesystem::path& directory);

// The argument quoted for the shell.
std::string shellQuote(const std::string& argument);

}  // namespace app_test
