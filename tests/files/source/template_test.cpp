// Template expansion: the worked example, the escapes and their errors.
#include <string>

#include "files/source/output_line.h"
#include "files/source/source_errors.h"
#include "files/source/template_expansion.h"
#include "source_fixture.h"

namespace tavo::source_test {
namespace {

using namespace smd;

// The helpers cut the definition down to a minimal root without prologue, so the expected text
// shows little besides the template under test.
class TemplateTest : public SourceTest {
 protected:
  // The example definition with `root` as the Root template and no prologue.
  LanguageDefinition with_root(const std::string& root_template) {
    LanguageDefinition d = definition(kExampleDefinition);
    d.at(TemplateSlot::kPrologue).clear();
    d.at(TemplateSlot::kRoot) = root_template;
    return d;
  }
  // One root whose body is `body`, generated with the root template "\@".
  std::string body_output(const std::string& body, LanguageDefinition d, bool convert = false, int width = 8,
                          ErrorCode* code = nullptr) {
    // With \@ as the root template the output is the body alone. `d` is a copy, so the caller's
    // definition keeps its prologue and root.
    load(smd::program("P", {root("R", "", body)}));
    d.at(TemplateSlot::kPrologue).clear();
    d.at(TemplateSlot::kRoot) = "\\@";
    return generate(d, code, convert, width);
  }
  std::string body_output(const std::string& body) { return body_output(body, definition(kExampleDefinition)); }
};

TEST_F(TemplateTest, TheWorkedExampleWithTabs) {
  load(example_program());
  // The sink is read directly, because generate() would strip the CRs that this test compares.
  SourceJob job{definition(kExampleDefinition), program, SourceOptions{false, 8}, dir()};
  StringLineSink sink;
  ASSERT_EQ(generate_all_lines(job, sink, false), kOk);
  EXPECT_EQ(sink.text,
            "PROGRAM Beispiel;\r\n"
            "PROCEDURE Beispiel(PARAMETER);\r\n"
            "BEGIN\r\n"
            "\ti := 1;\r\n"
            "\tWHILE i < 10 DO BEGIN\r\n"
            "\t\ti := i + 1;\r\n"
            "\tEND;\r\n"
            "END;\r\n"
            "\r\n");
}

TEST_F(TemplateTest, TheWorkedExampleWithBlanks) {
  load(example_program());
  EXPECT_EQ(generate(definition(kExampleDefinition), nullptr, true, 3),
            "PROGRAM Beispiel;\nPROCEDURE Beispiel(PARAMETER);\nBEGIN\n   i := 1;\n   WHILE i < 10 DO BEGIN\n"
            "      i := i + 1;\n   END;\nEND;\n\n");
}

TEST_F(TemplateTest, TheIfTemplateIndentsBothBranchesUnderTheirLabels) {
  LanguageDefinition d = definition(kExampleDefinition);
  // The first \@ writes the yes branch and the second the no branch. The root template is at level
  // 1 here and \> makes it 2, so labels and statements get two tabs; \< at the line start puts
  // ELSE and END back on one.
  d.at(TemplateSlot::kSimpleAlternative) = R"(IF \# THEN\>\N\@\<ELSE\>\N\@\<END;\N)";
  load(smd::program("P", {root("R", "", if_else("x > 0", stmt("a"), stmt("b")))}));
  d.at(TemplateSlot::kPrologue).clear();
  d.at(TemplateSlot::kRoot) = R"(BEGIN\>\N\@\<END.\N)";
  EXPECT_EQ(generate(d), "BEGIN\n\tIF x > 0 THEN\n\t\t{ ja }\n\t\ta;\n\tELSE\n\t\t{ nein }\n\t\tb;\n\tEND;\nEND.\n");
}

TEST_F(TemplateTest, MultiLineTextsContinueUnderTheTextOrRepeatThePrefix) {
  struct Case {
    const char* statement;
    bool repeat;
    bool convert;
    const char* expected;
  };
  // The prefix TEN CHARS: is ten characters long, so continuation lines get ten blanks. In the
  // indented cases the prefix "X = " adds four columns: a tab and four blanks, or 4 + 4 = 8 blanks
  // when converting with width 4. With `repeat` the prefix itself is written again.
  const Case cases[] = {
      {R"(TEN CHARS:\#\N)", false, false, "TEN CHARS:first\n          second\n          third\n"},
      {R"(TEN CHARS:\#\N)", true, false, "TEN CHARS:first\nTEN CHARS:second\nTEN CHARS:third\n"},
      // One level deep: the continuation's indentation plus the column.
      {R"(\>\NX = \#\N)", false, false, "\n\tX = first\n\t    second\n\t    third\n"},
      {R"(\>\NX = \#\N)", false, true, "\n    X = first\n        second\n        third\n"},
      {R"(\>\NX = \#\N)", true, true, "\n    X = first\n    X = second\n    X = third\n"},
  };
  for (const Case& c : cases) {
    LanguageDefinition d = definition(kExampleDefinition);
    d.repeat_prefix = c.repeat;
    d.at(TemplateSlot::kStatement) = c.statement;
    EXPECT_EQ(body_output(stmt("first\nsecond\nthird"), d, c.convert, 4), c.expected) << c.statement;
  }
}

TEST_F(TemplateTest, ColumnTabs) {
  struct Case {
    const char* line;
    // Null for the two long lines, whose result is worked out in the loop.
    const char* expected;
  };
  const std::string blanks44(44, ' ');
  const std::string chars50(50, 'x');
  // The table below keeps only c_str() pointers, so these strings must live as long as it does.
  const std::string case44 = blanks44 + "\\&040X\\N";
  const std::string case50 = chars50 + "\\&040X\\N";
  // The number is the column of the next character, counted from 1: 12 letters and 27 blanks make
  // 39, and X is the 40th. The 50 letters are past the column and stay as they are, but of the 44
  // blanks five are taken back. In the last case a tab and six blanks make seven characters before
  // X.
  const Case cases[] = {
      {"ABCDEFGHIJKL\\&040X\\N", "ABCDEFGHIJKL                           X\n"},  // 27 blanks
      {case50.c_str(), nullptr},
      {case44.c_str(), nullptr},
      {"ABC\\&004X\\N", "ABCX\n"},       // already there: nothing
      {"\\>\\N\\&008X\\N", "\n\t      X\n"},  // a tab counts as one character
  };
  for (const Case& c : cases) {
    LanguageDefinition d = definition(kExampleDefinition);
    d.at(TemplateSlot::kStatement) = c.line;
    std::string expected = c.expected != nullptr ? c.expected : "";
    if (c.line == case50) expected = chars50 + "X\n";
    if (c.line == case44) expected = std::string(39, ' ') + "X\n";
    EXPECT_EQ(body_output(stmt("s"), d), expected) << c.line;
  }
}

TEST_F(TemplateTest, ColumnTabErrors) {
  // Three characters must follow \&. If fewer are left the tab is too short; if three are there
  // but one is a letter or a blank, the other error comes. The first element is spelled as
  // std::pair so that the braces after it take its type.
  for (const auto& [statement, error] : {std::pair{"A\\&04", kErrSourceTabTooShort}, {"A\\&", kErrSourceTabTooShort},
                                         {"A\\&0a4", kErrSourceTabNotDigit}, {"A\\& 12", kErrSourceTabNotDigit}}) {
    LanguageDefinition d = definition(kExampleDefinition);
    d.at(TemplateSlot::kStatement) = statement;
    ErrorCode code = kOk;
    body_output(stmt("s"), d, false, 8, &code);
    EXPECT_EQ(code, error) << statement;
  }
}

TEST_F(TemplateTest, OutdentTakesBackOneStepAtTheLineStart) {
  LanguageDefinition d = definition(kExampleDefinition);
  // Two \> put the second line at level 2, and \< at its start removes one step that was already
  // written. After Y the line has text, so \< leaves it alone and Z follows directly.
  d.at(TemplateSlot::kStatement) = R"(\>\>\N\<X\NY\<Z\N)";
  // Converting with width 4: 8 blanks become 4; without: two tabs become one.
  EXPECT_EQ(body_output(stmt("s"), d, true, 4), "\n    X\n    YZ\n");
  EXPECT_EQ(body_output(stmt("s"), d, false, 4), "\n\tX\n\tYZ\n");
  // Never below level 0, and nothing to take back at the very start.
  d.at(TemplateSlot::kStatement) = R"(\<\<A\>\NB\N)";
  // Had the level sunk to -2, the single \> could not have indented B; the tab shows that it
  // stopped at 0.
  EXPECT_EQ(body_output(stmt("s"), d), "A\n\tB\n");
}

TEST_F(TemplateTest, TheCaseColumnTemplateWritesEachLabelAndItsBranch) {
  LanguageDefinition d = definition(kExampleDefinition);
  // No \N ends this template, because the statements of the branch end their own lines; \< then
  // works at the start of the next one.
  d.at(TemplateSlot::kCaseColumn) = R"(\#:\>\N\%\<)";
  EXPECT_EQ(body_output(case_of("k", {{"1", stmt("a")}, {"2", seq({stmt("b"), stmt("c")})}}), d),
            "CASE k OF\n\t1:\n\t\ta;\n\t2:\n\t\tb;\n\t\tc;\nEND;\n");
}

TEST_F(TemplateTest, LabelsOfNestedLoopsAndTheTenOfACase) {
  LanguageDefinition d = definition(kExampleDefinition);
  // A loop takes two labels and a case ten. The outer loop has 0 and 1, the loop inside it 2 and
  // 3, the case 4 to 13, so the loop in its column begins with 14. In the column template \1 is a
  // label of the case, L0005.
  d.at(TemplateSlot::kPreTestLoop) = R"(\0: WHILE \# \1\>\N\@\<GOTO \0; \1:\N)";
  d.at(TemplateSlot::kCaseHead) = R"(CASE \0\N)";
  d.at(TemplateSlot::kCaseColumn) = R"(\# \1\N\%)";
  d.at(TemplateSlot::kCaseEnd) = R"(END \9\N)";
  const std::string out = body_output(seq({while_loop("a", while_loop("b", stmt("x"))),
                                           case_of("k", {{"1", while_loop("c", stmt("y"))}}),
                                           while_loop("d", stmt("z"))}),
                                      d);
  EXPECT_EQ(out,
            "L0000: WHILE a L0001\n"
            "\tL0002: WHILE b L0003\n"
            "\t\tx;\n"
            "\tGOTO L0002; L0003:\n"
            "GOTO L0000; L0001:\n"
            "CASE L0004\n"
            "1 L0005\n"
            "L0014: WHILE c L0015\n"
            "\ty;\n"
            "GOTO L0014; L0015:\n"
            "END L0013\n"
            "L0016: WHILE d L0017\n"
            "\tz;\n"
            "GOTO L0016; L0017:\n");
  // Four digits are the minimum width; a larger number is written in full.
  EXPECT_EQ(label_text(10000), "L10000");
}

TEST_F(TemplateTest, TextNameParameterAndSecondTextEscapes) {
  LanguageDefinition d = definition(kExampleDefinition);
  d.at(TemplateSlot::kCountedLoop) = R"(FOR \# TO \+ [\$][\P]\N\@)";
  d.at(TemplateSlot::kProcedureCall) = R"(CALL \$(\P) {\#}\N)";
  d.at(TemplateSlot::kExit) = R"(EXIT \$(\P)\N)";
  // A statement gives nothing for \$ and \+. A double backslash writes one, \x writes x, and a
  // backslash at the very end stands for itself. Without \N the CALL follows on the same line, and
  // the unfinished line of `last` does not appear in the output.
  d.at(TemplateSlot::kStatement) = R"(\#[\$][\+]\\\x\)";
  EXPECT_EQ(body_output(seq({for_loop("i := 1", "10", stmt("s")), call("Druck", "a, b", "t"), exit_to("Ende"),
                             stmt("last")}),
                        d),
            "FOR i := 1 TO 10 [][]\ns[][]\\x\\CALL Druck(a, b) {t}\nEXIT Ende()\n");
}

TEST_F(TemplateTest, AParallelColumnTemplateWritesItsFirstSymbolWithTheAtEscape) {
  LanguageDefinition d = definition(kExampleDefinition);
  d.at(TemplateSlot::kParallelHead) = R"(COBEGIN\>\N)";
  // \@ writes the first symbol of the column and \% the rest, so a and b come once each; in the
  // second column nothing is left for \%.
  d.at(TemplateSlot::kParallelColumn) = R"({\#}\N\@\%)";
  d.at(TemplateSlot::kParallelEnd) = R"(\<COEND\N)";
  EXPECT_EQ(body_output(parallel("p", {seq({stmt("a"), stmt("b")}), stmt("c")}), d),
            "COBEGIN\n\t{a}\n\ta;\n\tb;\n\t{c}\n\tc;\nCOEND\n");
}

TEST_F(TemplateTest, LongLinesBreakBeforeReaching256Characters) {
  LanguageDefinition d = definition(kExampleDefinition);
  d.at(TemplateSlot::kStatement) = R"(\#\#\N)";
  const std::string a(200, 'a');
  const std::string b(200, 'b');
  // The text is moved as a whole: 200 + 200 characters do not fit, so the second copy starts a new
  // line.
  EXPECT_EQ(body_output(stmt(a), d), a + "\n" + a + "\n");
  // Template characters break exactly at 255.
  d.at(TemplateSlot::kStatement) = std::string(300, 'c') + "\\N";
  EXPECT_EQ(body_output(stmt("s"), d), std::string(255, 'c') + "\n" + std::string(45, 'c') + "\n");
  // Tabs of a text count as blanks when converted.
  d.at(TemplateSlot::kStatement) = R"(\#\N)";
  // The tab becomes three blanks wherever it stands; filling up to the next multiple of 3 would
  // give only two here.
  EXPECT_EQ(body_output(stmt("a\tb"), d, true, 3), "a   b\n");
  EXPECT_EQ(body_output(stmt("a\tb"), d, false, 3), "a\tb\n");
  (void)b;
}

TEST_F(TemplateTest, IncludesAppendEveryLineOfTheFile) {
  put("HEAD.INC", "line one\r\n\tline two\r\n");
  put("ABCDEFGHIJKLMNO", "fifteen\r\n");
  LanguageDefinition d = definition(kExampleDefinition);
  // Blanks before the name are skipped, lower case finds HEAD.INC, and the + ends the name but
  // stays in the output. The first included line continues the line begun with <.
  d.at(TemplateSlot::kStatement) = R"(<\I  head.inc+>\N)";
  EXPECT_EQ(body_output(stmt("s"), d), "<line one\n\tline two\n+>\n");
  // The name is cut after 15 characters; p and q are dropped, and the / that ends the name is
  // written.
  d.at(TemplateSlot::kStatement) = R"(\Iabcdefghijklmnopq/\N)";
  EXPECT_EQ(body_output(stmt("s"), d), "fifteen\n/\n");
}

TEST_F(TemplateTest, IncludeErrors) {
  // Blanks followed by + leave no name at all, while .. is a name but leads to a directory, which
  // counts as not found.
  for (const auto& [statement, error] : {std::pair{"\\I", kErrSourceIncludeNoName},
                                         {"\\I   +x", kErrSourceIncludeNoName},
                                         {"\\INONE.INC", kErrSourceIncludeNotFound},
                                         {"\\I..", kErrSourceIncludeNotFound}}) {
    LanguageDefinition d = definition(kExampleDefinition);
    d.at(TemplateSlot::kStatement) = statement;
    ErrorCode code = kOk;
    body_output(stmt("s"), d, false, 8, &code);
    EXPECT_EQ(code, error) << statement;
  }
}

TEST_F(TemplateTest, AnUntranslatableSymbolAsksAndAbbruchStops) {
  // The example's Undefined template is \?.
  load(smd::program("P", {root("R", "", seq({stmt("a"), while_loop("c", undefined()), stmt("b")}))}));
  LanguageDefinition d = with_root(R"(\@)");
  // No answer is scripted, so the default button 1 goes on and the symbol leaves no line.
  EXPECT_EQ(generate(d), "a;\nWHILE c DO BEGIN\nEND;\nb;\n");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0],
            "5:Sie haben in einem Struktogramm|ein Sinnbild verwendet, daß|nicht in ein Quelltext-Konstrukt|"
            "übersetzt werden kann!|Objekt-Typ: UNDEFINIERT");
  EXPECT_EQ(dialogs.defaults[0], 1);
  dialogs.answers = {2};
  ErrorCode code = kOk;
  // The lines before the question are kept: the head of the loop is out, its END is not.
  EXPECT_EQ(generate(d, &code), "a;\nWHILE c DO BEGIN\n");
  EXPECT_EQ(code, kErrSourceAborted);
}

TEST_F(TemplateTest, AKindOutsideTheTableIs1277) {
  load(smd::program("P", {root("R", "", seq({stmt("a"), stmt("b")}))}));
  // The kind is forced on the second symbol of the loaded tree; the first is still generated, so
  // the output before the error can be checked.
  program.first->first_column->next->object->kind = static_cast<ObjectKind>(13);
  ErrorCode code = kOk;
  EXPECT_EQ(generate(with_root(R"(\@)"), &code), "a;\n");
  EXPECT_EQ(code, kErrSourceBadKind);
}

TEST_F(TemplateTest, OneStructogramHasNoPrologueAndSelectionsChooseStructograms) {
  load(smd::program("P", {root("A", "", stmt("a")), root("B", "", stmt("b")), root("C", "", stmt("c"))}));
  const LanguageDefinition d = with_root(R"(<\$>\N)");
  SourceJob job{d, program, {}, dir()};
  StringLineSink one;
  ASSERT_EQ(generate_one_lines(job, program.first->next, one), kOk);
  EXPECT_EQ(lf_text(one.text), "<B>\n");
  // A and C are flagged and B is not; the `true` passed to generate_all_lines below limits the run
  // to flagged structograms.
  program.first->object->root()->selected = true;
  program.first->next->next->object->root()->selected = true;
  StringLineSink some;
  ASSERT_EQ(generate_all_lines(job, some, true), kOk);
  EXPECT_EQ(lf_text(some.text), "<A>\n<C>\n");
}

class FailingSink : public SourceLineSink {
 public:
  // The failing call is counted too, so a final count of 2 proves that no line was offered after
  // the error.
  [[nodiscard]] ErrorCode write_line(std::string_view) override { return ++count == 2 ? ErrorCode{101} : kOk; }
  int count = 0;
};

TEST_F(TemplateTest, AnOutputErrorStopsTheGeneration) {
  load(example_program());
  const LanguageDefinition d = definition(kExampleDefinition);
  SourceJob job{d, program, {}, dir()};
  FailingSink sink;
  EXPECT_EQ(generate_all_lines(job, sink, false), 101);
  EXPECT_EQ(sink.count, 2);
}

// Templates that expand each other. A statement template that expands the
// rest of its sequence twice doubles the output with each statement (40 of
// them would be terabytes); one that expands the rest once nests as deep as
// the sequence is long. Both stop with their error.
TEST_F(TemplateTest, SelfExpandingTemplatesStopAtTheirLimits) {
  struct Case {
    const char* statement;
    int statements;
    ErrorCode expected;
  };
  // The first template nests only 40 levels but would write 2^40 - 1 lines (three statements would
  // give 7), so the size limit has to stop it. The second would write just 2000 lines, so there it
  // is the depth.
  const Case cases[] = {{R"(\#\N\%\%)", 40, kErrSourceTooLarge}, {R"(\#\N\%)", 2000, kErrSourceTooDeep}};
  for (const Case& c : cases) {
    std::string body;
    for (int i = 0; i < c.statements; ++i) body += smd::stmt("x := " + std::to_string(i));
    LanguageDefinition d = definition(kExampleDefinition);
    d.at(TemplateSlot::kStatement) = c.statement;
    ErrorCode code = kOk;
    body_output(body, d, false, 8, &code);
    EXPECT_EQ(code, c.expected) << c.statement;
  }
}

}  // namespace
}  // namespace tavo::source_test
