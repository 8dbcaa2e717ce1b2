#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "ui/events/event_kind.h"
#include "ui/input_line/line_editor.h"

namespace tavo {
namespace {

using namespace literals;

void type(LineEditor& e, std::string_view text) {
  for (char c : text) line_editor_key(e, key_code_of_char(static_cast<unsigned char>(c)));
}

TEST(LineEditor, UmlautIsUpperCasedIntoAnUpperCaseField) {
  LineEditor e = start_line_editor(8, file_name_chars(), "");
  type(e, "aä!x?"_cp437);
  EXPECT_EQ(e.text, "AÄ!X"_cp437);  // "?" is no file name character
}

TEST(LineEditor, ASelectedTextIsReplacedByTypingAndKeptByOtherKeys) {
  struct Case {
    std::vector<int> keys;
    const char* text;
  };
  const int one = key_code_of_char('1'), zero = key_code_of_char('0');
  const Case cases[] = {
      {{one, zero, zero}, "100"},                   // the value typed, nothing of the old one
      {{kKeyEnter}, "4.00"},                        // taken unchanged
      {{kKeyEnd, one}, "4.001"},                    // a cursor key first: typing appends
      {{kKeyBackspace}, "4.0"},                     // editing keys work on the text
      {{one, kKeyPgUp}, "4.00"},                    // the replaced text comes back like Ctrl+Y's
  };
  for (const Case& c : cases) {
    LineEditor e = start_line_editor(6, char_set("0123456789."), "4.00", true);
    for (int key : c.keys) line_editor_key(e, key);
    EXPECT_EQ(e.text, c.text) << c.keys.size();
  }
  // Nothing to select in an empty field, and no selection unless asked.
  EXPECT_FALSE(start_line_editor(6, char_set("1"), "", true).selected);
  LineEditor plain = start_line_editor(6, char_set("0123456789."), "4.00");
  for (int key : {one, zero, zero}) line_editor_key(plain, key);
  EXPECT_EQ(plain.text, "4.0010");
}

TEST(LineEditor, CtrlYThenPgUpBringsTheTextBack) {
  LineEditor e = start_line_editor(20, char_set("ABC"), "ABBA");
  line_editor_key(e, kKeyCtrlY);
  EXPECT_EQ(e.text, "");
  EXPECT_EQ(e.cursor, 0);
  type(e, "C");
  line_editor_key(e, kKeyPgUp);
  EXPECT_EQ(e.text, "ABBA");
  EXPECT_EQ(e.cursor, 4);
  line_editor_key(e, kKeyPgDn);
  EXPECT_EQ(e.text, "C");
}

TEST(LineEditor, InsertOverwriteAndTheMaximum) {
  LineEditor e = start_line_editor(4, char_set("ABCDEFGH"), "ABCDEF");
  EXPECT_EQ(e.text, "ABCD");
  EXPECT_EQ(e.cursor, 3);  // at most the last column
  type(e, "E");            // full: insert refused
  EXPECT_EQ(e.text, "ABCD");
  line_editor_key(e, kKeyIns);
  type(e, "E");  // overwrite at the cursor, the cursor stays at max
  EXPECT_EQ(e.text, "ABCE");
  EXPECT_EQ(e.cursor, 3);
  line_editor_key(e, kKeyHome);
  type(e, "FG");
  EXPECT_EQ(e.text, "FGCE");
  EXPECT_EQ(e.cursor, 2);
  line_editor_key(e, kKeyIns);
  line_editor_key(e, kKeyBackspace);
  EXPECT_EQ(e.text, "FCE");
  line_editor_key(e, kKeyDel);
  EXPECT_EQ(e.text, "FE");
  line_editor_key(e, kKeyRight);
  line_editor_key(e, kKeyRight);
  line_editor_key(e, kKeyRight);
  EXPECT_EQ(e.cursor, 2);  // one past the last character
  line_editor_key(e, kKeyHome);
  line_editor_key(e, kKeyBackspace);  // nothing before column 1
  EXPECT_EQ(e.text, "FE");
  line_editor_key(e, kKeyF10);
  EXPECT_EQ(e.text, "ABCD");
  EXPECT_EQ(line_editor_key(e, kKeyEnter), LineKeyResult::kAccept);
  EXPECT_EQ(line_editor_key(e, kKeyAltF4), LineKeyResult::kAccept);
  EXPECT_EQ(line_editor_key(e, kKeyEscape), LineKeyResult::kAbort);
}

}  // namespace
}  // namespace tavo
