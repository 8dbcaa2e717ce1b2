// Reading language definitions: comments, blank lines after comments, the
// mask, the repeat-prefix flag and every way a definition is incomplete.
#include <string>

#include "files/source/language_definition.h"
#include "source_fixture.h"

namespace tavo::source_test {
namespace {

// Nineteen values: the mask, seventeen templates T2..T18, the flag.
std::string values(int count, const std::string& flag = "NEIN") {
  // Template Tn stands on line n, so a count below 18 cuts the definition off after that line. The
  // mask line is six characters long with its line end, which is what substr(6) removes in the
  // tests that put another mask in front.
  std::string out = "*.SRC\n";
  for (int n = 2; n <= count && n <= 18; ++n) out += "T" + std::to_string(n) + "\n";
  if (count >= 19) out += flag + "\n";
  return out;
}

TEST(DefinitionReader, ReadsTheExampleInTheOrderOfItsLines) {
  LanguageDefinition d;
  ASSERT_TRUE(parse_language_definition(kExampleDefinition, d));
  EXPECT_EQ(d.output_mask, "*.SRC");
  EXPECT_EQ(d.at(TemplateSlot::kPrologue), "PROGRAM \\$;\\N");
  EXPECT_EQ(d.at(TemplateSlot::kUndefined), "\\?");
  EXPECT_EQ(d.at(TemplateSlot::kCaseEnd), "\\<END;\\N");
  EXPECT_EQ(d.at(TemplateSlot::kExit), "GOTO \\$;\\N");
  EXPECT_EQ(d.at(TemplateSlot::kParallelColumn), "\\?");
  EXPECT_FALSE(d.repeat_prefix);
}

TEST(DefinitionReader, CommentsAndTheBlankLinesAfterThemComeBeforeAnyValue) {
  LanguageDefinition d;
  // The extra T2 shifts the rest by one: the prologue and the root both get T2, and T3 lands in
  // the third template. A comment or blank line taken as a value would move these slots.
  ASSERT_TRUE(parse_language_definition("; one\n;two\n\n\n*.PAS\n; between\n\nT2\n" + values(19).substr(6), d));
  EXPECT_EQ(d.output_mask, "*.PAS");
  EXPECT_EQ(d.at(TemplateSlot::kPrologue), "T2");
  EXPECT_EQ(d.at(TemplateSlot::kRoot), "T2");
  EXPECT_EQ(d.at(TemplateSlot::kUndefined), "T3");
}

TEST(DefinitionReader, EighteenLinesAreValidAndLeaveTheFlagOff) {
  LanguageDefinition d;
  // Set beforehand, so the false below must come from the parser and not from the default.
  d.repeat_prefix = true;
  ASSERT_TRUE(parse_language_definition(values(18), d));
  EXPECT_FALSE(d.repeat_prefix);
  EXPECT_EQ(d.at(TemplateSlot::kParallelColumn), "T18");
  // Also without a line end after the last line.
  std::string unended = values(18);
  unended.pop_back();
  EXPECT_TRUE(parse_language_definition(unended, d));
}

// The whole value has to match: "JA " with a blank does not count. An empty flag line is valid and
// means off, unlike an empty template.
TEST(DefinitionReader, TheFlagIsJaInAnyCase) {
  for (const auto& [flag, on] : {std::pair{"JA", true}, {"ja", true}, {"Ja", true}, {"JA ", false},
                                 {"NEIN", false}, {"J", false}, {"", false}}) {
    LanguageDefinition d;
    ASSERT_TRUE(parse_language_definition(values(19, flag), d)) << flag;
    EXPECT_EQ(d.repeat_prefix, on) << flag;
  }
}

TEST(DefinitionReader, ALongMaskIsCutToFiveCharacters) {
  LanguageDefinition d;
  // "*.JAVA" has six characters, so the last A is lost.
  ASSERT_TRUE(parse_language_definition("*.JAVA\n" + values(19).substr(6), d));
  EXPECT_EQ(d.output_mask, "*.JAV");
}

// The parser may touch its result only on success. Each case therefore starts with the mask
// "*.OLD" and expects to find it afterwards.
TEST(DefinitionReader, IncompleteDefinitionsAreRefusedAndLeaveTheOldOne) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::string empty_template = values(19);
  empty_template.replace(empty_template.find("T5\n"), 3, "\n");  // an empty line without a comment before it
  std::string empty_16 = values(19);
  // Templates after the fourteenth may not be empty either; the line counts as a value because no
  // comment precedes it.
  empty_16.replace(empty_16.find("T16\n"), 4, "\n");
  const Case cases[] = {
      {"empty file", ""},
      {"only comments", "; a\n; b\n"},
      {"fourteen lines, the last one last in the file", values(14)},
      {"fourteen lines and a line end", values(14) + "\n"},
      {"seventeen lines", values(17)},
      {"an empty template among the first fourteen", empty_template},
      {"an empty sixteenth line", empty_16},
  };
  for (const Case& c : cases) {
    LanguageDefinition d;
    d.output_mask = "*.OLD";
    EXPECT_FALSE(parse_language_definition(c.text, d)) << c.what;
    EXPECT_EQ(d.output_mask, "*.OLD") << c.what;
  }
  // Fifteen lines: line 14 is followed by one, line 15 may be last; 16 is missing.
  LanguageDefinition d;
  EXPECT_FALSE(parse_language_definition(values(15), d));
}

TEST_F(SourceTest, ReadsAFileAndFailsOnAMissingOne) {
  // Written with CR LF, so the check on the statement template also shows that no CR stays at the
  // end of a value.
  put("LANG.SSD", dos_text(kExampleDefinition));
  LanguageDefinition d;
  ASSERT_TRUE(read_language_definition(path("LANG.SSD"), d));
  EXPECT_EQ(d.at(TemplateSlot::kStatement), "\\#;\\N");
  EXPECT_FALSE(read_language_definition(path("NONE.SSD"), d));
}

}  // namespace
}  // namespace tavo::source_test
