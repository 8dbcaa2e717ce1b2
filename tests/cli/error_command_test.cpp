// tavo-cli error CODE: the lines of the error box, with the texts of the
// shipped ERROR.MSG beside the program.
#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "model/strings.h"
#include "platform/cp437.h"

namespace tavo::cli_test {
namespace {

constexpr const char* kHeader = "*********** FEHLER ***********";

// The text of CODE in the shipped ERROR.MSG (UTF-8), from the line that
// begins with "CODE:".
std::string shipped_text(int code) {
  const std::string key = std::to_string(code) + ":";
  const std::string messages = slurp(bin_file("ERROR.MSG"));  // the lines below are views into it
  for (std::string_view line : split(messages, "\n")) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with(key)) return cp437_to_utf8(trim_left(line.substr(key.size())));
  }
  ADD_FAILURE() << "no line for " << code << " in ERROR.MSG";
  return {};
}

std::string lines(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += part + "\n";
  return text;
}

// The text's "|" breaks become lines of their own.
std::vector<std::string> box(const std::string& description, const std::string& text) {
  std::vector<std::string> parts = {kHeader, "", description};
  for (std::string_view part : split(text, "|")) parts.emplace_back(part);
  return parts;
}

TEST_F(CliTest, ErrorPrintsTheLinesOfTheBox) {
  struct Case {
    const char* code;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The unit's description, an empty line, the text of ERROR.MSG.
      {"1422", box("Struk_U  - Datenbaum:", "|" + shipped_text(1422))},
      {"5", box("Laufzeitbibliothek:", "|" + shipped_text(5))},
      // No unit 34 and no line for the code.
      {"3412", box("Ort nicht gefunden:3412", "Unbekannter Fehler! Nr:>3412<")},
  };
  for (const Case& c : cases) {
    const CliRun r = run(std::string("error ") + c.code);
    EXPECT_EQ(r.status, 0) << c.code << ": " << r.err;
    EXPECT_EQ(r.out, lines(c.expected)) << c.code;
    EXPECT_EQ(r.err, "") << c.code;
  }
}

TEST_F(CliTest, ErrorUsage) {
  for (const char* args : {"", "1 2", "abc", "12x", "32768", "-32769"}) {
    const CliRun r = run(std::string("error ") + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("usage: tavo-cli error CODE"), std::string::npos) << args << ": " << r.err;
  }
}

TEST_F(CliTest, ErrorWithoutErrorMsgBesideTheProgramSaysSo) {
  // A copy of the program in a directory of its own, where ERROR.MSG is missing.
  const std::filesystem::path program = dir_ / "PROG" / "tavo-cli";
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(bin_file("tavo-cli"), program);
  put("ERROR.MSG", "1422: read from the start directory, which it must not be\r\n");
  const CliRun r = run_program(program.string(), "error 1422");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, lines(box("Struk_U  - Datenbaum:", "|Datei ERROR.MSG nicht gefunden!")));
}

}  // namespace
}  // namespace tavo::cli_test
