// The whole process of `tavo-cli error 5`, as make and CI start it hundreds
// of times: fork, exec, the dynamic loader, start-up, the box lines, exit.
// Run in a fresh scratch directory without TAVO.INI, once in a folder of
// its own and once in a folder beside 20,000 others, as in a crowded /tmp
// or home (TAVO_CLI=PROGRAM times another build of tavo-cli). "child_cpu_ms" is the CPU time of the process
// itself (user and system), which a loaded machine does not inflate.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

void bm_tavo_cli_error_5(benchmark::State& state) {
  const char* env = std::getenv("TAVO_CLI");
  std::string program = env != nullptr ? env : std::string(TAVO_BIN_DIR) + "/tavo-cli";
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tavo_startup_" + std::to_string(getpid()));
  const std::filesystem::path dir = scratch / "Work";
  std::filesystem::create_directories(dir);
  for (int i = 0; i < state.range(0); ++i) std::filesystem::create_directory(scratch / ("folder" + std::to_string(i)));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char arg0[] = "tavo-cli", arg1[] = "error", arg2[] = "5";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  double child_cpu_ms = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("tavo-cli could not be started");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    child_cpu_ms += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("tavo-cli error 5 failed");
      break;
    }
  }
  state.counters["child_cpu_ms"] =
      benchmark::Counter(child_cpu_ms, benchmark::Counter::kAvgIterations);
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(scratch);
}

BENCHMARK(bm_tavo_cli_error_5)->Arg(0)->Arg(20000)->ArgName("folders_beside")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
