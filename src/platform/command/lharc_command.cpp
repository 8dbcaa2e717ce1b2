/*
 * Extracts an archive by letting the host's lha unpack all of it into a scratch directory inside
 * the destination, then renaming the wanted members into place. run_lharc works in stages: read
 * the words, resolve the paths, unpack, list the members, plan the moves, carry them out. Until
 * the last stage no existing file in the destination is changed. Once the scratch directory
 * exists, each return comes after a remove_tree, and HeldInterrupt keeps Ctrl+C from cutting that
 * short.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/command/command_line.h"
#include "platform/command/commands.h"
#include "platform/command/copy_tools.h"
#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_error.h"
#include "platform/dos/host_lookup.h"
#include "platform/dos/write_failure.h"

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
      // Empty and relative entries are skipped, so the current directory cannot supply the
      // program: "/opt/bin::tools" yields only /opt/bin.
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

// The type a signal handler may write while the main flow reads it.
volatile std::sig_atomic_t interrupted = 0;

void note_interrupt(int) { interrupted = 1; }

// Ctrl+C while lha runs is held back until the unpacking directory is gone.
class HeldInterrupt {
 public:
  HeldInterrupt() {
    struct sigaction action {};
    // A handler rather than SIG_IGN: an ignored signal would stay ignored in lha across execv,
    // while a handled one returns to the default there, so Ctrl+C still stops lha.
    action.sa_handler = note_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &before_);
  }
  ~HeldInterrupt() {
    // The earlier handling comes back first, so that the repeated signal reaches it and not
    // note_interrupt.
    sigaction(SIGINT, &before_, nullptr);
    if (interrupted != 0) raise(SIGINT);
  }
  HeldInterrupt(const HeldInterrupt&) = delete;
  HeldInterrupt& operator=(const HeldInterrupt&) = delete;

 private:
  struct sigaction before_ {};
};

// After lha failed: whether the disk it wrote to is full (no block or no
// file entry left; lha keeps what it wrote, so the space is still taken).
bool disk_full(const std::string& host_dir) {
  struct statvfs info {};
  if (statvfs(host_dir.c_str(), &info) != 0) return false;
  // Root may also use the blocks the file system reserves, so it counts all the free ones.
  const unsigned long long blocks = geteuid() == 0 ? info.f_bfree : info.f_bavail;
  // With 4096-byte blocks, 15 free ones (61440 bytes) count as full and 16 (65536) do not.
  return blocks * info.f_frsize < 64 * 1024ULL || info.f_favail == 0;
}

bool same_content(const std::string& a, const std::string& b) {
  FILE* fa = std::fopen(a.c_str(), "rb");
  FILE* fb = std::fopen(b.c_str(), "rb");
  bool same = fa != nullptr && fb != nullptr;
  while (same) {
    char ba[65536];
    char bb[65536];
    const std::size_t na = std::fread(ba, 1, sizeof ba, fa);
    const std::size_t nb = std::fread(bb, 1, sizeof bb, fb);
    // Compared before the end test: when the first file ends and the second still has bytes, the
    // counts differ and the result is false. Two files ending together leave it true, and a file
    // that cannot be opened counts as different.
    same = na == nb && std::equal(ba, ba + na, bb);
    if (na == 0) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return same;
}

// NAME.EXT -> NAME.NEU
std::string beside_name(const std::string& name) {
  // Only the last extension is replaced; a name without a dot just gains one, README becoming
  // README.NEU.
  const std::size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ".NEU";
}

// Runs lha to unpack the whole archive into `host_dir`; its exit status, or -1.
int unpack(const std::string& lha, const std::string& archive, const std::string& host_dir) {
  std::vector<std::string> args = {lha, "xfw=" + host_dir, archive};
  std::vector<char*> argv;
  // The pointers refer into `args`, which must stay alive and unchanged until execv has run.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
      // lha gets no input to wait for and its messages stay off the program's output.
      dup2(nul, 0);
      dup2(nul, 1);
      dup2(nul, 2);
    }
    execv(argv[0], argv.data());
    // _exit leaves the parent's buffered output and exit handlers alone, which the child holds
    // copies of. The parent sees 127 as a failed unpacking.
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // Ctrl+C breaks the wait, as the handler is set without SA_RESTART; waiting again makes sure
    // lha has ended before its directory is removed.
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
    // lstat looks at a link itself, so a link is not followed out of the scratch directory.
    if (lstat(path.c_str(), &info) != 0) continue;
    // Only the DOS name is converted and upper-cased; `path` keeps the host spelling, which the
    // later rename needs.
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

// Removes a file or a whole tree, contents before directory because rmdir takes only empty ones. A
// link is unlinked and its target left alone. Failures are passed over.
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
  bool keep_changed = false;
  for (const std::string& arg : args) {
    // Switches may stand anywhere among the words; those other than /K are ignored.
    if (!is_switch(arg)) {
      words.push_back(arg);
    } else if (dos_upper(arg) == "/K") {
      keep_changed = true;
    }
  }
  if (words.size() < 2) {
    out.line("LHARC X|E Archiv [Verzeichnis\\] [Dateien...] [/K]");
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
  // reach it, under upper-case names, nothing outside it is touched, and
  // nothing at all when lha fails: a half-written program never takes the
  // place of a whole one.
  std::string scratch = host_destination + "/.lharc-XXXXXX";
  // mkdtemp writes the chosen name over the X's in `scratch`. Being inside the destination
  // directory keeps the later renames on one file system, where a rename needs no copying.
  if (mkdtemp(scratch.data()) == nullptr) {
    out.line("Fehler beim Schreiben - " + destination);
    return 3;
  }
  // Declared after the paths are settled and destroyed on return, so a held Ctrl+C is raised again
  // only once the scratch directory has been removed.
  const HeldInterrupt held;
  const int status = unpack(lha, host_archive, scratch);
  if (status != 0 || interrupted != 0) {
    // Must be asked before remove_tree, which gives the space back and would hide a full disk.
    const bool full = disk_full(scratch);
    remove_tree(scratch);
    if (full) {
      out.line("Kein Platz mehr auf dem Datenträger - "_cp437 + destination);
      return kDosDiskWriteError;
    }
    out.line("Archiv beschädigt - "_cp437 + archive);
    return 2;
  }
  std::vector<Member> members;
  walk(scratch, {}, members);

  // Where each member goes, decided (and its bytes counted as written)
  // before the first one moves.
  struct Move {
    std::string from;
    std::string target;       // DOS path
    std::string target_dir;
    bool beside = false;      // kept the changed file, the member goes to NAME.NEU
  };
  std::vector<Move> moves;
  int result = 0;
  for (const Member& member : members) {
    // Masks are held against the bare name, so *.TXT also picks members in subdirectories.
    if (!matches_any(member.name, masks)) continue;
    Move move{member.host_path, {}, destination};
    if (keep_dirs) {
      // With X and destination C:\OUT\, the member SRC/MAIN.C goes to C:\OUT\SRC\MAIN.C; with E it
      // goes to C:\OUT\MAIN.C.
      for (const std::string& dir : member.dirs) move.target_dir += dir + "\\";
    }
    move.target = move.target_dir + member.name;
    if (keep_changed) {
      ResolvedPath existing;
      if (resolve_dos_path(dos_state(), move.target, existing) == kOk && existing.exists && !existing.is_directory &&
          !same_content(member.host_path, existing.host_path)) {
        move.beside = true;
      }
    }
    struct stat info {};
    int error = 0;
    const std::size_t size = lstat(member.host_path.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // A failure reported here ends the run before the first rename, so none of the members has
    // reached the destination yet.
    take_write(size, error);
    if (error != 0) {
      const ErrorCode code = dos_error_from_errno(error, HostAccess::kWrite);
      out.line((code == kDosDiskWriteError ? "Kein Platz mehr auf dem Datenträger - "_cp437 : "Fehler beim Schreiben - ") +
               move.target);
      remove_tree(scratch);
      return code;
    }
    moves.push_back(move);
  }
  int extracted = 0;
  for (const Move& move : moves) {
    const std::string target =
        move.beside ? move.target_dir + beside_name(move.target.substr(move.target_dir.size())) : move.target;
    ResolvedPath resolved;
    // The order matters: the directory is made before the target in it is resolved, and an
    // existing directory is ruled out before the rename. The rename replaces an existing file in
    // one step.
    if (make_dir_chain(move.target_dir) != kOk || resolve_dos_path(dos_state(), target, resolved) != kOk ||
        (resolved.exists && resolved.is_directory) || ::rename(move.from.c_str(), resolved.host_path.c_str()) != 0) {
      out.line("Fehler beim Schreiben - " + target);
      result = 3;
      // The remaining members are still moved; one failure is enough for errorlevel 3, even if
      // others succeeded.
      continue;
    }
    out.line(move.beside ? "Behalten: " + move.target : "Entpackt: " + target);
    ++extracted;
  }
  remove_tree(scratch);
  if (result != 0) return result;
  if (extracted == 0) {
    out.line("Keine passenden Dateien in " + archive);
    return 1;
  }
  return 0;
}

}  // namespace tavo
