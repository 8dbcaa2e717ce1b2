#pragma once
// One terminal of 80 x 25 in a tmux server of its own, running a shell script;
// keys go in with send-keys, the screen comes out with capture-pane.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tavo::installer::testing {

class TmuxSession {
 public:
  // Runs `script` (shell commands) in the terminal; the pane stays after it ends.
  TmuxSession(const std::filesystem::path& work_dir, const std::string& script);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux key names (Enter, Right, PageDown, Escape) or plain characters.
  void keys(const std::vector<std::string>& names);
  // Text typed as it stands.
  void type(const std::string& text);
  // The visible screen, one line per row.
  std::string screen();
  // Waits until the screen shows `text`; false after the timeout.
  bool wait_for(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // The row (1-25) of the screen.
  std::string row(int number);

 private:
  std::vector<std::string> tmux(const std::vector<std::string>& args) const;
  std::string socket_;
};

}  // namespace tavo::installer::testing
