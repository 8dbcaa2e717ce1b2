/*
 * Pins down the text conversions behind NSD attributes: lists of quoted items, CP437 text in its
 * XML and escaped forms, and the splitting of statement texts into calls, jumps and counters.
 * Conversions with an inverse are run both ways, so a change to one half alone shows up here.
 */
#include <gtest/gtest.h>

#include "files/nsd/nsd_mapping.h"
#include "files/nsd/nsd_text.h"

namespace tavo::nsd {
namespace {

TEST(NsdTextLists, SplitAndJoinFollowTheQuotingRules) {
  struct Case {
    const char* value;
    std::vector<std::string> items;
  };
  // A quote inside an item is doubled, so four quotes in a row are one item holding a single
  // quote. The empty value has no items, but a bare pair of quotes is one empty item. Text without
  // an opening quote stays whole, commas included.
  const Case cases[] = {
      {"", {}},
      {R"("")", {""}},
      {R"("a := ""x""","b")", {"a := \"x\"", "b"}},
      {R"("a,b","")", {"a,b", ""}},
      {R"("""")", {"\""}},
      {R"("eins", "zwei")", {"eins", "zwei"}},
      {"ohne Anführung, mit Komma", {"ohne Anführung, mit Komma"}},
      {R"("offen)", {"offen"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_text_list(c.value), c.items) << c.value;
  }
  // Joining gives the canonical form, which splits back to the same items.
  for (const Case& c : cases) {
    EXPECT_EQ(split_text_list(join_text_list(c.items)), c.items) << c.value;
  }
  EXPECT_EQ(join_text_list({"a := \"x\"", "b"}), R"("a := ""x""","b")");
}

TEST(NsdTextLists, ControlCharactersGoIntoTheTavoFormOnly) {
  bool exact = true;
  EXPECT_EQ(to_xml_text("a\tb \x81", exact), "a\tb \xC3\xBC");
  EXPECT_TRUE(exact);
  EXPECT_EQ(to_xml_text("x\x01y", exact), "x\xE2\x98\xBAy");  // the glyph of code 1
  EXPECT_FALSE(exact);

  for (const std::string& cp437 : {std::string("\\ und \\41"), std::string("a\x01\x1f\tb\x81\xe1"),
                                  std::string("\0mit NUL", 8), std::string("")}) {
    const std::string tavo = to_tavo_text(cp437);
    for (char c : tavo) EXPECT_FALSE(static_cast<unsigned char>(c) < 32 && c != '\t') << tavo;
    EXPECT_EQ(from_tavo_text(tavo), cp437);
  }
  // The backslash starts an escape, so it must be escaped itself; otherwise the plain text \41
  // would come back as the letter A.
  EXPECT_EQ(to_tavo_text("\\\x01"), "\\5C\\01");
  EXPECT_EQ(real_text(1.5), "1.5");
  EXPECT_EQ(real_text(0.1 + 0.2), "0.30000000000000004");
}

TEST(NsdMapping, CallsHeadersJumpsAndCounters) {
  struct CallCase {
    Lines text;
    bool identifier_only;
    std::string name;
    std::optional<Lines> params;
  };
  // An empty parameter list differs from none: Leer() gives one empty line, Haupt gives no value.
  // A header spread over two lines is joined with a blank.
  const CallCase calls[] = {
      {{"Drucke(s)"}, true, "Drucke", Lines{"s"}},
      {{"x := Summe(a, b)"}, true, "Summe", Lines{"a, b"}},
      {{"Summe(a: int;", "b: int)"}, false, "Summe", Lines{"a: int; b: int"}},
      {{"Leer()"}, false, "Leer", Lines{""}},
      {{"  Haupt  "}, false, "Haupt", std::nullopt},
      {{}, false, "", std::nullopt},
  };
  for (const CallCase& c : calls) {
    const CallText split = split_call_text(c.text, c.identifier_only);
    EXPECT_EQ(split.name, c.name);
    EXPECT_EQ(split.params, c.params) << c.name;
  }
  EXPECT_EQ(header_text("Summe", Lines{"a", "b"}), "Summe(a b)");
  EXPECT_EQ(header_text("Haupt", std::nullopt), "Haupt");

  const JumpKeywords words;
  EXPECT_TRUE(leaves_structogram({"return s"}, words));
  EXPECT_TRUE(leaves_structogram({"EXIT 1"}, words));
  EXPECT_TRUE(leaves_structogram({"throw Fehler"}, words));
  EXPECT_FALSE(leaves_structogram({"leave"}, words));
  EXPECT_FALSE(leaves_structogram({"returns"}, words));
  EXPECT_FALSE(leaves_structogram({}, words));

  // The step keyword is found whatever its case, and counter_second_text writes it in the spelling
  // it is given.
  const auto counter = parse_counter({"i := 1"}, {"n STEP 2"}, "step");
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->variable, "i");
  EXPECT_EQ(counter->start, "1");
  EXPECT_EQ(counter->end, "n");
  EXPECT_EQ(counter->step, "2");
  EXPECT_EQ(counter_second_text(*counter, "step"), Lines{"n step 2"});
  EXPECT_FALSE(parse_counter({"bis i = n"}, {"i := 1"}, "step"));
  EXPECT_FALSE(parse_counter({"i := 1", "j := 2"}, {"n"}, "step"));
}

}  // namespace
}  // namespace tavo::nsd
