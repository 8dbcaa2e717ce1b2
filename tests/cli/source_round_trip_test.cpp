// Source that comes back as working code: every program of
// data/round_trip/<language>/ (each with its expected output beside it) is
// run as it stands, imported and written back by tavo-cli source with the
// shipped language definition, compiled or run again with python3, gcc or
// javac, and both outputs compared with the expected one.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

struct Language {
  const char* folder;
  const char* extension;
  const char* tool;
  const char* definition;  // the shipped SSD
  const char* output;      // the file source writes
  // Shell commands run in the test folder; NAME is the program's file stem.
  const char* run_original;
  const char* run_written;
};

constexpr Language kLanguages[] = {
    {"python", ".py", "python3", "PYTHON.SSD", "out.py", "python3 NAME.py", "python3 -c 'import out; out.NAME()'"},
    {"c", ".c", "gcc", "C.SSD", "out.c", "gcc -std=c99 -o original NAME.c && ./original",
     "gcc -std=c99 -o written out.c && ./written"},
    {"java", ".java", "javac", "JAVA.SSD", "Out.java", "javac -d original NAME.java && java -cp original NAME",
     "javac -d written Out.java && java -cp written Start"},
};

struct Program {
  const Language* language;
  std::string name;  // the file stem
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.language->folder << "/" << p.name; }

std::string folder_of(const Language& language) {
  return std::string(TAVO_TEST_DATA_DIR) + "/round_trip/" + language.folder;
}

std::vector<Program> programs() {
  std::vector<Program> out;
  for (const Language& language : kLanguages) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_of(language))) {
      if (entry.path().extension() == language.extension) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out.push_back({&language, name});
  }
  return out;
}

std::string with_name(std::string command, const std::string& name) {
  for (std::size_t at = command.find("NAME"); at != std::string::npos; at = command.find("NAME", at)) {
    command.replace(at, 4, name);
  }
  return command;
}

bool installed(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

class SourceRoundTrip : public CliTest, public ::testing::WithParamInterface<Program> {};

TEST_P(SourceRoundTrip, TheWrittenBackProgramPrintsWhatTheOriginalPrints) {
  const Program& p = GetParam();
  const Language& l = *p.language;
  if (!installed(l.tool)) GTEST_SKIP() << l.tool << " is not installed";
  const std::string file = p.name + l.extension;
  put(file, slurp(folder_of(l) + "/" + file));
  const std::string expected = slurp(folder_of(l) + "/" + p.name + ".out");
  ASSERT_FALSE(expected.empty());

  const CliRun original = run_program("/bin/sh", "-c \"" + with_name(l.run_original, p.name) + "\"");
  ASSERT_EQ(original.status, 0) << original.err;
  EXPECT_EQ(original.out, expected) << "the table's expected output is the original's";

  const CliRun source = run("source " + file + " '" + bin_file(l.definition) + "' " + l.output + " --spaces");
  ASSERT_EQ(source.status, 0) << source.err;
  const std::string written = get(l.output);
  const CliRun again = run_program("/bin/sh", "-c \"" + with_name(l.run_written, p.name) + "\"");
  ASSERT_EQ(again.status, 0) << again.err << "\n" << written;
  EXPECT_EQ(again.out, expected) << written;
}

INSTANTIATE_TEST_SUITE_P(Programs, SourceRoundTrip, ::testing::ValuesIn(programs()),
                         [](const ::testing::TestParamInfo<Program>& param) {
                           return std::string(param.param.language->folder) + "_" + param.param.name;
                         });

}  // namespace
}  // namespace tavo::cli_test
