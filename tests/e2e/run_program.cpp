/*
 * Runs a program as a child process and collects its exit status and output for the end-to-end
 * tests. The child writes to a file in a fresh directory instead of a pipe, so it cannot block on
 * a full pipe while the parent merely polls for its end. The file is read once waiting is over,
 * and then its directory is removed.
 */
#include "run_program.h"

#include "support/scratch_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tavo::e2e {

pid_t start_program(const Launch& launch, const std::string& output_file) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // From here on this is the child. It must leave through execv or _exit, so that it never returns
  // into the test runner.
  for (const std::string& name : launch.unset) unsetenv(name.c_str());
  // putenv keeps the pointer it is given, hence the copy. Set after the removals, so a name in
  // both lists ends up set.
  for (const std::string& kv : launch.env) putenv(strdup(kv.c_str()));
  if (!launch.dir.empty() && chdir(launch.dir.c_str()) != 0) _exit(125);
  // Opened after chdir, so a relative path would count from launch.dir.
  const int fd = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int null_in = open("/dev/null", O_RDONLY);
  dup2(null_in, 0);
  dup2(fd, 1);
  dup2(fd, 2);
  std::vector<char*> argv;
  for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // No search through PATH: args[0] must be a path.
  execv(argv[0], argv.data());
  _exit(127);
}

int wait_program(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // A crash with SIGSEGV (11) gives 139.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise stay as a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Finished run_program(const Launch& launch, double seconds) {
  const std::string out_dir = fresh_dir("tavo_e2e_out");
  const std::string out = out_dir + "/output.txt";
  Finished f;
  f.status = wait_program(start_program(launch, out), seconds);
  f.output = read_file(out);
  std::filesystem::remove_all(out_dir);
  return f;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string tavo_binary() { return std::string(TAVO_BIN_DIR) + "/tavo"; }

std::string fresh_dir(const std::string& name) {
  // Keeps directories of the same name apart within one process.
  static int counter = 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    (name + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  test::remove_when_passed(dir.string());
  return dir.string();
}

}  // namespace tavo::e2e
