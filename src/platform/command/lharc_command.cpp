#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/command/command_line.h"
#include "platform/command/commands.h"
#include "platform/command/copy_tools.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_lookup.h"

namespace tavo {

using namespace literals;

namespace {

// The host's lha: along a host-style PATH, then the usual places.
std::string find_lha() {
  std::vector<std::string> dirs;
  if (const char* path = std::getenv("PATH")) {
    std::string text = path;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find(':', start);
      if (end == std::string::npos) end = text.size();
      const std::string dir = text.substr(start, end - start);
      if (!dir.empty() && dir.front() == '/') dirs.push_back(dir);
      start = end + 1;
    }
  }
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) dirs.emplace_back(dir);
  for (const std::string& dir : dirs) {
    const std::string candidate = dir + "/lha";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs lha to unpack the whole archive into `host_dir`; its exit status, or -1.
int unpack(const std::string& lha, const std::string& archive, const std::string& host_dir) {
  std::vector<std::string> args = {lha, "xfw=" + host_dir, archive};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
      dup2(nul, 0);
      dup2(nul, 1);
      dup2(nul, 2);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Member {
  std::string host_path;              // inside the unpacking directory
  std::vector<std::string> dirs;      // CP437, upper case
  std::string name;                   // CP437, upper case
};

// Regular files below `host_dir`; links and other special files are left out.
void walk(const std::string& host_dir, std::vector<std::string> dirs, std::vector<Member>& members) {
  DIR* dir = opendir(host_dir.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  for (const std::string& name : names) {
    const std::string path = host_dir + "/" + name;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) continue;
    const std::string dos_name = dos_upper(utf8_to_cp437(name, '_'));
    if (S_ISDIR(info.st_mode)) {
      std::vector<std::string> below = dirs;
      below.push_back(dos_name);
      walk(path, below, members);
    } else if (S_ISREG(info.st_mode)) {
      members.push_back({path, dirs, dos_name});
    }
  }
}

void remove_tree(const std::string& host_path) {
  struct stat info {};
  if (lstat(host_path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    if (DIR* dir = opendir(host_path.c_str())) {
      std::vector<std::string> names;
      while (const dirent* item = readdir(dir)) {
        const std::string name = item->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      closedir(dir);
      for (const std::string& name : names) remove_tree(host_path + "/" + name);
    }
    rmdir(host_path.c_str());
  } else {
    unlink(host_path.c_str());
  }
}

bool matches_any(const std::string& name, const std::vector<std::string>& masks) {
  for (const std::string& mask : masks) {
    if (matches_dos_mask(name, mask)) return true;
  }
  return false;
}

}  // namespace

int run_lharc(const std::vector<std::string>& args, const CommandOutput& out) {
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (!is_switch(arg)) words.push_back(arg);
  }
  if (words.size() < 2) {
    out.line("LHARC X|E Archiv [Verzeichnis\\] [Dateien...]");
    return 2;
  }
  const std::string command = dos_upper(words[0]);
  if (command != "X" && command != "E") {
    out.line("Unbekannter Befehl - " + command);
    return 2;
  }
  const bool keep_dirs = command == "X";
  std::string archive = full_path(words[1]);
  if (split_path(archive).ext.empty()) archive += ".LZH";
  std::string destination = full_path(".");
  std::size_t next = 2;
  if (next < words.size() && (is_path_separator(words[next].back()) || words[next].back() == ':')) {
    destination = full_path(words[next]);
    ++next;
  }
  destination = with_backslash(destination);
  std::vector<std::string> masks(words.begin() + static_cast<long>(next), words.end());
  if (masks.empty()) masks.push_back("*.*");

  std::string host_archive;
  if (dos_host_path(archive, host_archive) != kOk) {
    out.line("Archiv nicht gefunden - " + archive);
    return 2;
  }
  if (make_dir_chain(destination) != kOk) {
    out.line("Verzeichnis kann nicht angelegt werden - " + destination);
    return 3;
  }
  std::string host_destination;
  std::string dos_destination;
  if (resolve_dos_directory(dos_state(), destination, host_destination, dos_destination) != kOk) {
    out.line("Verzeichnis nicht gefunden - " + destination);
    return 3;
  }
  const std::string lha = find_lha();
  if (lha.empty()) {
    out.line("Das Programm lha fehlt (Debian-Paket lhasa)");
    return 2;
  }
  // Unpacked beside the destination first, so that only matching members
  // reach it, under upper-case names, and nothing outside it is touched.
  std::string scratch = host_destination + "/.lharc-XXXXXX";
  if (mkdtemp(scratch.data()) == nullptr) {
    out.line("Fehler beim Schreiben - " + destination);
    return 3;
  }
  const int status = unpack(lha, host_archive, scratch);
  std::vector<Member> members;
  walk(scratch, {}, members);
  int extracted = 0;
  int result = 0;
  for (const Member& member : members) {
    if (!matches_any(member.name, masks)) continue;
    std::string target_dir = destination;
    if (keep_dirs) {
      for (const std::string& dir : member.dirs) target_dir += dir + "\\";
    }
    const std::string target = target_dir + member.name;
    ResolvedPath resolved;
    if (make_dir_chain(target_dir) != kOk || resolve_dos_path(dos_state(), target, resolved) != kOk ||
        (resolved.exists && resolved.is_directory) ||
        ::rename(member.host_path.c_str(), resolved.host_path.c_str()) != 0) {
      out.line("Fehler beim Schreiben - " + target);
      result = 3;
      continue;
    }
    out.line("Entpackt: " + target);
    ++extracted;
  }
  remove_tree(scratch);
  if (result != 0) return result;
  if (status != 0) {
    out.line("Archiv beschädigt - "_cp437 + archive);
    return 2;
  }
  if (extracted == 0) {
    out.line("Keine passenden Dateien in " + archive);
    return 1;
  }
  return 0;
}

}  // namespace tavo
