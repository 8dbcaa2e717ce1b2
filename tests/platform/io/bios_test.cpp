/*
 * Checks the BIOS side of the emulated PC: key names turn into character and scan code pairs,
 * pairs wait in a fifteen-key buffer, and the video mode, equipment word and tick count are
 * answered on request. Name parsing and tick arithmetic are plain functions. The other tests go
 * through a ScreenPc, whose graphics object the Pc refers to, so changing that screen changes what
 * the BIOS reports.
 */
#include <gtest/gtest.h>

#include "io_fixture.h"
#include "platform/cp437.h"

namespace tavo {
namespace {

using namespace tavo::literals;

// A ch of 0 marks a key without a character, such as F1 or an Alt combination; scan alone then
// identifies it.
struct KeyCase {
  const char* name;
  int ch;
  int scan;
};

TEST(BiosKeys, ScriptNamesGiveTheBiosCodes) {
  const KeyCase cases[] = {
      {"a", 'a', 0x1E},       {"A", 'A', 0x1E},        {"Shift+a", 'A', 0x1E},  {"1", '1', 0x02},
      {"Enter", 13, 0x1C},    {"Esc", 27, 0x01},       {"Tab", 9, 0x0F},        {"Backspace", 8, 0x0E},
      {"Space", 32, 0x39},    {"F1", 0, 59},           {"F10", 0, 68},          {"F11", 0, 133},
      {"F12", 0, 134},        {"Shift+F1", 0, 84},     {"Ctrl+F1", 0, 94},      {"Alt+F1", 0, 104},
      {"Alt+F4", 0, 107},     {"Shift+F12", 0, 136},   {"Alt+E", 0, 18},        {"Alt+X", 0, 45},
      {"alt+x", 0, 45},       {"Alt+1", 0, 0x78},      {"Alt+0", 0, 0x81},      {"Ctrl+A", 1, 0x1E},
      {"Ctrl+Y", 25, 0x15},   {"Ctrl+Shift+K", 11, 0x25}, {"Ctrl+Enter", 10, 0x1C}, {"Shift+Tab", 0, 0x0F},
      {"Up", 0, 72},          {"Down", 0, 80},         {"Left", 0, 75},         {"Right", 0, 77},
      {"Home", 0, 71},        {"End", 0, 79},          {"PgUp", 0, 73},         {"PgDn", 0, 81},
      {"Ins", 0, 82},         {"Del", 0, 83},          {"Ctrl+Left", 0, 115},   {"Ctrl+Right", 0, 116},
      {"Ctrl+End", 0, 117},   {"Ctrl+PgDn", 0, 118},   {"Ctrl+Home", 0, 119},   {"Ctrl+PgUp", 0, 132},
      {"Alt+Up", 0, 0x98},    {"Shift+Up", 0, 72},     {"+", '+', 0x0D},        {"\xC3\xA4", 0x84, 0x28},
  };
  // Ctrl with a letter gives its place in the alphabet, so Ctrl+Y is 25, and an added Shift
  // changes nothing. Names arrive as UTF-8 but ch is a CP437 code: the two bytes of ä become 0x84.
  for (const KeyCase& c : cases) {
    unsigned modifiers = 0;
    const auto key = parse_key_name(c.name, modifiers);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->ch, c.ch) << c.name;
    EXPECT_EQ(key->scan, c.scan) << c.name;
  }
}

TEST(BiosKeys, NamesTheBiosHasNoCodeForAreRefused) {
  // Refusal covers unknown names, an empty one, a modifier with no key after it, two letters at
  // once, and a character that CP437 lacks.
  for (const char* name : {"Foo", "Ctrl+1", "", "Alt+", "ab", "F13", "Ctrl+\xE2\x82\xAC"}) {
    unsigned modifiers = 0;
    EXPECT_FALSE(parse_key_name(name, modifiers).has_value()) << name;
  }
}

TEST(BiosKeys, TypedCharactersCarryTheirKeysScanCode) {
  EXPECT_EQ(bios_scan_of_char('e'), 0x12);
  EXPECT_EQ(bios_scan_of_char('?'), 0x35);
  // The cast keeps codes above 127 positive where plain char is signed. A character that no key
  // types, like 0xB0, has scan code 0.
  EXPECT_EQ(bios_scan_of_char(static_cast<unsigned char>("ö"_cp437[0])), 0x27);
  EXPECT_EQ(bios_scan_of_char(static_cast<unsigned char>("ß"_cp437[0])), 0x0C);
  EXPECT_EQ(bios_scan_of_char(0xB0), 0);
}

TEST(BiosKeyboard, TheBufferHoldsFifteenKeysInOrder) {
  testing::ScreenPc s;
  // The sixteenth push has to fail without disturbing the queue, so the reads below still return
  // 'a' to 'o' in order.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bios_push_key(s.pc.bios, BiosKey{static_cast<std::uint8_t>('a' + i), 0}), i < 15);
  for (int i = 0; i < 15; ++i) {
    ASSERT_TRUE(bios_key_available(s.pc));
    EXPECT_EQ(bios_read_key(s.pc).ch, 'a' + i);
  }
  EXPECT_FALSE(bios_key_available(s.pc));
  EXPECT_TRUE(bios_push_key(s.pc.bios, BiosKey{0, 45}));
  EXPECT_EQ(bios_read_key(s.pc), (BiosKey{0, 45}));
}

TEST(BiosData, VideoModeByteFollowsTheScreenUntilWritten) {
  testing::ScreenPc s;
  s.graphics.active = false;
  EXPECT_EQ(bios_video_mode(s.pc), 3);
  s.pc.bios.equipment = 0x30;
  EXPECT_EQ(bios_video_mode(s.pc), 7);
  s.graphics.active = true;
  EXPECT_EQ(bios_video_mode(s.pc), 0x12);
  // The written value overrides the one derived from the screen, until the resize below makes the
  // size count again.
  bios_write_video_mode(s.pc, 6);
  EXPECT_EQ(bios_video_mode(s.pc), 6);
  s.graphics.screen.resize(640, 350, 15);  // a new mode sets the byte again
  EXPECT_EQ(bios_video_mode(s.pc), 0x10);
  s.graphics.screen.resize(800, 600, 15);
  EXPECT_EQ(bios_video_mode(s.pc), 0x6A);
}

TEST(BiosData, EquipmentWordComesFromTheKnob) {
  testing::ScreenPc s;
  // Bits 4 and 5 of the equipment word hold the initial video mode: 0x20 is 80x25 colour, 0x30
  // monochrome.
  EXPECT_EQ(bios_equipment_word(s.pc) & 0x30, 0x20);  // 80x25 colour
  PcOptions options;
  options.video = "headless";
  options.equipment = "0x30";
  std::string message;
  ASSERT_EQ(start_pc(s.pc, options, message), 0);
  EXPECT_EQ(bios_equipment_word(s.pc), 0x30);
}

TEST(BiosClock, TicksAre18Point2ASecond) {
  EXPECT_EQ(ticks_for_ms(0), 0u);
  EXPECT_EQ(ticks_for_ms(54), 0u);
  EXPECT_EQ(ticks_for_ms(55), 1u);
  EXPECT_EQ(ticks_for_ms(1000), 18u);
  EXPECT_EQ(ticks_for_ms(10000), 182u);
  // first_ms_of_tick must be the exact inverse: tick 1 begins at 55 ms, and 54 ms still counts as
  // tick 0.
  for (std::uint32_t t : {1u, 2u, 3u, 18u, 19u, 91u, 1000u}) {
    EXPECT_EQ(ticks_for_ms(first_ms_of_tick(t)), t);
    EXPECT_EQ(ticks_for_ms(first_ms_of_tick(t) - 1), t - 1);
  }
}

TEST(BiosClock, AVirtualClockStillMovesUnderAProgramWatchingTheTicks) {
  testing::ScreenPc s;
  s.pc.clock.is_virtual = true;
  const std::uint32_t start = bios_ticks(s.pc);
  std::uint32_t now = start;
  // Nothing but the reading itself moves this clock. The bound on i turns a stuck clock into a
  // failure instead of an endless loop, and the exact result shows that no tick was skipped.
  for (int i = 0; i < 1000000 && now < start + 3; ++i) now = bios_ticks(s.pc);
  EXPECT_EQ(now, start + 3);
}

}  // namespace
}  // namespace tavo
