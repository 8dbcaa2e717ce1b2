// The editor window as drawn: text rows, status line, block, cursor.
#include "editor_fixture.h"
#include "platform/cp437.h"

namespace tavo {
namespace {

using test::make_text;

class EditorScreenTest : public test::EditorFixture {};

TEST_F(EditorScreenTest, WindowWithStatusLineAndBlock) {
  TextLineList text = make_text({"PROCEDURE Zeichne(x, y)", "\tWenn x > 0", "\t\tdann zeichne Linie",
                                 "Ende der Prozedur", "", "Namen: \x84\x94\x81\xE1"});
  restore = true;
  const std::string shot = (dir / "editor.png").string();
  cursor = {1, 2, 2};
  edit(text,
       "key Right\nkey Ctrl+K\ntype b\nkey Down\nkey Down\nkey End\nkey Ctrl+K\ntype k\n"
       "key Ctrl+Q\ntype i\nkey Up\nshot " + shot);
  expect_golden_area(shot, "editor_window", 55, 16, 578, 172);
}

TEST_F(EditorScreenTest, StatusLineShowsOverwriteAndTheNumbers) {
  TextLineList text = make_text({"abc"});
  const std::string shot = (dir / "status.png").string();
  cursor = {3, 1, 1};
  edit(text, "key Ins\nshot " + shot);
  Framebuffer shown;
  ASSERT_EQ(read_png(shot, shown), 0);
  // The status colour's background (1) fills row 1; the text rows below are yellow (14, editor_bg).
  EXPECT_EQ(shown.get(56 + 8 * 70, 17 + 2), 1);
  EXPECT_EQ(shown.get(56 + 8 * 70, 17 + 12), 14);
  // The cursor: two pixel rows in the text colour under column 3 of the text.
  EXPECT_EQ(shown.get(56 + 16 + 3, 17 + 10 + 8), 0);
  EXPECT_EQ(shown.get(56 + 16 + 3, 17 + 10 + 9), 0);
  EXPECT_EQ(shown.get(56 + 16 + 3, 17 + 10 + 7), 14);
}

}  // namespace
}  // namespace tavo
