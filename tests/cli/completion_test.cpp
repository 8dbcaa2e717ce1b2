// The bash completion of tavo-cli and tavo, run by bash itself in a folder
// with files of every extension: commands, options, and file names by the
// extension each argument takes (any case).
#include <string>

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

class CompletionTest : public CliTest {
 protected:
  // The sorted candidates for the words typed so far (the last is the one completed).
  std::string complete(const std::string& words) {
    put("complete.sh",
        "source '" TAVO_SOURCE_DIR "/packaging/tavo.bash-completion'\n"
        "COMP_WORDS=(" + words + ")\n"
        "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
        "f=_tavo_cli; [[ ${COMP_WORDS[0]} == tavo ]] && f=_tavo\n"
        "$f \"${COMP_WORDS[0]}\" \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort | tr '\\n' ' '\n");
    const CliRun r = run_program("bash", "complete.sh");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }
};

TEST_F(CompletionTest, CommandsOptionsAndFilesByExtension) {
  if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "bash is not installed";
  for (const char* file : {"a.smd", "B.SMD", "c.Smd", "lang.ssd", "LQ.PRT", "notes.txt", "font.CHR", "pic.png"}) {
    put(file, "");
  }
  std::filesystem::create_directories(dir_ / "sub");
  struct Case {
    const char* words;
    const char* expected;
  };
  const Case cases[] = {
      {"tavo-cli ''", "convert dump error export font help hierarchy print render screen source "},
      {"tavo-cli hi", "hierarchy "},
      {"tavo-cli --", "--heap --help --ini --language --verbose --version "},
      {"tavo-cli --language ''", "c java python "},
      {"tavo-cli --ini x.ini dump ''", "B.SMD a.smd c.Smd sub "},
      {"tavo-cli dump --", "--font --help --layout --pretty --print-image "},
      {"tavo-cli dump a.smd --font ''", "font.CHR sub "},
      {"tavo-cli source a.smd ''", "lang.ssd sub "},
      {"tavo-cli print a.smd ''", "LQ.PRT sub "},
      {"tavo-cli print a.smd LQ.PRT out --fit ''", "AUTO BLATT FRAGE IMMER NIE "},
      {"tavo-cli render a.smd ''", "pic.png sub "},
      {"tavo-cli help s", "screen source "},
      {"tavo /s", "/SUPERVGA "},
      {"tavo --", "--help --version "},
      {"tavo ''", "B.SMD a.smd c.Smd sub "},
  };
  for (const Case& c : cases) EXPECT_EQ(complete(c.words), c.expected) << c.words;
}

}  // namespace
}  // namespace tavo::cli_test
