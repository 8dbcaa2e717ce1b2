// The mouse cursor over a question in the real tavo: the box's own arrow,
// also where the program was busy (loading, saving) when it asked.
#include <gtest/gtest.h>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";
// A point on the fill of the box at its default place, above its first line.
constexpr int kPointX = 300, kPointY = 190;

// The pixels of the cursor's top row: the shot with the pointer at the point
// against the shot with it far away. The arrow's top row is its tip, one
// pixel; the hourglass's is its whole top, thirteen.
int cursor_top_row_pixels(const EditorRun& run) {
  const Framebuffer on = run.shot("on.png");
  const Framebuffer off = run.shot("off.png");
  int differing = 0;
  for (int x = kPointX - 2; x < kPointX + 18; ++x) differing += on.get(x, kPointY) != off.get(x, kPointY);
  return differing;
}

const std::string kShots = "move " + std::to_string(kPointX) + " " + std::to_string(kPointY) +
                           "\nwait 1\nshot on.png\nmove 5 470\nwait 1\nshot off.png\n";

TEST(BoxCursor, AQuestionShowsTheArrowWhereTheProgramWasBusy) {
  // The box at start about a command-line file that does not exist.
  EditorRun missing;
  ASSERT_EQ(missing.run(kShots + "key Enter\nwait 1\n", {"/MD", "FEHLT"}).status, 0) << missing.result.output;
  EXPECT_EQ(cursor_top_row_pixels(missing), 1);

  // The overwrite question of saving the active structogram ("Aktives", OK).
  EditorRun save;
  save.write("KLEIN.SMD", kSmall);
  const std::string save_icon = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY);
  ASSERT_EQ(save.run("wait 1\n" + save_icon + "\nclick left " + box_button(1, 3, 160, 304) + "\nkey Enter\n" +
                         kShots + "key Enter\nwait 1\n",
                     {"/MD", "KLEIN"})
                .status,
            0)
      << save.result.output;
  EXPECT_EQ(cursor_top_row_pixels(save), 1);
}

}  // namespace
}  // namespace tavo::e2e
