/*
 * Checks when fit mode BLATT stretches a root to the printable page and which dimension it
 * stretches. The fixture meets all the conditions with a one-statement structogram; the tests then
 * turn the root or take one condition away.
 */
#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace tavo {
namespace {

using test::LayoutTest;
using test::overall;

class PageWidening : public LayoutTest {
 protected:
  PageWidening() {
    print_image(true);
    printer.fit_mode = FitMode::BLATT;
    // 8 inches at 300 dpi less 2 x 20 mm: 2400 - nearest(472.44) = 1928 dots
    page = PageGeometry{true, 2400, 300.0};
    // At this scale the natural root, 200 wide, covers 800 of the 1928 dots, so there is room to
    // widen.
    printer.print_scale_setting = 4.0;
    root = make(ObjectKind::Root);
    statement = inside(root, ObjectKind::Statement);
  }
  TreeNode* root;
  TreeNode* statement;
};

TEST_F(PageWidening, BlattWidensTheRootToThePage) {
  EXPECT_EQ(layout(root), kOk);
  EXPECT_EQ(overall(root).w_s, 1928 / 4);
  EXPECT_EQ(overall(root).w_p, 1928 / 4);
  EXPECT_EQ(overall(statement).w_s, 1928 / 4 - 32);
  EXPECT_EQ(overall(root).h_s, 138);
}

TEST_F(PageWidening, ATurnedRootIsFittedInItsHeight) {
  root->object->root()->turned = true;
  EXPECT_EQ(layout(root), kOk);
  EXPECT_EQ(overall(root).w_s, 200);
  EXPECT_EQ(overall(root).h_s, 482);
  EXPECT_EQ(overall(root).h_p, 482);
  // The natural body is 138 - 105 = 33 high; here it gets 482 - 105 = 377.
  EXPECT_EQ(overall(statement).h_s, 482 - (53 + 25 + 27));  // the body is stretched
}

TEST_F(PageWidening, NothingIsWidenedWithoutItsConditions) {
  struct Case {
    const char* what;
    bool print_image_on;
    FitMode mode;
    bool printer_present;
    double scale;
  };
  // Each row differs from the fixture's setup in one value.
  const Case cases[] = {
      {"print image off", false, FitMode::BLATT, true, 4.0},
      {"another fit mode", true, FitMode::AUTO, true, 4.0},
      {"no printer definition", true, FitMode::BLATT, false, 4.0},
      {"no scale", true, FitMode::BLATT, true, 0.0},
      {"already as wide as the page", true, FitMode::BLATT, true, 9.64},  // nearest(200 x 9.64) = 1928
  };
  // Root and settings carry over between rounds, so every round sets all four values again.
  for (const Case& c : cases) {
    print_image(c.print_image_on);
    printer.fit_mode = c.mode;
    page.present = c.printer_present;
    printer.print_scale_setting = c.scale;
    EXPECT_EQ(layout(root), kOk);
    EXPECT_EQ(overall(root).w_p, 200) << c.what;
  }
}

}  // namespace
}  // namespace tavo
