#pragma once
// tavo running headless on its own, for tests that act on it from outside
// (signals, a second editor): started without a script, or with a script
// that stops at a FIFO of the test until the test feeds it.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "editor_run.h"

namespace tavo::e2e {

// State letter and CPU time (in clock ticks) of a process, from /proc.
struct ProcessStat {
  char state = '?';
  long ticks = -1;
};
inline ProcessStat process_stat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(stat.substr(close + 2));
  ProcessStat result;
  std::string f;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 3) result.state = f[0];
    if (i == 14) utime = std::stol(f);
    if (i == 15) stime = std::stol(f);
  }
  result.ticks = utime + stime;
  return result;
}

// The editor has started once it sits in its main loop: asleep, using no
// CPU time, three looks in a row (a busy machine may leave a starting
// program unscheduled for a while, but never asleep).
inline void wait_until_idle(pid_t pid) {
  long last = -2;
  int quiet = 0;
  for (int i = 0; i < 600 && quiet < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const ProcessStat now = process_stat(pid);
    quiet = now.state == 'S' && now.ticks == last ? quiet + 1 : 0;
    last = now.ticks;
  }
}

// tavo on `file` in the run's directory, headless and without a script,
// once it sits in its main loop; stdout and stderr go to out.txt.
inline pid_t start_idle_editor(const EditorRun& run, const std::string& file, std::vector<std::string> env) {
  Launch l;
  l.args = {tavo_binary(), "/MD", file};
  l.unset = {"TAVO_SCRIPT"};
  l.env = std::move(env);
  l.env.push_back("TAVO_VIDEO=headless");
  l.dir = run.dir;
  const pid_t pid = start_program(l, run.file("out.txt"));
  wait_until_idle(pid);
  return pid;
}

// A script that opens the text editor on the first statement of a small
// program and types there, then has the editor read the block file SYNC
// (^K R): the FIFO SYNC in the run's folder holds the run there until the
// test feeds it (feed_sync) or a signal ends it.
inline const std::string kTypeIntoFirstStatement = "click left 75 56\ntype neu\n";
inline const std::string kReadSyncBlock = "key Ctrl+K\nkey r\ntype SYNC\nkey Enter\n";

// tavo running `script` with `args`, once it waits (at SYNC, or idle).
inline pid_t start_scripted_editor(const EditorRun& run, const std::string& script, std::vector<std::string> args,
                                   std::vector<std::string> env = {}) {
  ::mkfifo(run.file("SYNC").c_str(), 0600);
  run.write("run.script", script);
  Launch l;
  l.args = {tavo_binary()};
  for (auto& a : args) l.args.push_back(a);
  l.env = std::move(env);
  l.env.push_back("TAVO_SCRIPT=run.script");
  l.dir = run.dir;
  const pid_t pid = start_program(l, run.file("out.txt"));
  wait_until_idle(pid);
  return pid;
}

// Writes `text` into SYNC and closes it: the block is read, the script goes
// on. False when the editor does not wait there.
inline bool feed_sync(const EditorRun& run, const std::string& text) {
  const int fd = ::open(run.file("SYNC").c_str(), O_WRONLY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Every file below the run's folder, relative to it, sorted.
inline std::vector<std::string> files_below(const EditorRun& run) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(run.dir)) {
    if (!e.is_directory()) names.push_back(e.path().lexically_relative(run.dir).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tavo::e2e
