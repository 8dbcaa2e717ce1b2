// Skeletons that mean what the structogram says: for every shipped language
// with a compiler here, one small program whose texts are written in that
// language is generated, compiled (one compiler call) and run, and its
// output compared. The program sums over a counted loop, chooses in a
// multiple alternative, leaves a pre-test loop by an Exit inside a multiple
// alternative (where a `break` of a C switch would stay in the loop) and a
// post-test loop by an Exit inside an alternative, runs a parallel
// construct, and calls a procedure with parameters: every symbol kind.
#include <string>

#include "source_fixture.h"

namespace tavo::source_test {
namespace {

// The statement texts of the program in one language.
struct Dialect {
  const char* language;  // data/languages/<language>.SSD
  const char* file;      // the generated source
  const char* tool;      // must be installed
  const char* compile;   // run in the test directory; empty for none
  const char* run;
  const char* expected;  // the output of the run
  bool spaces;
  int tab_width;
  bool main_first;  // the main structogram before the procedure (else after)
  const char* program;
  const char* main;
  const char* main_params;
  const char* main_text;
  const char* procedure;
  const char* procedure_params;
  const char* procedure_text;
  const char* show;  // the procedure's statement
  const char* call_params;
  const char* init;
  const char* for_lower;
  const char* for_upper;
  const char* add;
  const char* sum_mod_3;
  const char* say;  // a statement writing the word in place of the "%"
  const char* k_below_10;
  const char* k_up;
  const char* k;
  const char* j_at_least_5;
  const char* j_up;
  const char* j_is_2;
};

const Dialect kDialects[] = {
    {"PASCAL", "summe.pas", "fpc", "fpc -vw -Sew summe.pas", "./summe", "eins\nlinks\nrechts\n55 3 2\n", false, 8, false,
     "Summe", "Summe", "", "VAR s, k, j, i: Integer;", "Zeige", "s, k, j: Integer", "{ Ausgabe }",
     "WriteLn(s, ' ', k, ' ', j);", "s, k, j", "s := 0; k := 0; j := 0;", "i := 1", "10", "s := s + i;", "s MOD 3",
     "WriteLn('%');", "k < 10", "k := k + 1;", "k", "j >= 5", "j := j + 1;", "j = 2"},
    {"C", "summe.c", "gcc", "gcc -std=c99 -Wall -Werror -o summe summe.c", "./summe", "eins\nlinks\nrechts\n55 3 2\n", false, 8,
     false, "summe", "main", "void", "Hauptprogramm", "zeige", "int s, int k, int j", "Ausgabe",
     "printf(\"%d %d %d\\n\", s, k, j);", "s, k, j", "int s = 0, k = 0, j = 0;", "int i = 1", "i <= 10; i++",
     "s = s + i;", "s % 3", "puts(\"%\");", "k < 10", "k = k + 1;", "k", "j >= 5", "j = j + 1;", "j == 2"},
    {"CPP", "summe.cpp", "g++", "g++ -std=c++17 -Wall -Werror -o summe summe.cpp", "./summe", "eins\nlinks\nrechts\n55 3 2\n",
     false, 8, false, "summe", "main", "", "Hauptprogramm", "zeige", "int s, int k, int j", "Ausgabe",
     "std::cout << s << ' ' << k << ' ' << j << '\\n';", "s, k, j", "int s = 0, k = 0, j = 0;", "int i = 1",
     "i <= 10; i++", "s = s + i;", "s % 3", "std::cout << \"%\\n\";", "k < 10", "k = k + 1;", "k", "j >= 5",
     "j = j + 1;", "j == 2"},
    {"JAVA", "Summe.java", "javac", "javac -Xlint:all -Werror -d . Summe.java", "java -cp . Start",
     "eins\nlinks\nrechts\n55 3 2\n", false, 8, true, "Summe", "Summe", "", "Hauptprogramm", "Zeige", "int s, int k, int j",
     "Ausgabe", "System.out.println(s + \" \" + k + \" \" + j);", "s, k, j", "int s = 0, k = 0, j = 0;",
     "int i = 1", "i <= 10; i++", "s = s + i;", "s % 3", "System.out.println(\"%\");", "k < 10", "k = k + 1;", "k",
     "j >= 5", "j = j + 1;", "j == 2"},
    {"PYTHON", "summe.py", "python3", "", "python3 -c 'import summe; summe.summe()'", "eins\nlinks\nrechts\n55 3 2\n", false, 8,
     true, "summe", "summe", "", "Hauptprogramm", "zeige", "s, k, j", "Ausgabe", "print(s, k, j)", "s, k, j",
     "s = k = j = 0", "i", "range(1, 11)", "s = s + i", "s % 3", "print(\"%\")", "k < 10", "k = k + 1", "k", "j >= 5",
     "j = j + 1", "j == 2"},
    {"COBOL", "summe.cob", "cobc", "cobc -x -Wall -o summe summe.cob", "./summe", "eins\nlinks\nrechts\n0055 0003 0002\n", true,
     2, true, "SUMME", "SUMME", "",
     "01 S PIC 9(4) VALUE 0.\n01 K PIC 9(4) VALUE 0.\n01 J PIC 9(4) VALUE 0.\n01 I PIC 9(4).", "ZEIGE",
     "USING A, B, C", "LINKAGE SECTION.\n01 A PIC 9(4).\n01 B PIC 9(4).\n01 C PIC 9(4).", "DISPLAY A ' ' B ' ' C",
     "USING S, K, J", "MOVE 0 TO S", "I FROM 1 BY 1", "I > 10", "ADD I TO S", "FUNCTION MOD(S, 3)",
     "DISPLAY '%'", "K < 10", "ADD 1 TO K", "K", "J >= 5", "ADD 1 TO J", "J = 2"},
};

// `say` with the word in place of its "%".
std::string saying(const Dialect& d, const std::string& word) {
  std::string text = d.say;
  text.replace(text.find('%'), 1, word);
  return text;
}

std::string program_of(const Dialect& d) {
  using namespace smd;
  const std::string body = seq({
      stmt(d.init),
      for_loop(d.for_lower, d.for_upper, stmt(d.add)),
      case_of(d.sum_mod_3, {{"0", stmt(saying(d, "null"))}, {"1", stmt(saying(d, "eins"))},
                            {"2", stmt(saying(d, "zwei"))}}),
      while_loop(d.k_below_10, seq({stmt(d.k_up), case_of(d.k, {{"3", exit_to("Suche")},
                                                                  {"4", stmt(saying(d, "vier"))}})})),
      repeat_loop(d.j_at_least_5, seq({stmt(d.j_up), if_else(d.j_is_2, exit_to("Zaehlen"), undefined())})),
      parallel("Ausgaben", {stmt(saying(d, "links")), stmt(saying(d, "rechts"))}),
      call(d.procedure, d.call_params),
  });
  const std::string main = root(d.main, d.main_params, body, d.main_text);
  const std::string procedure = root(d.procedure, d.procedure_params, stmt(d.show), d.procedure_text);
  return d.main_first ? program(d.program, {main, procedure}) : program(d.program, {procedure, main});
}

class LanguageRunTest : public SourceTest, public ::testing::WithParamInterface<Dialect> {};

TEST_P(LanguageRunTest, TheCompiledSkeletonComputesWhatTheStructogramSays) {
  const Dialect& d = GetParam();
  if (!tool_installed(d.tool)) GTEST_SKIP() << d.tool << " is not installed";
  load(program_of(d));
  const std::string language = d.language;
  install("languages/" + language + ".SSD", language + ".SSD");
  install("languages/" + language + ".INC", language + ".INC");
  LanguageDefinition definition;
  ASSERT_TRUE(read_language_definition(path(language + ".SSD"), definition));
  SourceJob job{definition, program, SourceOptions{d.spaces, d.tab_width}, dir()};
  ASSERT_EQ(generate_all(job, path("OUT.TXT"), false, false, nullptr), kOk);
  EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front();
  put(d.file, get("OUT.TXT"));
  const std::string source = lf_text(get(d.file));

  if (*d.compile != '\0') {
    ASSERT_EQ(run_here(d.compile, "compile.log"), 0) << source << "\n--- " << d.compile << ":\n" << get("compile.log");
  }
  ASSERT_EQ(run_here(d.run, "run.log"), 0) << source << "\n--- " << d.run << ":\n" << get("run.log");
  EXPECT_EQ(get("run.log"), d.expected) << source;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageRunTest, ::testing::ValuesIn(kDialects),
                         [](const ::testing::TestParamInfo<Dialect>& param) { return std::string(param.param.language); });

}  // namespace
}  // namespace tavo::source_test
