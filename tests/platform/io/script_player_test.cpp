/*
 * Drives the script player through the emulated mouse, keyboard and speaker calls and checks what
 * a program would see, tick by tick. The player sits in the PC as its event source, so a script
 * moves on as the test calls into the PC with reads such as mouse_driver_state or bios_read_key.
 * Waits advance a virtual clock instead of taking real time, which makes the expected tick numbers
 * exact. The end callback bumps a counter, and the reading loops stop on it. Parser errors,
 * screenshots and the sound log have tests of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "io_fixture.h"
#include "platform/graphics/png_image.h"
#include "platform/script/script_player.h"
#include "support/scratch_file.h"

namespace tavo {
namespace {

// A scripted PC: virtual clock, the player as event source; the end of the
// script is noted instead of ending the process.
struct ScriptedPc : testing::ScreenPc {
  // Not owned: pc.events holds the player, so the pointer is good only while that source stays in
  // place.
  ScriptPlayer* player = nullptr;
  int ends = 0;
  std::string error;

  // The raw pointer is taken before the player is moved into pc.events. The callbacks capture
  // this, so a ScriptedPc must stay where it was constructed. A parse error fails the test without
  // stopping it.
  explicit ScriptedPc(const std::string& text) {
    Script script;
    std::string message;
    EXPECT_TRUE(parse_script(text, script, message)) << message;
    auto p = std::make_unique<ScriptPlayer>(std::move(script));
    player = p.get();
    player->on_end = [this] { ++ends; };
    player->on_error = [this](const std::string& m) { error = m; };
    pc.events = std::move(p);
    // With a real clock the tick numbers expected below would depend on the speed of the machine.
    pc.clock.is_virtual = true;
    int buttons = 0;
    mouse_driver_reset(pc, buttons);
  }
  std::uint32_t ticks() { return ticks_for_ms(clock_ms(pc.clock)); }
};

struct Read {
  std::uint32_t tick;
  unsigned buttons;
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Read& r) { return os << "{" << r.tick << "," << r.buttons << "}"; }

// The mouse reads of a program until the script has run out.
std::vector<Read> mouse_reads(ScriptedPc& s) {
  std::vector<Read> out;
  while (s.ends == 0) {
    const MouseStatus st = mouse_driver_state(s.pc);
    // The read that meets the end still returns a status; the second look at ends keeps it out of
    // the list.
    if (s.ends == 0) out.push_back({s.ticks(), st.buttons});
  }
  return out;
}

TEST(ScriptTimeline, ClickDblclickHoldAndWaitInTicks) {
  struct Case {
    const char* script;
    std::vector<Read> reads;
  };
  // A click is pressed at tick 0 and released at tick 1, then the script waits the default
  // double-click limit of 3 ticks plus one: 1 + 3 + 1 = 5. A hold lasts the hold limit plus one, 0
  // + 3 + 1 = 4. A drag moves, presses, holds until tick 4, moves and releases. Buttons are a bit
  // mask with left 1, right 2 and middle 4.
  const Case cases[] = {
      {"click left", {{0, 1}, {1, 0}, {5, 0}}},
      {"dblclick right", {{0, 2}, {1, 0}, {2, 2}, {3, 0}, {7, 0}}},
      {"hold middle", {{0, 4}, {4, 4}}},
      {"wait 10\nwait 0", {{10, 0}, {10, 0}}},
      {"press left\nrelease left", {{0, 1}, {0, 0}}},
      {"drag left 1 2 3 4", {{0, 0}, {0, 1}, {4, 1}, {4, 1}, {4, 0}}},
      {"# comment\n\n   \nclick left 5 6", {{0, 0}, {0, 1}, {1, 0}, {5, 0}}},
  };
  for (const Case& c : cases) {
    ScriptedPc s(c.script);
    EXPECT_EQ(mouse_reads(s), c.reads) << c.script;
  }
}

TEST(ScriptTimeline, LimitsComeFromTheSettings) {
  ScriptedPc s("click left\nhold left");
  s.player->set_double_click_ticks(6);
  s.player->set_hold_ticks(1);
  // The pause after the click now ends at 1 + 6 + 1 = 8 and the hold at 8 + 1 + 1 = 10.
  EXPECT_EQ(mouse_reads(s), (std::vector<Read>{{0, 1}, {1, 0}, {8, 0}, {8, 1}, {10, 1}}));
}

TEST(ScriptTimeline, StepsCountFromWhenTheProgramTookThePreviousOne) {
  ScriptedPc s("click left");
  delay_ms(s.pc, 1000);  // 18 ticks pass before the program reads
  // The late press lands at tick 18 and the later steps keep their distance from it: the release
  // at 19, the end of the pause at 19 + 3 + 1 = 23.
  EXPECT_EQ(mouse_reads(s), (std::vector<Read>{{18, 1}, {19, 0}, {23, 0}}));
}

TEST(ScriptTimeline, MovesPlaceThePointer) {
  ScriptedPc s("move 100 200\nclick left 7 8");
  MouseStatus st = mouse_driver_state(s.pc);
  EXPECT_EQ(st.x, 100);
  EXPECT_EQ(st.y, 200);
  // A click with a position takes two reads: the first only moves the pointer, the second presses.
  st = mouse_driver_state(s.pc);
  EXPECT_EQ(st.x, 7);
  EXPECT_EQ(st.y, 8);
  EXPECT_EQ(st.buttons, 0u);
  EXPECT_EQ(mouse_driver_state(s.pc).buttons, 1u);
}

// The event classification of the editor, reduced to the timing: what a
// script's click, dblclick and hold come out as with the default limits.
std::string classify(ScriptedPc& s, int hold_ticks = 3, int double_click_ticks = 3) {
  // Waits for a press, then tells the event from how long the button stays down and whether it
  // comes down again. With limits of 3, a hold is still down at tick 4, past 0 + 3. A click is up
  // at tick 1 and its pause ends at tick 5, past 1 + 3, so no second press is seen.
  MouseStatus st;
  do st = mouse_driver_state(s.pc);
  while (st.buttons == 0 && s.ends == 0);
  if (s.ends) return "end";
  const unsigned b = st.buttons;
  auto start = static_cast<std::int32_t>(bios_ticks(s.pc));
  const auto now = [&] { return static_cast<std::int32_t>(bios_ticks(s.pc)); };
  const auto down = [&] { return (mouse_driver_state(s.pc).buttons & b) == b; };
  bool is_down = true;
  // The time is tested before the button: once the limit has passed, no further read is made and
  // is_down keeps its last answer. One read too many would take a step that belongs to the next
  // event.
  while (start + hold_ticks >= now() && (is_down = down())) {
  }
  if (is_down) return "hold";
  start = now();
  bool again = false;
  while (start + double_click_ticks >= now() && !(again = down())) {
  }
  if (!again) return "click";
  start = now();
  while (start + hold_ticks >= now() && (is_down = down())) {
  }
  return is_down ? "double press" : "double click";
}

TEST(ScriptClassification, CommandsComeOutAsTheirEvents) {
  // The release after the hold has no event of its own: the next classify skips it, as it skips
  // the pause after a click, because no button is down.
  ScriptedPc s("click left 10 10\ndblclick left\nhold right\nrelease right\nclick middle\ndblclick left\n");
  EXPECT_EQ(classify(s), "click");
  EXPECT_EQ(classify(s), "double click");
  EXPECT_EQ(classify(s), "hold");
  EXPECT_EQ(classify(s), "click");
  EXPECT_EQ(classify(s), "double click");
  EXPECT_EQ(classify(s), "end");
}

TEST(ScriptClassification, LimitsOfSevenTicksStillClassify) {
  ScriptedPc s("click left\ndblclick left\nhold left");
  // The player's pauses grow with the limits: at 7 it waits 8 ticks, just longer than the
  // classifier does.
  s.player->set_double_click_ticks(7);
  s.player->set_hold_ticks(7);
  EXPECT_EQ(classify(s, 7, 7), "click");
  EXPECT_EQ(classify(s, 7, 7), "double click");
  EXPECT_EQ(classify(s, 7, 7), "hold");
}

TEST(ScriptKeys, KeysWithPrefixesAndTypedText) {
  ScriptedPc s("key Alt+X\nkey Enter\ntype Grüße ä\nkey Shift+F1\nshift on\nkey a\nshift off\n");
  ASSERT_TRUE(bios_key_available(s.pc));
  // The flags show Alt while the key is still waiting, before it is read.
  EXPECT_EQ(bios_shift_flags(s.pc), kAltFlag);
  EXPECT_EQ(bios_read_key(s.pc), (BiosKey{0, 45}));
  EXPECT_EQ(bios_read_key(s.pc), (BiosKey{13, 0x1C}));
  EXPECT_EQ(bios_shift_flags(s.pc), 0);
  std::string typed;
  // Seven characters, though ten bytes of UTF-8 in the script: each arrives as one code page byte.
  for (int i = 0; i < 7; ++i) typed += static_cast<char>(bios_read_key(s.pc).ch);
  // The literal is split because the e is a hex digit and would be taken into the \xE1 escape.
  EXPECT_EQ(typed, "Gr\x81\xE1" "e \x84");
  EXPECT_EQ(bios_read_key(s.pc), (BiosKey{0, 84}));
  EXPECT_EQ(bios_shift_flags(s.pc), kLeftShiftFlag);
  mouse_driver_state(s.pc);  // shift on
  EXPECT_EQ(bios_shift_flags(s.pc), kLeftShiftFlag);
  // The shift command sets the flag but leaves the key's code alone, so this is 'a' and not 'A'.
  EXPECT_EQ(bios_read_key(s.pc), (BiosKey{'a', 0x1E}));
  EXPECT_EQ(bios_shift_flags(s.pc), kLeftShiftFlag);
  mouse_driver_state(s.pc);
  EXPECT_EQ(bios_shift_flags(s.pc), 0);
  EXPECT_EQ(s.ends, 0);
  // The end is noted by a read that finds no command left, not by the one that took the last
  // command.
  mouse_driver_state(s.pc);
  EXPECT_EQ(s.ends, 1);
}

TEST(ScriptKeys, OneKeyTakesEffectPerRead) {
  ScriptedPc s("type ab");
  // A mouse read feeds the keyboard too: it puts one key into the BIOS buffer, so two characters
  // need two reads.
  mouse_driver_state(s.pc);
  EXPECT_EQ(s.pc.bios.key_count, 1);
  mouse_driver_state(s.pc);
  EXPECT_EQ(s.pc.bios.key_count, 2);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Lines are counted from 1. An X without a Y is refused, and the last text is the euro sign in
  // UTF-8.
  const Case cases[] = {
      {"move 1 2\njump 3", "line 2: unknown command \"jump\""},
      {"key Foo", "line 1: unknown key \"Foo\""},
      {"click left 3", "line 1: \"click\" expects a button and optionally X Y"},
      {"press thumb", "line 1: \"press\" expects left, right or middle"},
      {"wait -1", "line 1: \"wait\" expects a number of ticks"},
      {"move 1 x", "line 1: \"move\" expects X Y"},
      {"shift maybe", "line 1: \"shift\" expects on or off"},
      {"shot", "line 1: \"shot\" expects a file name"},
      {"type \xE2\x82\xAC", "line 1: text holds a character outside code page 437"},
  };
  for (const Case& c : cases) {
    Script script;
    std::string error;
    EXPECT_FALSE(parse_script(c.text, script, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  Script script;
  std::string error;
  EXPECT_FALSE(load_script("/nonexistent/x.script", script, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(ScriptParse, TypeKeepsEverythingAfterOneBlank) {
  Script script;
  std::string error;
  ASSERT_TRUE(parse_script("type   two  blanks \r\n", script, error));
  // The first of the three blanks ends the command word; the other two and the trailing one stay,
  // while the CR goes.
  EXPECT_EQ(script.commands[0].text, "  two  blanks ");
}

TEST(ScriptShot, TheShotHoldsTheCursorAndIsTheSameEveryRun) {
  const std::filesystem::path dir = std::filesystem::path(test::scratch_file("io_shot"));
  std::filesystem::create_directories(dir);
  std::vector<std::string> bytes;
  // The two files are compared byte for byte, so the PNG may hold nothing that changes between
  // runs, such as a time.
  for (int run = 0; run < 2; ++run) {
    const std::string file = (dir / ("shot" + std::to_string(run) + ".png")).string();
    ScriptedPc s("move 50 60\nshot " + file + "\nwait 1");
    // A background of 1 makes the pointer stand out: (51,63) and (50,60) lie on it, (70,60) lies
    // beside it.
    s.fill(1);
    mouse_driver_show(s.pc);
    mouse_driver_state(s.pc);  // the move
    mouse_driver_state(s.pc);  // the shot, then the wait
    ASSERT_TRUE(s.error.empty()) << s.error;
    Framebuffer shot;
    ASSERT_EQ(read_png(file, shot), kOk);
    EXPECT_EQ(shot.get(51, 63), 15);
    EXPECT_EQ(shot.get(50, 60), 0);
    EXPECT_EQ(shot.get(70, 60), 1);
    std::ifstream in(file, std::ios::binary);
    bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(bytes[0], bytes[1]);
  ScriptedPc bad("shot /nonexistent/dir/x.png");
  mouse_driver_state(bad.pc);
  EXPECT_NE(bad.error.find("cannot write /nonexistent/dir/x.png"), std::string::npos);
}

TEST(ScriptSpeaker, TonesAdvanceTheClockAndAreLogged) {
  const std::filesystem::path log = std::filesystem::path(test::scratch_file("io_sound.log"));
  std::filesystem::remove(log);
  ScriptedPc s("wait 1");
  s.pc.speaker.log_path = log.string();
  speaker_sound(s.pc, 1000, 100);
  delay_ms(s.pc, 50);
  speaker_sound(s.pc, 1000, 100);
  for (int hz : {98, 392, 1568}) {
    speaker_tone(s.pc, hz);
    delay_ms(s.pc, 60);
    speaker_silence(s.pc);
  }
  speaker_tone(s.pc, 440);
  speaker_tone(s.pc, 0);  // a tone that was never delayed lasts 0 ms here
  // 100 + 50 + 100 + 3 * 60 = 430.
  EXPECT_EQ(clock_ms(s.pc.clock), 430);
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The plain delay of 50 ms leaves no line. A tone that was switched on is logged with the time
  // until it was silenced or replaced.
  EXPECT_EQ(text, "1000 100\n1000 100\n98 60\n392 60\n1568 60\n440 0\n");
}

}  // namespace
}  // namespace tavo
