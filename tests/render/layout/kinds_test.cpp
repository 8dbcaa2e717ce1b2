// Minimum sizes (pass 1) of every kind with its default texts and children,
// in the screen metric with the print image off and in the print metric of
// the test font; with the print image on both metrics are the print one.
#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

struct KindCase {
  ObjectKind kind;
  BoxSize expected;  // W_s, H_s, W_p, H_p
};

// Worked out from the texts: "*" is 8 x 8 on screen and 6 x 27 in print.
const KindCase kKinds[] = {
    {ObjectKind::Undefined, {14, 14, 12, 33}},
    {ObjectKind::Statement, {14, 14, 12, 33}},
    // max(tw + 38, nw + 3 + m) x (nl + th + 28); name "#" at 1.5: 9 x 40 in print
    {ObjectKind::ProcedureCall, {46, 46, 44, 95}},
    // (max(tw, nw) + 35) x (nl + th + 9)
    {ObjectKind::Exit, {43, 27, 44, 76}},
    // body (Undefined) + 16 wide, body + th + 6 high
    {ObjectKind::PreTestLoop, {30, 28, 28, 66}},
    {ObjectKind::PostTestLoop, {30, 28, 28, 66}},
    {ObjectKind::CountedLoop, {30, 42, 28, 99}},
    // branches "+"/"-" over an Undefined: 64 (138) wide columns sharing a line,
    // header max(tw div 4 + th + 6, labels + 6) = 16 (34)
    {ObjectKind::SimpleAlternative, {127, 30, 275, 67}},
    // three "?" columns, slope (40 - 8) / 8 = 4, each label widens by 31
    // (111), then 13 (11) twice
    {ObjectKind::MultipleAlternative, {97, 38, 167, 75}},
    {ObjectKind::Parallel, {40, 46, 34, 65}},
    // name "OHNE_NAME" at 2.0: 72 on screen, 194 x 53 in print; + 3 + m, + th + 25
    {ObjectKind::Root, {78, 57, 200, 138}},
};

TEST_F(LayoutTest, EveryKindInBothMetrics) {
  for (const KindCase& c : kKinds) {
    TreeNode* node = make(c.kind);
    EXPECT_EQ(size_only(node), kOk) << kind_display_name(static_cast<int>(c.kind));
    const BoxSize got = overall(node);
    EXPECT_EQ(got.w_s, c.expected.w_s) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.h_s, c.expected.h_s) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.w_p, c.expected.w_p) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.h_p, c.expected.h_p) << kind_display_name(static_cast<int>(c.kind));
  }
}

TEST_F(LayoutTest, WithThePrintImageOnTheScreenMetricIsThePrintMetric) {
  print_image(true);
  for (const KindCase& c : kKinds) {
    TreeNode* node = make(c.kind);
    EXPECT_EQ(size_only(node), kOk);
    const BoxSize got = overall(node);
    EXPECT_EQ(got.w_s, c.expected.w_p) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.h_s, c.expected.h_p) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.w_p, c.expected.w_p) << kind_display_name(static_cast<int>(c.kind));
    EXPECT_EQ(got.h_p, c.expected.h_p) << kind_display_name(static_cast<int>(c.kind));
  }
}

TEST_F(LayoutTest, TheTextMarginFollowsObjOut) {
  struct Case {
    bool obj_out;
    BoxSize expected;
  };
  // name "ABCDEFGHIJ": 80 on screen, 109 font units = 164 pixels at 1.5
  for (const Case& c : {Case{true, {86, 46, 170, 95}}, Case{false, {99, 46, 183, 95}}}) {
    settings.OBJ_OUT = c.obj_out;
    TreeNode* call = make(ObjectKind::ProcedureCall);
    call->object->call()->name.assign("ABCDEFGHIJ");
    EXPECT_EQ(size_only(call), kOk);
    EXPECT_EQ(overall(call).w_s, c.expected.w_s) << c.obj_out;
    EXPECT_EQ(overall(call).w_p, c.expected.w_p) << c.obj_out;
    EXPECT_EQ(overall(call).h_p, c.expected.h_p) << c.obj_out;
  }
}

TEST_F(LayoutTest, OneStatementStructogram) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* statement = inside(root, ObjectKind::Statement);
  EXPECT_EQ(layout(root), kOk);
  // the one-character statement: 8 + 6 square before widening
  EXPECT_EQ(statement->object->box.w_s, 8);
  EXPECT_EQ(statement->object->box.h_s, 8);
  EXPECT_EQ(overall(statement).h_s, 14);
  const BoxSize r = overall(root);
  EXPECT_EQ(r.w_s, 78);
  EXPECT_EQ(r.h_s, 57);
  EXPECT_EQ(r.w_p, 200);
  EXPECT_EQ(r.h_p, 138);
  // the statement takes the root's width less 2 x 16 in both metrics
  EXPECT_EQ(overall(statement).w_s, 46);
  EXPECT_EQ(overall(statement).w_p, 168);
  EXPECT_EQ(overall(statement).h_p, 33);
  const LayoutArea& body = root->object->root()->body;
  EXPECT_EQ(body.x, 16);
  EXPECT_EQ(body.y, 10 + 8 + 9);  // name line + text + 9
  EXPECT_EQ(body.w_s, 46);
  EXPECT_EQ(body.h_s, 14);
  EXPECT_EQ(body.w_p, 168);
  EXPECT_EQ(body.h_p, 33);
}

TEST_F(LayoutTest, LayoutWithoutRemeasureKeepsTheTextBoxes) {
  TreeNode* root = make(ObjectKind::Root);
  TreeNode* statement = inside(root, ObjectKind::Statement);
  ASSERT_EQ(layout(root), kOk);
  set_text(statement, "ABCDEFGH");
  EXPECT_EQ(layout(root, false), kOk);
  EXPECT_EQ(statement->object->box.w_s, 8);
  EXPECT_EQ(overall(root).w_s, 78);
  EXPECT_EQ(layout(root, true), kOk);
  EXPECT_EQ(statement->object->box.w_s, 64);
  EXPECT_EQ(overall(root).w_s, 64 + 6 + 32);
}

TEST_F(LayoutTest, TheTextSizeIsLeftAtFactorOne) {
  print_image(true);
  TreeNode* root = make(ObjectKind::Root);
  inside(root, ObjectKind::ProcedureCall);
  EXPECT_EQ(layout(root), kOk);
  EXPECT_EQ(size.line_height, 27);
  EXPECT_DOUBLE_EQ(size.current_scale, 1.0);
}

}  // namespace
}  // namespace tavo
