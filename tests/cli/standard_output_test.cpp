// Every command that writes tavo-cli's own output to standard output checks
// its writes: a full disk (a full-device node of the test's own in its
// folder, and a tiny tmpfs where the machine lets the test mount one), a
// closed standard output and a pipe whose reader is gone (SIGPIPE ignored)
// each end with status 1 and one message.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

std::vector<std::string> commands() {
  return {
      "dump " + bin_file("BEISPIEL.SMD"),
      "dump --pretty " + bin_file("BEISPIEL.SMD"),
      "hierarchy " + bin_file("BEISPIEL.SMD"),
      "font " + bin_file("SANS.CHR") + " Text",
      "error 2",
      "help",
      "help dump",
      "--help",
      "--version",
      "render " + bin_file("BEISPIEL.SMD") + " -",
  };
}

class StandardOutputTest : public CliTest {
 protected:
  // tavo-cli ARGS with standard output on `out_fd` (-1: closed), SIGPIPE
  // ignored; stderr into the folder.
  CliRun run_onto(const std::string& args, int out_fd) {
    const std::string err_path = (dir_ / "stderr").string();
    const pid_t pid = fork();
    if (pid == 0) {
      signal(SIGPIPE, SIG_IGN);
      const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      if (out_fd >= 0) {
        dup2(out_fd, 1);
      } else {
        close(1);
      }
      execl("/bin/sh", "sh", "-c", ("exec '" + bin_file("tavo-cli") + "' " + args).c_str(), nullptr);
      _exit(127);
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    CliRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = slurp(dir_ / "stderr");
    return r;
  }

  // libpng's writer tells a failed write as such, without its reason.
  void expect_told(const std::string& target, int out_fd, const std::string& told) {
    for (const std::string& c : commands()) {
      const CliRun r = run_onto(c, out_fd);
      EXPECT_EQ(r.status, 1) << c << " onto " << target;
      const std::string error = c.starts_with("render") ? "error 29: Schreibfehler" : told;
      EXPECT_EQ(r.err, "tavo-cli: Standardausgabe: " + error + "\n") << c << " onto " << target;
    }
  }
};

TEST_F(StandardOutputTest, AFullDiskIsAnError) {
  const std::string node = (dir_ / "full").string();
  if (mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "no device node of our own here: " << std::strerror(errno);
  }
  const int fd = open(node.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  expect_told("a full device", fd, "error 101: Schreibfehler auf dem Datenträger (voll?)");
  close(fd);
}

TEST_F(StandardOutputTest, ASmallFileSystemThatFillsUpIsAnError) {
  const std::filesystem::path tiny = dir_ / "tiny";
  std::filesystem::create_directories(tiny);
  if (mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=8k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs is refused here: " << std::strerror(errno);
  }
  struct Unmount {
    std::string path;
    ~Unmount() { umount(path.c_str()); }
  } unmount{tiny.string()};
  // The pretty JSON with the layout holds about 19 KB.
  const int fd = open((tiny / "dump.json").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const CliRun r = run_onto("dump --pretty --layout " + bin_file("BEISPIEL.SMD"), fd);
  close(fd);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavo-cli: Standardausgabe: error 101: Schreibfehler auf dem Datenträger (voll?)\n");
}

TEST_F(StandardOutputTest, AClosedStandardOutputIsAnError) {
  expect_told("a closed standard output", -1, "error 6: Ungültige Dateikennung");
  // Nothing the run opens takes its place: the file written stays whole.
  const CliRun r = run_onto("convert " + bin_file("BEISPIEL.SMD") + " " + (dir_ / "out.smd").string(), -1);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(get("out.smd"), slurp(bin_file("BEISPIEL.SMD")));
}

TEST_F(StandardOutputTest, APipeWithoutReaderIsAnError) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  expect_told("a pipe without reader", ends[1], "error 160: Schreibfehler am Gerät");
  close(ends[1]);
}

}  // namespace
}  // namespace tavo::cli_test
