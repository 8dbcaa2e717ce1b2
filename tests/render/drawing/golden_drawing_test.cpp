// Reviewed pictures of the work area: every kind with the print image off
// and on, thin and thick frames, centred and corner texts, turned texts, a
// scrolled and clipped view. TAVO_REGENERATE_GOLDEN=1 writes them anew.
#include "drawing_fixture.h"
#include "support/golden_image.h"

namespace tavo::test {
namespace {

const std::string kGoldenDir = std::string(TAVO_SOURCE_DIR) + "/tests/render/drawing/data";

// GoogleTest builds a new fixture object for each test, so tree starts empty and the builders can
// assign root without clearing anything first.
struct GoldenDrawing : DrawingFixture {
  Tree tree;

  // A structogram holding one symbol of every kind.
  void build_all_kinds() {
    tree.root = make(ObjectKind::Root, {"alle Arten"});
    tree.root->object->root()->name.assign("Kinds");
    // after() hands back the node it has put in, and the next call goes behind that one. Passing
    // first_column or a column_body() instead starts a nested sequence inside a symbol, so the
    // order of these calls is the order in the picture.
    TreeNode* s = after(tree.root->first_column, ObjectKind::Statement, {"a := 1", "b := 2"});
    TreeNode* call = after(s, ObjectKind::ProcedureCall, {"x, y"});
    call->object->call()->name.assign("Proc");
    TreeNode* pre = after(call, ObjectKind::PreTestLoop, {"solange i < 3"});
    after(pre->first_column, ObjectKind::Statement, {"i := i + 1"});
    TreeNode* post = after(pre, ObjectKind::PostTestLoop, {"bis fertig"});
    TreeNode* counted = after(post, ObjectKind::CountedLoop, {"Ende i"});
    // A counted loop carries two texts: the lines given to after() and a separate text2, which has
    // to be filled through counted().
    set_lines(counted->object->counted()->text2, {"für i := 1 bis 9"});
    after(counted->first_column, ObjectKind::Statement, {"s := s + i"});
    TreeNode* alt = after(counted, ObjectKind::SimpleAlternative, {"x > 0"});
    // The column node itself carries the branch label, while column_body() gives the place where
    // statements of that branch are added. The "nein" branch gets a label and no statement, so an
    // empty branch is in the picture too.
    set_lines(nth_column(alt, 0)->object->text, {"ja"});
    set_lines(nth_column(alt, 1)->object->text, {"nein"});
    after(column_body(alt, 0), ObjectKind::Statement, {"positiv"});
    TreeNode* multi = after(alt, ObjectKind::MultipleAlternative, {"Wahl"});
    // No column is added here, so the new symbol must already come with at least three. The middle
    // one stays empty between two filled ones.
    set_lines(nth_column(multi, 0)->object->text, {"1"});
    set_lines(nth_column(multi, 1)->object->text, {"2"});
    set_lines(nth_column(multi, 2)->object->text, {"sonst"});
    after(column_body(multi, 0), ObjectKind::Statement, {"eins"});
    after(column_body(multi, 2), ObjectKind::Statement, {"Fehler"});
    TreeNode* par = after(multi, ObjectKind::Parallel);
    after(column_body(par, 0), ObjectKind::Statement, {"links"});
    // Two lines here against one on the left give the branches unequal content, so the picture
    // also fixes how the shorter branch is filled up.
    after(column_body(par, 1), ObjectKind::Statement, {"rechts", "unten"});
    TreeNode* exit = after(par, ObjectKind::Exit, {"Abbruch"});
    // An exit keeps its name in the same call() part as a procedure call.
    exit->object->call()->name.assign("Ende");
  }

  // Turned texts: statements of one and three lines, a counted loop with
  // both texts turned, a loop with a turned condition.
  void build_turned() {
    tree.root = make(ObjectKind::Root, {"gedreht"});
    tree.root->object->root()->name.assign("Turned");
    TreeNode* s = after(tree.root->first_column, ObjectKind::Statement, {"eine Zeile"});
    s->object->rotated = true;
    // The empty middle line puts a blank string between two turned lines, so its place in the
    // stack of lines shows in the picture.
    TreeNode* three = after(s, ObjectKind::Statement, {"erste", "", "dritte"});
    three->object->rotated = true;
    TreeNode* counted = after(three, ObjectKind::CountedLoop, {"i"});
    counted->object->rotated = true;
    set_lines(counted->object->counted()->text2, {"für i", "bis 9"});
    // rotated2 turns text2 and rotated turns the main text; the two are separate, so both must be
    // set here.
    counted->object->counted()->rotated2 = true;
    after(counted->first_column, ObjectKind::Statement, {"Rumpf"});
    TreeNode* pre = after(counted, ObjectKind::PreTestLoop, {"x < 9"});
    pre->object->rotated = true;
  }

  // Compares what is on the screen now, so render() has to come first. EXPECT rather than ASSERT
  // lets a test with two pictures go on to the second after the first differs.
  void expect(const std::string& name) { EXPECT_TRUE(matches_golden(graphics.screen, kGoldenDir, name)); }
};

TEST_F(GoldenDrawing, AllKindsScreenTextThickFrames) {
  start_screen(300, 470);
  build_all_kinds();
  ASSERT_EQ(render(tree.root), kOk);
  expect("kinds_screen_thick");
}

TEST_F(GoldenDrawing, AllKindsPrintImageThickFrames) {
  start_screen(250, 440);
  // The flag is negative: false switches the print image on.
  settings.print_image_off = false;
  build_all_kinds();
  ASSERT_EQ(render(tree.root), kOk);
  expect("kinds_print_image_thick");
}

TEST_F(GoldenDrawing, AllKindsThinFramesCentredTexts) {
  start_screen(300, 470);
  settings.DOFF = false;
  settings.THCENTER = true;
  settings.TVCENTER = true;
  build_all_kinds();
  ASSERT_EQ(render(tree.root), kOk);
  expect("kinds_screen_thin_centred");
}

TEST_F(GoldenDrawing, AllKindsPrintImageThinFramesCentredTexts) {
  start_screen(250, 440);
  settings.print_image_off = false;
  settings.DOFF = false;
  // Unlike the screen test with thin frames, TVCENTER keeps the fixture's value here.
  settings.THCENTER = true;
  build_all_kinds();
  ASSERT_EQ(render(tree.root), kOk);
  expect("kinds_print_image_thin_centred");
}

TEST_F(GoldenDrawing, CornerTextsWideMargins) {
  start_screen(340, 470);
  settings.THCENTER = false;
  settings.TVCENTER = false;
  settings.OBJ_OUT = false;
  build_all_kinds();
  ASSERT_EQ(render(tree.root), kOk);
  expect("kinds_screen_corner_texts");
}

TEST_F(GoldenDrawing, TurnedTextsScreenAndPrintImage) {
  start_screen(150, 340);
  build_turned();
  ASSERT_EQ(render(tree.root), kOk);
  expect("turned_screen");
  // The same tree and screen are used again without another start_screen(), so the second picture
  // records a render that follows an earlier one.
  settings.print_image_off = false;
  ASSERT_EQ(render(tree.root), kOk);
  expect("turned_print_image");
}

TEST_F(GoldenDrawing, ScrolledAndClippedView) {
  // The same symbols get 300 by 470 elsewhere, so at this size the drawing runs past the edges and
  // has to be clipped.
  start_screen(150, 110);
  build_all_kinds();
  ASSERT_EQ(render(tree.root, 37, 53), kOk);
  expect("kinds_scrolled_screen");
  settings.print_image_off = false;
  ASSERT_EQ(render(tree.root, 37, 53), kOk);
  expect("kinds_scrolled_print_image");
}

}  // namespace
}  // namespace tavo::test
