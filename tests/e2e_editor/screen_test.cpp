// What the screen shows: scrolling through a tall structogram, and tavo-cli
// screen against the editor's own first screen.
#include <gtest/gtest.h>

#include <sstream>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

std::string tall_program() {
  std::ostringstream smd;
  smd << "PROGRAM Lang\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
  for (int i = 0; i < 80; ++i) smd << "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nx := " << i << "\r\nTEXTEND\r\nATTR_END\r\n";
  smd << "END\r\n\r\n";
  return smd.str();
}

// Pixels of the work area alone (the status fields and buttons left out).
std::vector<std::uint8_t> work_area(const Framebuffer& fb) {
  std::vector<std::uint8_t> out;
  for (int y = 16; y < 16 + 408; ++y)
    for (int x = 55; x < 55 + 579 - 200; ++x) out.push_back(fb.get(x, y));
  return out;
}

TEST(EditorScreen, ScrollingMovesTheDrawingAndStopsAtTheEnd) {
  EditorRun run;
  run.write("LANG.SMD", tall_program());
  std::string script = "wait 1\nmove 630 470\nwait 1\nshot top.png\nkey Down\nwait 1\nshot down.png\nkey Home\nwait 1\n"
                       "shot home.png\n";
  for (int i = 0; i < 30; ++i) script += "key Down\n";
  script += "wait 1\nshot end.png\nkey Down\nwait 1\nshot end2.png\n";
  script += "click left 47 431\nwait 1\nshot corner.png\n";  // the bottom-left corner button
  ASSERT_EQ(run.run(script, {"/MD", "LANG"}).status, 0) << run.result.output;
  const auto top = work_area(run.shot("top.png")), down = work_area(run.shot("down.png"));
  EXPECT_NE(top, down);
  EXPECT_EQ(top, work_area(run.shot("home.png")));
  const auto end = work_area(run.shot("end.png"));
  EXPECT_EQ(end, work_area(run.shot("end2.png")));  // no further than the end
  EXPECT_NE(end, work_area(run.shot("corner.png")));
  // At the end the last statement stands in the upper quarter: the lower
  // part of the work area is empty background.
  const Framebuffer e = run.shot("end.png");
  int ink = 0;
  for (int y = 16 + 408 / 2; y < 16 + 408; ++y)
    for (int x = 55; x < 55 + 300; ++x) ink += e.get(x, y) != 15;
  EXPECT_EQ(ink, 0);
}

TEST(EditorScreen, TavoCliScreenIsTheEditorsFirstScreenWithoutTheCursor) {
  EditorRun run;
  run.write("LANG.SMD", tall_program());
  ASSERT_EQ(run.run("wait 1\nmove 639 479\nwait 1\nshot tavo.png\n", {"/MD", "LANG.SMD"}).status, 0) << run.result.output;
  Launch cli;
  cli.dir = run.dir;
  cli.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "screen", "LANG.SMD", "cli.png"};
  const Finished f = run_program(cli);
  ASSERT_EQ(f.status, 0) << f.output;
  const Framebuffer a = run.shot("tavo.png"), b = run.shot("cli.png");
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int differ = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (x >= 639 - 1 && y >= 479 - 1) continue;  // the cursor's hot corner
      differ += a.get(x, y) != b.get(x, y);
    }
  EXPECT_EQ(differ, 0);
  Launch bad = cli;
  bad.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "screen", "LANG.SMD"};
  EXPECT_EQ(run_program(bad).status, 2);
}

}  // namespace
}  // namespace tavo::e2e
