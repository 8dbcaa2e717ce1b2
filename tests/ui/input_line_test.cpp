/*
 * Runs the one-line input field on a live screen and checks the text it hands back, the ways it
 * can end and that the pixels beneath it return.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "ui/input_line/input_line.h"
#include "ui_fixture.h"

namespace tavo {
namespace {

using namespace literals;

class InputLineTest : public test::UiFixture {
 protected:
  void SetUp() override { start_screen(); }
};

TEST_F(InputLineTest, TypedUmlautIsUpperCasedAndUndoBringsTheTextBack) {
  script("type aä\nkey Ctrl+Y\nkey PgUp\nkey Enter");
  InputLineRequest r;
  r.x = 100;
  r.y = 100;
  r.max = 10;
  r.allowed = file_name_chars();
  r.colours = 0x70;
  const std::vector<std::uint8_t> before = g.screen.pixels;
  const InputLineResult result = run_input_line(*ui, r);
  EXPECT_FALSE(result.aborted);
  EXPECT_EQ(result.text, "AÄ"_cp437);
  EXPECT_EQ(g.screen.pixels, before);  // the screen beneath is back
}

TEST_F(InputLineTest, EscapeAbortsAndAMousePressAccepts) {
  InputLineRequest r;
  r.x = 100;
  r.y = 100;
  r.max = 5;
  r.allowed = char_set("XYZ");
  r.initial = "XY";
  script("type Z\nkey Esc");
  EXPECT_TRUE(run_input_line(*ui, r).aborted);
  // The same request starts from "XY" again. Had the aborted Z stayed in it, the result would be
  // "XYZZ", which also fits into 5 characters.
  script("type Z\nclick left 300 300");
  const InputLineResult accepted = run_input_line(*ui, r);
  EXPECT_FALSE(accepted.aborted);
  EXPECT_EQ(accepted.text, "XYZ");
}

TEST_F(InputLineTest, NoMemoryForTheSaveShowsNothing) {
  InputLineRequest r;
  r.x = 100;
  r.y = 100;
  r.max = 5;
  // No script is queued, so the call must return without waiting for input. The limit is lifted
  // right afterwards so that later allocations succeed.
  heap_budget().fail_after(0);
  const InputLineResult result = run_input_line(*ui, r);
  heap_budget().fail_after(-1);
  EXPECT_TRUE(result.screen_error);
  EXPECT_EQ(result.text, "");
}

}  // namespace
}  // namespace tavo
