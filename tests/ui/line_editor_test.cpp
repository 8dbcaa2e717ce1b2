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
