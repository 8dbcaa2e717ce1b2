/*
 * Runs the real attribute dialogs against objects made for the case: a script of clicks and keys
 * is queued, then edit calls edit_text_attributes with a hit-test hook that names the object
 * whatever the coordinates. The script comes first because the dialogs draw their input from it
 * while the call runs. The outcome is read in three places: the object itself, the flags that the
 * changed hook collected, and the texts of the boxes shown. The last test leaves the dialogs aside
 * and checks the arithmetic of the size scale directly.
 */
#include "settings/text_attributes/text_attributes.h"

#include "dialog_fixture.h"
#include "support/scratch_file.h"
#include "model/struk.h"
#include "render/fonts/font_file.h"
#include "settings/text_attributes/size_dialog.h"

// The text attribute dialogs on objects the hit test hands over, answered by
// a scripted user through the real message boxes.

namespace tavo {
namespace {

class TextAttributesTest : public test::DialogFixture {
 protected:
  // The tree is freed while the base fixture is still up. In cases that make no object node_ is
  // still null here.
  void TearDown() override {
    free_tree(node_);
    test::DialogFixture::TearDown();
  }
  // The reference points into the tree under node_ and dies with free_tree, so it must not be used
  // after the tree is freed.
  StructObject& make(ObjectKind kind) {
    EXPECT_EQ(create_object(settings.symbol_defaults, kind, node_), 0);
    return *node_->object;
  }
  // Both hooks are set anew for each call, but changes_ is not cleared: two edits in one case
  // leave two flags, in the order of the calls.
  bool edit(StructObject& o, bool upper) {
    hooks_.hit_test = [&o, upper](int, int) { return AttributeHit{&o, upper}; };
    hooks_.changed = [this](StructObject&, bool second) { changes_.push_back(second); };
    return edit_text_attributes(context(), hooks_, 300, 300);
  }
  // The copy comes first, since read_font_file looks for the font under its DOS name, in the
  // folder that drive C: stands for.
  void load_font() {
    std::filesystem::copy_file(std::string(TAVO_BIN_DIR) + "/SANS.CHR", root_ / "SANS.CHR");
    ASSERT_EQ(read_font_file(font, "C:\\SANS.CHR"), 0);
  }
  // Button i of three in a box placed for a press at (300, 300): (140, 190).
  static std::string box_button(int i) { return "click left " + std::to_string(140 + 16 + 96 * (i - 1) + 48) + " 280\n"; }

  TreeNode* node_ = nullptr;
  TextAttributeHooks hooks_;
  std::vector<bool> changes_;
};

TEST_F(TextAttributesTest, ParallelAndUndefinedHaveNoAttributes) {
  // No script is queued, as neither kind may open a box that would wait for an answer.
  for (const ObjectKind kind : {ObjectKind::Parallel, ObjectKind::Undefined}) {
    StructObject o;
    o.kind = kind;
    EXPECT_FALSE(edit(o, false));
  }
  EXPECT_TRUE(boxes().empty());
}

TEST_F(TextAttributesTest, NothingHitShowsTheNoOperationHint) {
  hooks_.hit_test = [](int, int) { return AttributeHit{}; };
  script("key Enter\n");
  EXPECT_FALSE(edit_text_attributes(context(), hooks_, 300, 300));
  EXPECT_TRUE(box_shown("Mausklick L oder R"));
}

TEST_F(TextAttributesTest, TurningTheNameOfACallIsRefused) {
  StructObject& call = make(ObjectKind::ProcedureCall);
  // Button 1 is pressed at x = 140 + 16 + 48 = 204; the Enter then closes the refusal.
  script(box_button(1) + "key Enter\n");
  EXPECT_FALSE(edit(call, true));
  EXPECT_TRUE(box_shown("2:||Die Namen von Objekten lassen|sich NICHT drehen!"));
  EXPECT_FALSE(call.rotated);
  EXPECT_TRUE(changes_.empty());
}

TEST_F(TextAttributesTest, CountedLoopTurnsItsUpperOrLowerText) {
  StructObject& loop = make(ObjectKind::CountedLoop);
  script("key Enter\n" + box_button(1));  // " Drehung", then " Gedreht"
  EXPECT_TRUE(edit(loop, true));
  EXPECT_TRUE(box_shown("|Oberer Text dieses Objekts um"));
  EXPECT_TRUE(loop.counted()->rotated2);
  // Turning the upper text sets rotated2 alone; the lower text has its own flag, set by the second
  // edit.
  EXPECT_FALSE(loop.rotated);
  script("key Enter\n" + box_button(1));
  EXPECT_TRUE(edit(loop, false));
  EXPECT_TRUE(box_shown("|Unterer Text dieses Objekts um"));
  EXPECT_TRUE(loop.rotated);
  EXPECT_EQ(changes_, (std::vector<bool>{true, false}));
}

TEST_F(TextAttributesTest, SizeWithoutAFontIsRefused) {
  StructObject& statement = make(ObjectKind::Statement);
  // load_font is not called here, so button 2, at x = 140 + 16 + 96 + 48 = 300, leads to the error
  // box, which the Enter closes.
  script(box_button(2) + "key Enter\n");
  EXPECT_FALSE(edit(statement, false));
  EXPECT_TRUE(box_shown("6:*********** FEHLER"));
}

// The relative size dialog at (65, 36), 512 x 256: OK at x + 312, ABBRUCH at
// x + 390, both at y + 226; the scale from x + 332 at y + 128.
TEST_F(TextAttributesTest, CancellingTheSizeDialogKeepsTheFactor) {
  load_font();
  StructObject& statement = make(ObjectKind::Statement);
  // The drag begins on the knob, at x = 65 + 332 + 50 = 447, and ends 50 pixels further right. The
  // click at (485, 268) then falls on ABBRUCH, whose corner is at (455, 262), so the moved knob
  // must leave no trace in the object.
  script(box_button(2) + "drag left 447 164 497 164\nclick left 485 268\nkey Enter\n");
  EXPECT_FALSE(edit(statement, false));
  EXPECT_DOUBLE_EQ(statement.size, 1.0);
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(box_shown("nur|bei eingeschaltetem Druckbild"));
}

TEST_F(TextAttributesTest, DraggingTheKnobSetsTheSize) {
  load_font();
  StructObject& statement = make(ObjectKind::Statement);
  // 50 pixels to the right of 1.00: 1.00 + 50 x 2.99 / 100 = 2.495, kept as 2.50.
  script(box_button(2) + "drag left 447 164 497 164\nclick left 405 268\nkey Enter\n");
  // The click at x = 405 falls on OK, which starts at 65 + 312 = 377; only then does the factor
  // reach the object, with one call of the changed hook.
  EXPECT_TRUE(edit(statement, false));
  EXPECT_DOUBLE_EQ(statement.size, 2.5);
  EXPECT_EQ(changes_, std::vector<bool>{false});
}

TEST_F(TextAttributesTest, MerkenWithAbbruchKeepsTheDefaultsForThisRunOnly) {
  StructObject& root = make(ObjectKind::Root);
  // "  Layout"; the placement row; "Merken" and its question's " ABBRUCH"; "OK".
  script("key Enter\nclick left 100 50\nclick left 110 127\nclick left 367 274\nclick left 190 127\n");
  EXPECT_TRUE(edit(root, true));
  EXPECT_TRUE(root.root()->centred);
  EXPECT_TRUE(settings.symbol_defaults.default_centred);
  // The new default is in the settings in memory, but refusing the question means that no
  // configuration file is written.
  EXPECT_FALSE(std::filesystem::exists(root_ / "TAVO_CS.CFG"));
  EXPECT_TRUE(box_shown("Defaultvorgaben speichern?"));
}

TEST_F(TextAttributesTest, TheWhiteBoxesHaveABlackFrame) {
  // The root's "Wurzel-Attribute" (then OK) and a statement's size dialog
  // (then ABBRUCH), each as the screen shows it.
  load_font();
  struct Case {
    ObjectKind kind;
    bool upper;
    std::string open, close, golden;
  };
  const Case cases[] = {
      {ObjectKind::Root, true, "key Enter\n", "click left 190 127\n", "root_attributes"},
      {ObjectKind::Statement, false, box_button(2), "click left 485 268\nkey Enter\n", "size_dialog"},
  };
  for (const Case& c : cases) {
    // The object of the previous round is freed here; the last one is left to TearDown.
    free_tree(node_);
    node_ = nullptr;
    StructObject& object = make(c.kind);
    std::fill(g.screen.pixels.begin(), g.screen.pixels.end(), 0);  // nothing of the case before
    const std::string shot = test::scratch_file(std::string(c.golden) + ".png");
    // The pointer is parked at (620, 470), below the compared area, which ends at y = 423. The
    // shot is taken while the box is open, so the closing input has to follow it.
    script(c.open + "move 620 470\nshot " + shot + "\n" + c.close);
    edit(object, c.upper);
    Framebuffer taken;
    ASSERT_EQ(read_png(shot, taken), 0) << c.golden;
    expect_golden_area(taken, c.golden, 55, 0, 579, 424);
  }
}

TEST(SizeDialogRules, ScaleAndKnob) {
  const SizeRange relative = size_range(true, 30);
  EXPECT_DOUBLE_EQ(relative.min, 0.01);
  EXPECT_DOUBLE_EQ(relative.max, 3.0);
  EXPECT_DOUBLE_EQ(move_knob(1.0, 50, relative), 2.5);
  // Fifty pixels are worth 1.495: 2.9 + 1.495 = 4.395 is held at the maximum, and 0.2 - 1.495
  // falls below zero and is held at 0.01.
  EXPECT_DOUBLE_EQ(move_knob(2.9, 50, relative), 3.0);
  EXPECT_DOUBLE_EQ(move_knob(0.2, -50, relative), 0.01);
  // The knob travels 100 pixels, so the two ends of the range lie at 100 and 0.
  EXPECT_EQ(knob_position(3.0, relative), 100);
  EXPECT_EQ(knob_position(0.01, relative), 0);
  const SizeRange global = size_range(false, 25);  // trunc(3 / 25) = 0 is raised to 0.01
  EXPECT_DOUBLE_EQ(global.min, 0.01);
  EXPECT_DOUBLE_EQ(global.max, 4.0);
}

}  // namespace
}  // namespace tavo
