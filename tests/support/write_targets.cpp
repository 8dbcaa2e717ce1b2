/*
 * Makes a target of one kind, records the whole directory, and after the writer has run compares
 * the directory with that record. The order is constructor, ignore if needed, the writer, then
 * expect_after. The expected state is the old record changed only where a writer may change it, so
 * a leftover file or a replaced link shows up as a difference. For a FIFO with a reader a thread
 * collects the output in received_, which is read only after the thread has been joined.
 */
#include "support/write_targets.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tavo::test {

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p) {
  // Binary mode keeps CR LF as it is; a file that cannot be opened reads as empty.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

const char* kLinkedDir = "linked";

}  // namespace

std::string target_kind_name(TargetKind kind) {
  switch (kind) {
    case TargetKind::kRegular: return "regular file";
    case TargetKind::kSymlink: return "symbolic link";
    case TargetKind::kDanglingLink: return "dangling link";
    case TargetKind::kDirectory: return "directory";
    case TargetKind::kFifoWithReader: return "FIFO with a reader";
    case TargetKind::kFifoWithoutReader: return "FIFO without a reader";
    case TargetKind::kDevice: return "character device";
  }
  return "?";
}

bool target_is_writable(TargetKind kind) {
  return kind == TargetKind::kRegular || kind == TargetKind::kSymlink || kind == TargetKind::kFifoWithReader ||
         kind == TargetKind::kDevice;
}

WriteTarget::WriteTarget(fs::path dir, std::string name, TargetKind kind, std::string old_content)
    : dir_(std::move(dir)), name_(std::move(name)), kind_(kind), old_content_(std::move(old_content)) {
  fs::create_directories(dir_);
  const fs::path p = path();
  switch (kind_) {
    case TargetKind::kRegular: write_all(p, old_content_); break;
    case TargetKind::kSymlink:
      fs::create_directories(dir_ / kLinkedDir);
      write_all(dir_ / kLinkedDir / name_, old_content_);
      // The link is relative, and so is resolved from the folder it lies in: linked/name below
      // dir_.
      fs::create_symlink(fs::path(kLinkedDir) / name_, p);
      break;
    // The folder missing is not created, so the link leads nowhere.
    case TargetKind::kDanglingLink: fs::create_symlink(fs::path("missing") / name_, p); break;
    case TargetKind::kDirectory: fs::create_directory(p); break;
    case TargetKind::kFifoWithReader:
    case TargetKind::kFifoWithoutReader:
      // A refusal is kept as text instead of failing here, so that the test can skip the case.
      if (mkfifo(p.c_str(), 0644) != 0) skip_reason_ = std::string("mkfifo refused: ") + std::strerror(errno);
      break;
    case TargetKind::kDevice:
      if (mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        skip_reason_ = std::string("mknod refused: ") + std::strerror(errno);
      }
      break;
  }
  if (kind_ == TargetKind::kFifoWithReader && skip_reason_.empty()) {
    // Opened for reading and writing, the reader is there before the writer
    // comes and never sees the end; the thread drains what arrives.
    reader_fd_ = ::open(p.c_str(), O_RDWR | O_NONBLOCK);
    reader_ = std::thread([this] {
      char buffer[4096];
      for (;;) {
        pollfd pfd{reader_fd_, POLLIN, 0};
        // The wait is limited to 20 ms so that stop_ is noticed soon. It is looked at only when
        // nothing is waiting, so bytes still in the FIFO are read before the thread ends.
        if (::poll(&pfd, 1, 20) > 0) {
          const ssize_t n = ::read(reader_fd_, buffer, sizeof buffer);
          if (n > 0) received_.append(buffer, static_cast<std::size_t>(n));
          continue;
        }
        if (stop_) break;
      }
    });
  }
  // Taken last, so that the target and the file behind a link belong to the old state.
  before_ = snapshot();
}

// A std::thread that is destroyed while joinable ends the program, so a case that never reaches
// expect_after needs this too.
WriteTarget::~WriteTarget() { stop_reader(); }

void WriteTarget::stop_reader() {
  // Makes a second call harmless, as expect_after and the destructor both come here. The
  // descriptor is closed after the join because the thread polls it until then.
  if (!reader_.joinable()) return;
  stop_ = true;
  reader_.join();
  ::close(reader_fd_);
  reader_fd_ = -1;
}

void WriteTarget::ignore(std::vector<std::string> names) {
  ignored_ = std::move(names);
  // The old state is taken again without these names, so this must be called before the writer
  // runs; later, the writer's changes would count as old.
  before_ = snapshot();
}

std::map<std::string, std::string> WriteTarget::snapshot() const {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_)) {
    const std::string rel = fs::relative(e.path(), dir_).string();
    // Names are relative to dir_, such as linked/a.txt. Leaving out a folder drops only its own
    // entry, not the files in it.
    if (std::find(ignored_.begin(), ignored_.end(), rel) != ignored_.end()) continue;
    // The status of the link itself is asked for, not that of its target. Only regular files are
    // opened; reading a FIFO could block.
    const fs::file_status s = e.symlink_status();
    if (fs::is_symlink(s)) {
      entries[rel] = "link to " + fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(s)) {
      entries[rel] = "file: " + read_all(e.path());
    } else if (fs::is_fifo(s)) {
      entries[rel] = "fifo";
    } else if (fs::is_character_file(s)) {
      entries[rel] = "character device";
    } else if (fs::is_directory(s)) {
      entries[rel] = "directory";
    } else {
      entries[rel] = "other";
    }
  }
  return entries;
}

std::string WriteTarget::expect_after(bool wrote, const std::string& backup_name) {
  // Joins the thread first, so that received_ is complete and no longer written to.
  stop_reader();
  const std::string what = target_kind_name(kind_);
  EXPECT_EQ(wrote, target_is_writable(kind_)) << what;
  std::map<std::string, std::string> after = snapshot();
  std::map<std::string, std::string> expected = before_;
  std::string content;
  // Where the content goes: the file itself, or the file the link names.
  std::string written;
  // For the other kinds written stays empty, and the directory must look exactly as before.
  if (kind_ == TargetKind::kRegular) written = name_;
  if (kind_ == TargetKind::kSymlink) written = (fs::path(kLinkedDir) / name_).string();
  if (!written.empty()) {
    content = read_all(dir_ / written);
    EXPECT_NE("file: " + content, "file: " + old_content_) << what << ": the content is new";
    // The new content is accepted here and returned, so checking it is up to the caller.
    expected[written] = after[written];
    if (!backup_name.empty()) {
      // The backup belongs beside the real file: for a link a.txt and the backup name a.bak it is
      // linked/a.bak.
      const std::string backup = (fs::path(written).parent_path() / backup_name).string();
      expected[backup] = "file: " + old_content_;
    }
  }
  if (kind_ == TargetKind::kFifoWithReader) {
    content = received_;
    EXPECT_FALSE(content.empty()) << what << ": the reader got the output";
  }
  EXPECT_EQ(after, expected) << what << ": nothing else changed (kinds, links, files, leftovers)";
  return content;
}

}  // namespace tavo::test
