#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavo::e2e {

struct Launch {
  std::vector<std::string> args;  // args[0] is the program
  std::vector<std::string> env;   // NAME=VALUE set on top of the test's environment
  std::vector<std::string> unset; // names removed from it
  std::string dir;                // working directory (empty: the test's)
};

struct Finished {
  int status = -1;      // exit status, or -1 when it did not end in time
  std::string output;   // stdout and stderr
};

// Starts the program with stdout and stderr going to `output_file`.
pid_t start_program(const Launch& launch, const std::string& output_file);
// Waits up to `seconds`; the exit status, 128 + signal, or -1 (then it is killed).
int wait_program(pid_t pid, double seconds);
// Runs to the end.
Finished run_program(const Launch& launch, double seconds = 60);

std::string read_file(const std::string& path);
std::string tavo_binary();
// A fresh empty directory below the system's temporary directory.
std::string fresh_dir(const std::string& name);

}  // namespace tavo::e2e
