#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "ui/events/waits.h"
#include "ui_fixture.h"
#include "support/scratch_file.h"

// The classification driven through the real waits by a scripted user.

namespace tavo {
namespace {

class WaitEventTest : public test::UiFixture {
 protected:
  void SetUp() override {
    start_screen();
    define_field(table, 1, 100, 100, 50, 50);
    define_field(table, 2, 200, 100, 50, 50);
    end_fields(table, 3);
  }
  FieldTable table;
};

struct Case {
  const char* script;
  int code;
  int kind;
};

TEST_F(WaitEventTest, ClassificationTable) {
  const Case cases[] = {
      {"click left 120 120", 1, kClickLeft},
      {"click right 220 120", 2, kClickRight},
      {"click middle 120 120", 1, kClickMiddle},
      {"hold left 120 120", 1, kHoldLeft},
      {"hold right 120 120", 1, kHoldRight},
      {"hold middle 120 120", 1, kHoldMiddle},
      {"dblclick left 120 120", 1, kDoubleClickLeft},
      {"dblclick right 220 120", 2, kDoubleClickRight},
      {"dblclick middle 120 120", 1, kDoubleClickMiddle},
      // Second press held past the hold limit: double press.
      {"move 120 120\npress left\nwait 1\nrelease left\nwait 1\npress left\nwait 5\nrelease left",
       1, kDoublePressLeft},
      {"move 220 120\npress right\nwait 1\nrelease right\nwait 1\npress right\nwait 5\nrelease right",
       2, kDoublePressRight},
      // Left, then right while left is down: the chord counts as middle.
      {"move 120 120\npress left\nwait 1\npress right\nwait 6\nrelease left\nrelease right", 1, kHoldMiddle},
      {"move 120 120\npress left\npress right\nwait 1\nrelease left\nrelease right\nwait 5", 1,
       kClickMiddle},
      // A hold that leaves the field keeps the field of the first press.
      {"drag left 120 120 400 400", 1, kHoldLeft},
      {"key Enter", -1, kKeyOrNothing},
      {"key A", -65, kKeyOrNothing},
      {"key F1", -1059, kKeyOrNothing},
  };
  for (const Case& c : cases) {
    script(std::string(c.script) + "\nwait 20");
    const FieldEvent e = wait_event(*ui, table, kNoTimeLimit);
    EXPECT_EQ(e.code, c.code) << c.script;
    EXPECT_EQ(e.kind, c.kind) << c.script;
    // Let the script's tail pass so the next case starts with all buttons up.
    pc.script = nullptr;
    pc.events.reset();
    pc.mouse.buttons = 0;
    pc.bios.key_count = 0;
  }
}

TEST_F(WaitEventTest, PressOutsideEveryFieldBeepsOnlyWithTheClickBeep) {
  const std::string log = test::scratch_file("ui_click_beep.log");
  std::remove(log.c_str());
  pc.speaker.log_path = log;
  script("click left 10 10\nwait 20");
  FieldEvent e = wait_event(*ui, table, kNoTimeLimit);
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.kind, kKeyOrNothing);
  settings.click_beep = false;
  script("click left 10 10\nwait 20");
  e = wait_event(*ui, table, kNoTimeLimit);
  EXPECT_EQ(e.code, 0);
  std::ifstream in(log);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "1000 100\n");
}

TEST_F(WaitEventTest, TimeLimitReturnsNothing) {
  script("wait 30\nclick left 120 120");
  const std::int32_t before = now_ticks(*ui);
  const FieldEvent e = wait_event(*ui, table, 10);
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.kind, kKeyOrNothing);
  EXPECT_GE(now_ticks(*ui) - before, 10);
}

}  // namespace
}  // namespace tavo
