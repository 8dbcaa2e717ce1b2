/*
 * Looks up environment variables, the program's own location and its data and settings folders,
 * and runs other programs. Locations start from the link /proc/self/exe; DOS forms of them go
 * through host_path_to_dos and the shared dos_state(). The data folder is worked out afresh on
 * each call, and the system settings folder is derived from it. dos_exec resolves program and
 * current directory, prepares arguments and environment, then forks and waits; run_through_comspec
 * builds on it.
 */
#include "platform/dos/dos_environment.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_lookup.h"

extern char** environ;

namespace tavo {

std::string dos_getenv(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value == nullptr ? std::string() : utf8_to_cp437(value);
}

std::string dos_search_path(std::string_view name, std::string_view directory_list) {
  if (dos_file_exists(name)) return full_path(name);
  std::size_t start = 0;
  // For "A;B" the pieces start at 0 and 2, and the next start, 4, is past the size 3 and ends the
  // loop. After a trailing ";" the start equals the size, which gives one empty piece that is
  // skipped.
  while (start <= directory_list.size()) {
    std::size_t end = directory_list.find(';', start);
    if (end == std::string_view::npos) end = directory_list.size();
    std::string dir(directory_list.substr(start, end - start));
    if (!dir.empty()) {
      // A bare drive stays as it is: "C:" gives "C:NAME", which in DOS means the drive's current
      // directory, while "C:\" would mean its root.
      if (!is_path_separator(dir.back()) && dir.back() != ':') dir += '\\';
      const std::string candidate = dir + std::string(name);
      if (dos_file_exists(candidate)) return full_path(candidate);
    }
    start = end + 1;
  }
  return {};
}

std::string program_path() {
  char buffer[PATH_MAX];
  // readlink writes no terminating null, so the string below is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string dos;
  if (host_path_to_dos(dos_state(), std::string(buffer, static_cast<std::size_t>(n)), dos) != kOk) return {};
  return dos;
}

std::string program_directory() { return directory_part(program_path()); }

namespace {

struct DataFolder {
  std::string host_dir;  // ends with "/"
  bool installed = false;
};

DataFolder find_data_folder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {"./", false};
  const fs::path own = exe.parent_path();
  DataFolder folder{own.string(), false};
  // For a program in /usr/bin this is /usr/bin/../share/tavo, shortened as text to
  // /usr/share/tavo.
  const fs::path installed = (own / ".." / "share" / "tavo").lexically_normal();
  if (!fs::exists(own / "ERROR.MSG", error) && fs::exists(installed / "ERROR.MSG", error)) {
    folder = {installed.string(), true};
  }
  if (folder.host_dir.empty() || folder.host_dir.back() != '/') folder.host_dir += '/';
  return folder;
}

std::string with_slash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string program_data_host_dir() { return find_data_folder().host_dir; }

bool program_data_installed() { return find_data_folder().installed; }

std::string user_config_host_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return with_slash(xdg) + "tavo/";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return with_slash(home) + ".config/tavo/";
  return {};
}

std::string system_config_host_dir() {
  namespace fs = std::filesystem;
  // share/tavo/ of the prefix P: P is two folders up.
  const fs::path data = fs::path(find_data_folder().host_dir).parent_path();
  // The host folder ends in "/", so the parent_path() above took away just that slash:
  // "/usr/share/tavo/" became "/usr/share/tavo". Two more steps give "/usr", and the settings
  // folder becomes /etc/tavo/.
  const fs::path prefix = data.parent_path().parent_path();
  // A prefix R/usr (the system's /usr, or an unpacked root R) keeps its
  // settings in R/etc, as a package installs them.
  const fs::path etc = prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc";
  return with_slash((etc / "tavo").string());
}

bool make_host_directories(const std::string& host_dir) {
  std::error_code error;
  std::filesystem::create_directories(host_dir, error);
  // A folder that is there already is no error for create_directories; this check confirms that
  // the path really is a directory.
  return !error && std::filesystem::is_directory(host_dir, error);
}

std::string program_data_directory() {
  std::string dos;
  // Room for a backslash and an 8.3 name below it, so every data file is reachable.
  constexpr std::size_t kRoomForNames = 13;
  if (host_path_to_dos(dos_state(), program_data_host_dir(), dos, kRoomForNames) != kOk) return program_directory();
  if (dos.empty() || dos.back() != '\\') dos += '\\';
  return dos;
}

ErrorCode dos_exec(std::string_view program, std::string_view tail, int& exit_code) {
  exit_code = 0;
  DosState& state = dos_state();
  ResolvedPath resolved;
  ErrorCode error = resolve_dos_path(state, program, resolved);
  if (error != kOk) return error;
  if (!resolved.exists) return kDosFileNotFound;
  // Checked before the fork, so that the caller gets a DOS error instead of a child that ends with
  // 127.
  if (resolved.is_directory || access(resolved.host_path.c_str(), X_OK) != 0) return kDosAccessDenied;
  std::string current;
  (void)get_current_dir(0, current);  // on failure `current` stays empty
  std::string host_cwd;
  std::string dos_cwd;
  if (resolve_dos_directory(state, current, host_cwd, dos_cwd) != kOk) host_cwd = "/";

  std::string utf8_tail = cp437_to_utf8(tail);
  while (!utf8_tail.empty() && utf8_tail.front() == ' ') utf8_tail.erase(0, 1);
  std::vector<std::string> args = {resolved.host_path};
  if (!utf8_tail.empty()) args.push_back(utf8_tail);
  // These pointers lead into the strings of `args`, which must not grow or change before execve
  // has used them. The same holds for `envp` and `env_storage`.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_storage;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The compared prefix is 13 characters long. An inherited value is left out, so the child sees
    // a single TAVO_DOS_CWD, the one added below.
    if (std::string_view(*entry).substr(0, 13) != "TAVO_DOS_CWD=") env_storage.emplace_back(*entry);
  }
  env_storage.push_back("TAVO_DOS_CWD=" + cp437_to_utf8(current));
  std::vector<char*> envp;
  for (std::string& entry : env_storage) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // Strings and arrays are complete before the fork, so the child allocates nothing and makes just
  // the calls chdir, execve and _exit.
  const pid_t pid = fork();
  if (pid < 0) return kDosNotEnoughMemory;
  if (pid == 0) {
    // _exit skips the exit handlers and the buffered output copied from the parent. The parent
    // sees a failed start as exit code 127 with the result kOk.
    if (chdir(host_cwd.c_str()) != 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal handled by the parent can interrupt the wait; the child still runs then, so the
    // wait is taken up again.
    if (errno != EINTR) return kDosGeneralFailure;
  }
  exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
  return kOk;
}

ErrorCode run_through_comspec(std::string_view line, int& exit_code) {
  exit_code = 0;
  const std::string comspec = dos_getenv("COMSPEC");
  if (comspec.empty()) return kDosFileNotFound;
  return dos_exec(comspec, "/C " + std::string(line), exit_code);
}

}  // namespace tavo
