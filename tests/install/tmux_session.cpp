/*
 * Controls a terminal by running the tmux client once for each operation. Every command goes
 * through one helper that names the session's own socket, so it reaches the server started by the
 * constructor and ended by the destructor. Sending keys does not wait for the program's reaction;
 * callers have to poll with wait_for before relying on the screen.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "host_process.h"

namespace tavo::installer::testing {

namespace {
// Together with the process id this keeps socket names apart, both within one test program and
// between programs running at once.
std::atomic<int> session_count{0};
}

std::vector<std::string> TmuxSession::tmux(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"tmux", "-L", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

TmuxSession::TmuxSession(const std::filesystem::path& work_dir, const std::string& script)
    : socket_("tavo_install_" + std::to_string(getpid()) + "_" + std::to_string(session_count++)) {
  const std::filesystem::path file = work_dir / ("session_" + socket_ + ".sh");
  // The echo must follow the script directly, because $? holds the status of the last command
  // only. The sleep keeps the pane open for reading after the script ends.
  write_text_file(file, script + "\necho \"EXIT=$?\"\nexec sleep 600\n");
  run_process(tmux({"new-session", "-d", "-x", "80", "-y", "25", "-s", "main", "sh " + file.string()}),
              {"TERM=xterm-256color"});
}

TmuxSession::~TmuxSession() { run_process(tmux({"kill-server"})); }

void TmuxSession::keys(const std::vector<std::string>& names) {
  std::vector<std::string> args = {"send-keys", "-t", "main"};
  args.insert(args.end(), names.begin(), names.end());
  run_process(tmux(args));
}

void TmuxSession::type(const std::string& text) { run_process(tmux({"send-keys", "-t", "main", "-l", text})); }

std::string TmuxSession::screen() { return run_process(tmux({"capture-pane", "-p", "-t", "main"})).output; }

bool TmuxSession::wait_for(const std::string& text, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  return false;
}

std::string TmuxSession::row(int number) {
  std::istringstream lines(screen());
  std::string line;
  // The work is in the condition: row 3 takes three reads, and the count is tested first so that
  // no further line is read.
  for (int i = 1; i <= number && std::getline(lines, line); ++i) {
  }
  return line;
}

}  // namespace tavo::installer::testing
