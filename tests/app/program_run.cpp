// Running a program through popen.
#include "tests/app/program_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace app_test {

// Builds one shell line, runs it through popen and collects its output and exit status. Quoting
// keeps a path with spaces as one word: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& argument) {
  std::string out = "'";
  for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

ProgramRun runProgram(const std::string& command, const std::filesystem::path& directory) {
  ProgramRun run;
  std::string line = "cd " + shellQuote(directory.string()) + " && " + command + " 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  // Comes after reading to end of file; pclose waits for the shell to end.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app_test
