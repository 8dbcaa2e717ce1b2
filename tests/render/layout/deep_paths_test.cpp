// Near the top of the tree the passes work as the walk reaches each element;
// below kFastDepth the owners work over their columns. A mixed structure
// must come out the same at either depth.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/layout/layout_math.h"
#include "render/layout/tree_walk.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

// Hangs the same structure directly under a root and under a long chain of loops, lays out both
// and compares them element by element.
class DeepPaths : public LayoutTest {
 protected:
  // An alternative with a case and a parallel construct, labels that need
  // widening, a counted loop and columns of unequal heights.
  void build_mixed(TreeNode* place_holder_owner) {
    TreeNode* alternative = inside(place_holder_owner, ObjectKind::SimpleAlternative);
    set_text(alternative, "Bedingung ABC");
    TreeNode* multiple = inside(alternative, ObjectKind::MultipleAlternative, 0);
    TreeNode* parallel = inside(alternative, ObjectKind::Parallel, 1);
    // Goes below the parallel construct in the same branch, so that this column holds more than
    // one element.
    after(parallel, ObjectKind::Statement);
    // The first element of a case column is its label. Ten characters are too wide for the narrow
    // column, which forces the widening step.
    TreeNode* head = multiple->first_column;
    set_text(head, "LABEL LANG");
    TreeNode* counted = inside(multiple, ObjectKind::CountedLoop, 1);
    set_text(counted, "I := 1 BIS 10");
    TreeNode* s = inside(counted, ObjectKind::Statement);
    after(s, ObjectKind::ProcedureCall);
    inside(multiple, ObjectKind::Exit, 2);
    TreeNode* in_parallel = inside(parallel, ObjectKind::PreTestLoop, 0);
    inside(in_parallel, ObjectKind::Statement);
    set_text(parallel->first_column->next_column, "AB");
    // The second line makes this column's text taller than its neighbour's. A failed assertion
    // here leaves build_mixed but not the calling test.
    ASSERT_TRUE(append_line(parallel->first_column->next_column->object->text, "EFGHIJK"));
  }

  // Walks both trees in step, by columns and then down the elements of a column, and calls itself
  // for each pair. The path tells where a difference lies: "screen/1.0/0.2" is column 1, element
  // 0, and inside it column 0, element 2. Kinds are asserted first, as comparing sizes and areas
  // of different kinds would tell nothing.
  static void expect_same(const TreeNode* a, const TreeNode* b, const std::string& path) {
    ASSERT_EQ(a->kind(), b->kind()) << path;
    const BoxSize oa = overall(a);
    const BoxSize ob = overall(b);
    EXPECT_EQ(oa.w_s, ob.w_s) << path;
    EXPECT_EQ(oa.h_s, ob.h_s) << path;
    EXPECT_EQ(oa.w_p, ob.w_p) << path;
    EXPECT_EQ(oa.h_p, ob.h_p) << path;
    int i = 0;
    const TreeNode* ca = a->first_column;
    const TreeNode* cb = b->first_column;
    for (; ca != nullptr && cb != nullptr; ca = ca->next_column, cb = cb->next_column, ++i) {
      const LayoutArea* aa = layout::area_of(*a->object, i);
      const LayoutArea* ab = layout::area_of(*b->object, i);
      // Both may be null where an element has no area for that column, but one alone is a
      // difference.
      ASSERT_EQ(aa == nullptr, ab == nullptr);
      if (aa != nullptr) {
        const std::string where = path + " area " + std::to_string(i);
        EXPECT_EQ(aa->w_s, ab->w_s) << where;
        EXPECT_EQ(aa->h_s, ab->h_s) << where;
        EXPECT_EQ(aa->x, ab->x) << where;
        EXPECT_EQ(aa->y, ab->y) << where;
        EXPECT_EQ(aa->w_p, ab->w_p) << where;
        EXPECT_EQ(aa->h_p, ab->h_p) << where;
      }
      int k = 0;
      const TreeNode* ea = ca;
      const TreeNode* eb = cb;
      for (; ea != nullptr && eb != nullptr; ea = ea->next, eb = eb->next, ++k) {
        expect_same(ea, eb, path + "/" + std::to_string(i) + "." + std::to_string(k));
      }
      EXPECT_EQ(ea == nullptr, eb == nullptr) << path;
    }
    // The loop ends with the shorter list, so a missing column shows up here.
    EXPECT_EQ(ca == nullptr, cb == nullptr) << path;
  }
};

TEST_F(DeepPaths, BelowTheFastDepthTheResultsAreTheSame) {
  for (bool print : {false, true}) {
    print_image(print);
    TreeNode* shallow = make(ObjectKind::Root);
    build_mixed(shallow);
    TreeNode* deep = make(ObjectKind::Root);
    TreeNode* loop = inside(deep, ObjectKind::PostTestLoop);
    // With the loop made above this gives kFastDepth + 10 nested loops, which puts the whole mixed
    // structure below the limit.
    for (int i = 1; i < layout::kFastDepth + 10; ++i) loop = inside(loop, ObjectKind::PostTestLoop);
    build_mixed(loop);
    ASSERT_EQ(layout(shallow), kOk);
    ASSERT_EQ(layout(deep), kOk);
    // Compares from the mixed structure downwards, since what encloses it differs. Area positions
    // count from the owning element's corner, so the depth does not shift them.
    expect_same(shallow->first_column, loop->first_column, print ? "print image" : "screen");
  }
}

}  // namespace
}  // namespace tavo
