#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "platform/cp437.h"
#include "ui/errors/fatal_error.h"
#include "ui_fixture.h"

namespace tavo {
namespace {

using namespace literals;

class FatalErrorTest : public test::UiFixture {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    set_error_message_dir(std::string(TAVO_BIN_DIR) + "/");
    start_screen();
  }
  void TearDown() override {
    test::UiFixture::TearDown();
    set_error_message_dir("");
  }
};

TEST_F(FatalErrorTest, PlaceFitsNineCharacters) {
  EXPECT_EQ(fatal_place_of(nullptr), "0000:0000");
  const std::string place = fatal_place_of(reinterpret_cast<const void*>(&fatal_place_of));
  EXPECT_EQ(place.size(), 9u);
  FatalState f;
  note_fatal_error(f, 203, nullptr);
  EXPECT_EQ(fatal_error_line(f), "Fehler 203: Zu wenig Arbeitsspeicher (Heap voll) bei 0000:0000");
}

TEST_F(FatalErrorTest, RunTimeErrorRescuesThenShowsCodeTextAndPlace) {
  // In the build tree, not below the temporary directory: the death test's
  // child runs the test again as a process of its own, so a name of this
  // process's own would not be the child's.
  const std::string shot = std::string(TAVO_BIN_DIR) + "/../ui_fatal_shot.png";
  std::remove(shot.c_str());
  EXPECT_EXIT(
      {
        script("shot " + shot + "\nkey Enter");
        install_fatal_error_handler(*ui, [] { std::fputs("rescue saved\n", stderr); });
        fatal_runtime_error(203);
      },
      ::testing::ExitedWithCode(203),
      "rescue saved\n.*Fehler 203: Zu wenig Arbeitsspeicher \\(Heap voll\\) bei [0-9A-F]{4}:[0-9A-F]{4}\n<<< TASTE >>>");
  // The graphics form: white on red at (0, 112), waiting for a key.
  Framebuffer taken;
  ASSERT_EQ(read_png(shot, taken), 0);
  EXPECT_EQ(taken.get(7, 112), 12);
  EXPECT_EQ(taken.get(7, 122), 12);
  std::remove(shot.c_str());
}

TEST_F(FatalErrorTest, CrashSignalShowsTheProtectionFault) {
  EXPECT_EXIT(
      {
        script("key Enter");
        install_fatal_error_handler(*ui, [] { std::fputs("rescue saved\n", stderr); });
        std::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "rescue saved\n.*Fehler 216: Speicherschutzverletzung bei ");
}

}  // namespace
}  // namespace tavo
