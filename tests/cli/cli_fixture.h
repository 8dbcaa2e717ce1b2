#pragma once
// Runs the real tavo-cli in a fresh directory of its own, which is the start
// directory of each run; stdout and stderr are kept apart.
#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace tavo::cli_test {

struct CliRun {
  int status = -1;  // the exit status, -1 when the program did not exit
  std::string out;
  std::string err;
};

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file beside the program in the build's bin directory.
inline std::string bin_file(const std::string& name) { return std::string(TAVO_BIN_DIR) + "/" + name; }

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a slash: one folder, not two.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("TAVOCLI" + std::to_string(::getpid()) + "_" + test);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // tavo-cli ARGS (shell words) from the build's bin directory.
  CliRun run(const std::string& args) const { return run_program(bin_file("tavo-cli"), args); }

  CliRun run_program(const std::string& program, const std::string& args) const {
    const std::string out = (dir_ / "stdout").string();
    const std::string err = (dir_ / "stderr").string();
    const std::string command = "cd '" + dir_.string() + "' && '" + program + "' " + args + " >" + out + " 2>" + err;
    CliRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const { return slurp(dir_ / name); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  // Every file and folder below the test's folder (folders end in "/") with
  // its bytes, the run's own stdout and stderr left out.
  std::map<std::string, std::string> folder() const {
    std::map<std::string, std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) {
      const std::string name = std::filesystem::relative(e.path(), dir_).string();
      if (name == "stdout" || name == "stderr") continue;
      if (e.is_directory()) {
        entries[name + "/"] = "";
      } else {
        entries[name] = e.is_symlink() ? "-> " + std::filesystem::read_symlink(e.path()).string() : slurp(e.path());
      }
    }
    return entries;
  }
  std::string example() const { return bin_file("BEISPIEL.SMD"); }

  std::filesystem::path dir_;
};

}  // namespace tavo::cli_test
