/*
 * Answers the installer's questions from public fields and keeps what it orders, without touching
 * a real disk. A test sets the fields, runs the logic against this host and then reads the command
 * tails, directory changes and written files. Command tails and directories stay in the order of
 * the calls, while written files are kept by path, so a second write replaces the first.
 */
#pragma once
// A DOS for the installer's logic that records what the installer does.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer_host.h"

namespace tavo::installer {

class RecordingHost : public InstallerHost {
 public:
  bool xcopy_on_path = true;
  std::string comspec = "C:\\DOS\\COMMAND.COM";
  long long free_bytes = 100000000;
  std::vector<long long> free_answers;  // taken first, one per question
  std::set<std::string> files;          // full DOS paths that exist
  bool second_disk = true;
  // Picks the exit code from the command tail, so a test can let one chosen command fail.
  std::function<int(const std::string& tail)> errorlevel = [](const std::string&) { return 0; };
  ErrorCode write_error = kOk;
  std::map<std::string, std::string> readable;

  std::vector<std::string> commands;
  std::vector<std::string> changed_to;
  std::map<std::string, std::string> written;

  std::string getenv(std::string_view name) override {
    if (name == "COMSPEC") return comspec;
    if (name == "PATH") return "C:\\DOS";
    return {};
  }
  std::string search_path(std::string_view name, std::string_view) override {
    if (name == "XCOPY.EXE") return xcopy_on_path ? "C:\\DOS\\XCOPY.EXE" : "";
    return {};
  }
  std::string program_directory() override { return "A:\\"; }
  std::string expand(std::string_view path) override {
    std::string out;
    // Only ASCII letters are raised. A path without a drive is put below C:\WORK, so "x\y" becomes
    // "C:\WORK\X\Y".
    for (const char c : path) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (out.size() < 2 || out[1] != ':') out = "C:\\WORK\\" + out;
    return out;
  }
  long long disk_free(int) override {
    if (!free_answers.empty()) {
      const long long answer = free_answers.front();
      free_answers.erase(free_answers.begin());
      return answer;
    }
    return free_bytes;
  }
  // The second disk's driver, looked for in the disk's driver directory.
  virtual bool second_disk_there(std::string_view path) { return second_disk && path == "A:\\Treiber\\herc.bgi"; }
  bool file_exists(std::string_view path) override {
    // Any path ending in these eight lower-case characters goes to second_disk_there and never to
    // the files set. A derived host can override that method to change the answer between calls.
    if (path.size() >= 8 && path.substr(path.size() - 8) == "herc.bgi") return second_disk_there(path);
    return files.count(std::string(path)) != 0;
  }
  std::size_t longest_on_disk = 21;  // "SPRACHEN\SPRACHEN.LZH"
  std::size_t longest_path_below(std::string_view) override { return longest_on_disk; }
  [[nodiscard]] ErrorCode change_dir(std::string_view path) override {
    changed_to.emplace_back(path);
    return kOk;
  }
  [[nodiscard]] ErrorCode exec(std::string_view program, std::string_view tail, int& exit_code) override {
    // Only the command processor can be started. Another program yields error 2, is not recorded
    // and leaves exit_code unset.
    if (program != comspec) return 2;
    commands.emplace_back(tail);
    exit_code = errorlevel(std::string(tail));
    return kOk;
  }
  [[nodiscard]] ErrorCode write_file(std::string_view path, const std::string& content) override {
    // A failed write leaves no entry in written.
    if (write_error != kOk) return write_error;
    written[std::string(path)] = content;
    return kOk;
  }
  [[nodiscard]] ErrorCode read_file(std::string_view path, std::string& content) override {
    const auto it = readable.find(std::string(path));
    if (it == readable.end()) return 2;
    content = it->second;
    return kOk;
  }
};

}  // namespace tavo::installer
