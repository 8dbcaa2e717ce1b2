// Sources through tavo-cli as a user gives them: every command reads them,
// the language comes from the extension (any case) or --language, and bad
// input ends in a clear message, without a crash and without an output.
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// Feeds source texts to tavo-cli and looks for fragments in its messages and in the JSON dump of
// the result. The small generators build nested or very long inputs for the table in bad_inputs(),
// and SourceBadInput runs as one test per row: write the file, convert it, then dump the converted
// file. The last two tests use the short kProgram to try the other commands and the ways of
// choosing the language.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Python nested `depth` levels deep.
std::string nested_python(int depth) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += std::string(static_cast<std::size_t>(i), ' ') + "if x:\n";
  return out + std::string(static_cast<std::size_t>(depth), ' ') + "pass\n";
}

// C nested `depth` levels deep in main.
std::string nested_c(int depth) {
  return "int main(void) {\n" + repeat("if (x) {\n", depth) + "y++;\n" + repeat("}\n", depth) + "}\n";
}

struct BadInput {
  // Becomes part of the test name, so it must be unique and consist of letters, digits and
  // underscores.
  const char* label;
  const char* file;
  // A std::string and not a char pointer, because the bytes may contain zeros; the binary_garbage
  // row passes the length 10 to keep its three.
  std::string bytes;
  int status;                        // of convert FILE OUT.SMD
  std::vector<std::string> in_err;   // parts of the messages
  std::vector<std::string> in_dump;  // parts of the dump of OUT.SMD (status 0)
};

const std::vector<BadInput>& bad_inputs() {
  // The dump fragments are written as the JSON shows them, with quotes inside a text escaped. In
  // the very_long_line row the 5 characters before the letters and 249 letters make up the 254
  // that fit on a line. Some literals are split in two, as in "\xDF" "e", because a hex escape
  // would otherwise take the following letter as another digit.
  static const std::vector<BadInput> cases = {
      {"latin1_declared_by_the_coding_line", "l1.py", "# -*- coding: latin-1 -*-\nprint(\"Gr\xFC\xDF" "e\")\n", 0,
       {"1 Kommentar fehlt"},
       {"print(\\\"Grüße\\\")"}},
      {"latin1_declared_in_a_c_comment", "l1.c", "/* vim: set fileencoding=latin1 */\nint main(void) { puts(\"\xE4\"); }\n",
       0, {}, {"puts(\\\"ä\\\");"}},
      {"windows1252_quotes", "w.py", "# coding=cp1252\ns = \"\x93quoted\x94 \x80\"\n", 0, {"ersetzt"},
       {"s = \\\"\\\"quoted\\\" EUR\\\""}},
      {"latin1_undeclared", "raw.py", "x = 1\ny = \"\xE4\"\n", 1, {"raw.py", "Zeile 2", "kein UTF-8", "Nichts"}, {}},
      {"unknown_encoding", "enc.py", "# coding: klingon\nx = 1\n", 1, {"klingon", "unbekannt"}, {}},
      {"crlf_line_ends", "crlf.py", "if a:\r\n    b = (1,\r\n         2)\r\n", 0, {},
       {"\"text\":[\"b = (1,\",\"     2)\"]"}},
      {"tab_indentation_removed", "tabs.c", "int main(void)\n{\n\tif (a)\n\t\tf(1,\n\t\t  2);\n}\n", 0, {},
       {"\"text\":[\"f(1,\",\"  2);\"]"}},
      {"very_long_line", "long.py", "x = \"" + repeat("a", 300) + "\"\n", 0, {"Zeile 1:", "254 Zeichen"},
       {"\"x = \\\"" + repeat("a", 249) + "\""}},
      {"very_long_file", "many.c", "int main(void)\n{\n" + repeat("    i++;\n", 20000) + "}\n", 0, {}, {"i++;"}},
      {"nesting_past_the_limit", "deep.c", nested_c(300), 1, {"deep.c", "Zeile 256:", "255 Ebenen", "Nichts"}, {}},
      {"nesting_at_the_limit", "deep.c", nested_c(254), 0, {}, {"\"y++;\""}},
      // Blocks and labels add no structogram level, but are levels of the walk.
      {"blocks_nested_past_the_walk", "blocks.c",
       "int main(void) {" + repeat("{", 100000) + "x;" + repeat("}", 100000) + "}\n", 1,
       {"blocks.c", "255 Ebenen", "Nichts"}, {}},
      {"labels_nested_past_the_walk", "labels.c", "int main(void) { " + repeat("l: ", 100000) + "x; }\n", 1,
       {"labels.c", "255 Ebenen", "Nichts"}, {}},
      // Python's grammar keeps indentations below 256 columns.
      {"python_nesting_past_the_limit", "deep.py", nested_python(300), 1, {"deep.py", "Zeile 257:", "255 Spalten"},
       {}},
      {"python_nesting_at_the_limit", "deep.py", nested_python(254), 0, {}, {"\"pass\""}},
      {"characters_outside_cp437", "u.py", "s = \"\xE2\x80\x9Chi\xE2\x80\x9D \xE2\x86\x92 \xF0\x9F\x98\x80\"\n", 0,
       {"Zeile 1:", "ersetzt"}, {"s = \\\"\\\"hi\\\" -> ?\\\""}},
      {"names_past_32_characters", "n.c", "int " + repeat("n", 40) + "(void) { return 0; }\n", 0,
       {"Namen über 32 Zeichen"}, {"\"name\":\"" + repeat("n", 32) + "\""}},
      {"clashing_names", "twice.py", "def twice():\n    pass\n", 0, {"twice_2"}, {"\"name\":\"twice_2\""}},
      {"syntax_error", "bad.java", "class A {\n  void f() {\n    int x = ;\n  }\n}\n", 1,
       {"bad.java", "Zeile 3", "Syntaxfehler", "Nichts"}, {}},
      {"binary_garbage", "bin.c", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + "\xFF\xFE", 1, {"kein UTF-8"}, {}},
      {"empty_file", "empty.py", "", 0, {}, {"\"name\":\"empty\""}},
  };
  return cases;
}

class SourceBadInput : public CliTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SourceBadInput, IsToldAndWritesOnlyWhatWasRead) {
  const BadInput& c = GetParam();
  put(c.file, c.bytes);
  const CliRun r = run(std::string("convert ") + c.file + " OUT.SMD");
  EXPECT_EQ(r.status, c.status) << r.err;
  for (const std::string& part : c.in_err) EXPECT_NE(r.err.find(part), std::string::npos) << part << " in\n" << r.err;
  // A refused input must leave no output file, and there is then nothing to dump.
  if (c.status != 0) {
    EXPECT_FALSE(exists("OUT.SMD"));
    return;
  }
  // Messages have to appear exactly when the row expects some, so a successful row with an empty
  // in_err also demands an empty stderr.
  EXPECT_TRUE(c.in_err.empty() == r.err.empty()) << r.err;
  // Reads the written file back, so the fragments are checked after the way through the SMD format
  // and not just in the importer.
  const CliRun dump = run("dump OUT.SMD");
  ASSERT_EQ(dump.status, 0) << dump.err;
  for (const std::string& part : c.in_dump) EXPECT_NE(dump.out.find(part), std::string::npos) << part << " in\n" << dump.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceBadInput, ::testing::ValuesIn(bad_inputs()),
                         [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.label); });

// Holds a function and a call outside it; the tests look for the name twice, and its def line must
// come back from the source command.
constexpr const char* kProgram = "def twice(n):\n    print(2 * n)\n\ntwice(21)\n";

TEST_F(CliTest, EveryCommandThatReadsAStructogramFileReadsSource) {
  // The capital extension checks that the language is recognised in any case.
  put("prog.PY", kProgram);
  const CliRun dump = run("dump prog.PY");
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"name\":\"twice\""), std::string::npos) << dump.out;
  EXPECT_EQ(run("export prog.PY prog.pdf").status, 0);
  // rfind with position 0 looks at the start only, so this asks whether the file begins with %PDF.
  EXPECT_EQ(get("prog.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(run("render prog.PY prog.png").status, 0);
  EXPECT_TRUE(exists("prog.png"));
  const CliRun hierarchy = run("hierarchy prog.PY");
  EXPECT_EQ(hierarchy.status, 0) << hierarchy.err;
  EXPECT_NE(hierarchy.out.find("twice"), std::string::npos) << hierarchy.out;
  EXPECT_EQ(run("print prog.PY '" + bin_file("PS.PRT") + "' prog.ps").status, 0);
  EXPECT_TRUE(exists("prog.ps"));
  EXPECT_EQ(run("source prog.PY '" + bin_file("PYTHON.SSD") + "' out.py").status, 0);
  // The way there and back: Python read as structograms and written out again through PYTHON.SSD
  // keeps the function's heading.
  EXPECT_NE(get("out.py").find("def twice(n):"), std::string::npos);
  // The source itself stays as it was.
  EXPECT_EQ(get("prog.PY"), kProgram);
}

TEST_F(CliTest, LanguageNamesTheLanguageWhereTheExtensionSaysNothing) {
  put("prog.txt", kProgram);
  const CliRun named = run("convert prog.txt OUT.SMD --language Python");
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_NE(run("dump OUT.SMD").out.find("\"name\":\"twice\""), std::string::npos);
  // Standard input, the option before the command.
  const CliRun piped = run("--language c dump - < /dev/null");
  // Empty input is a valid C source here, as the empty Python file is in the table above.
  EXPECT_EQ(piped.status, 0) << piped.err;
  const CliRun from_stdin = run("--language python dump - < prog.txt");
  ASSERT_EQ(from_stdin.status, 0) << from_stdin.err;
  EXPECT_NE(from_stdin.out.find("\"name\":\"twice\""), std::string::npos) << from_stdin.out;
  // Without it the file is taken for a structogram file, which it is not.
  EXPECT_EQ(run("convert prog.txt OUT2.SMD").status, 1);
  const CliRun wrong = run("convert prog.txt OUT3.SMD --language cobol");
  // An unknown language is a mistake on the command line, hence 2, while the unreadable file
  // before it gives 1.
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("python, c or java"), std::string::npos) << wrong.err;
  EXPECT_FALSE(exists("OUT2.SMD"));
  EXPECT_FALSE(exists("OUT3.SMD"));
}

}  // namespace
}  // namespace tavo::cli_test
