// The installer's small parts: string helpers, message box lines, the text
// screen, the READ.ME buffer and its scrolling.
#include <gtest/gtest.h>

#include "install_strings.h"
#include "installer_ui.h"
#include "platform/cp437.h"
#include "readme_viewer.h"
#include "recording_host.h"
#include "scripted_console.h"
#include "terminal_console.h"

namespace tavo::installer {
namespace {

using namespace tavo::literals;

// Calls the installer's building blocks one at a time, without the flow around them. The string,
// box layout, colour and READ.ME parsing tests compare plain return values. The interactive ones
// queue keys in a ScriptedConsole before the call, because the function reads them until it has
// its answer, and then look at the result, at ui.screen or at the screens kept for each key read.
// Those kept screens hold 81 characters per row, 80 columns and a separator, so row n starts at (n
// - 1) * 81.
TEST(InstallStrings, UpperCaseMapsTheUmlauts) {
  EXPECT_EQ(upper_case("c:\\tavo\\übung ä ö"_cp437), "C:\\TAVO\\ÜBUNG Ä Ö"_cp437);
  EXPECT_EQ(upper_case("é±ß"_cp437), "é±ß"_cp437);  // no upper-case form in the table
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trim("   "), "");
  // Empty parts are kept, also the one after a final separator, so three separators give four
  // parts.
  EXPECT_EQ(split("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
  const ProgramPath path = split_program_path("C:\\DISK\\INSTALL.EXE");
  // The directory keeps its final backslash and the extension its dot, so the three parts joined
  // give the original path again.
  EXPECT_EQ(path.dir, "C:\\DISK\\");
  EXPECT_EQ(path.name, "INSTALL");
  EXPECT_EQ(path.ext, ".EXE");
  EXPECT_EQ(split_program_path("A:SETUP").dir, "A:");
  EXPECT_EQ(with_backslash("D:\\X"), "D:\\X\\");
  EXPECT_EQ(with_backslash("D:\\X\\"), "D:\\X\\");
}

TEST(InstallBox, LinesAreCutAndColoured) {
  const BoxLine plain = layout_box_line(std::string(33, 'a'), 71);
  EXPECT_EQ(plain.text, std::string(33, 'a'));
  // A text of 33 characters fits. With 34 it is cut to 32 and the mark takes the 33rd place, so
  // the line never grows beyond the limit.
  const BoxLine cut = layout_box_line(std::string(34, 'a'), 71);
  EXPECT_EQ(cut.text, std::string(32, 'a') + "\xAF");  // ends with »

  // Byte 159, background, foreground; "0" keeps the default of its half.
  const BoxLine coloured = layout_box_line("ab\x9F" "1E" "cd\x9F" "00" "e", 0x47);
  // The escapes vanish from the text, and attrs holds one entry per visible character. "1E" sets
  // both halves for c and d, and "00" returns both to the default 0x47 for e.
  EXPECT_EQ(coloured.text, "abcde");
  EXPECT_EQ(coloured.attrs, (std::vector<std::uint8_t>{0x47, 0x47, 0x1E, 0x1E, 0x47}));
  // The halves are independent: the background 4 comes from the default and only the foreground
  // becomes A.
  EXPECT_EQ(layout_box_line("x\x9F" "0A" "y", 0x47).attrs, (std::vector<std::uint8_t>{0x47, 0x4A}));
  // The escape does not count towards the 33 characters.
  EXPECT_EQ(layout_box_line("\x9F" "1E" + std::string(33, 'b'), 0x47).text, std::string(33, 'b'));
}

TEST(InstallBox, ButtonsMoveCyclicallyAndTheScreenComesBack) {
  EXPECT_EQ(first_button_column(3), 23);
  EXPECT_GT(first_button_column(2), first_button_column(3));
  EXPECT_GT(first_button_column(1), first_button_column(2));

  ScriptedConsole console;
  Ui ui{console, {}, kColourAttributes};
  // Fills a row that the box will cover with a known pattern, so that the comparison with the copy
  // taken next shows whether the box put text and attributes back.
  write_text(ui.screen, 1, 10, std::string(80, 'x'), 7);
  const TextScreen before = ui.screen;
  console.left();  // from button 1 to the last one
  console.enter();
  EXPECT_EQ(installer_box(ui, 1, "Frage", 1, "A|B|C"), 3);
  EXPECT_EQ(row_text(ui.screen, 10), row_text(before, 10));
  EXPECT_EQ(ui.screen.at(30, 10).attr, 7);

  console.right();
  console.right();
  console.enter();
  EXPECT_EQ(installer_box(ui, 2, "x", 2, "A|B|C"), 1);  // the default 2, twice right, wraps to 1
  console.enter();
  EXPECT_EQ(installer_box(ui, 0, "x", 9, "A|B"), 1);  // a default outside the buttons is the first

  // At most six text lines, the symbol on the left, the buttons on row 14.
  console.enter();
  installer_box(ui, 2, "1|2|3|4|5|6|7", 1, "   OK");
  const std::string& seen = console.screens_at_keys.back();
  EXPECT_NE(seen.find("STOP"), std::string::npos);
  EXPECT_NE(seen.find(" 6 "), std::string::npos);
  EXPECT_EQ(seen.find(" 7 "), std::string::npos);
  // Row 14 begins after 13 full rows of 81 characters.
  const std::string row_14 = seen.substr(13 * 81, 80);
  EXPECT_NE(row_14.find("   OK"), std::string::npos);
}

TEST(InstallInput, TypedTextReplacesTheDefaultAndKeepsToTheAllowedSet) {
  struct Case {
    std::string keys;
    std::string result;
  };
  // Typed letters become upper case before they are checked, as the allowed set holds no
  // lower-case ones. Refused characters are dropped without ending the input, so "a b" goes on as
  // AB.
  const std::vector<Case> cases = {
      {"d:\\x", "D:\\X"},                 // upper-cased as typed
      {"a b\"<>|c", "ABC"},               // blank, quote and redirections refused
      {"c:\\\x84\x94\x81\xF1", "C:\\\x8E\x99\x9A\xF1"},  // ä ö ü become Ä Ö Ü, ± stays
  };
  for (const Case& c : cases) {
    ScriptedConsole console;
    Ui ui{console, {}, kColourAttributes};
    console.type(c.keys);
    console.enter();
    EXPECT_EQ(installer_input(ui, "", "C:\\TAVO\\", 64, 48, 15, 13, "ABCDEFGHIJKLMNOPQRSTUVWXYZ:\\\x8E\x99\x9A\xF1"),
              c.result)
        << c.keys;
  }
  ScriptedConsole console;
  Ui ui{console, {}, kColourAttributes};
  // As the first key is an editing key, the default stays: Backspace leaves C:\TAVO, X makes it
  // C:\TAVOX, and Home with Delete removes the C.
  console.keys.push_back({kBackspace, 14});  // editing keeps the default
  console.type("X");
  console.extended(kScanHome);
  console.extended(kScanDelete);
  console.enter();
  EXPECT_EQ(installer_input(ui, "", "C:\\TAVO\\", 64, 48, 15, 13, "ABCDEFGHIJKLMNOPQRSTUVWXYZ:\\"), ":\\TAVOX");

  // The six characters beyond 64 are ignored, and Enter still takes the rest.
  console.type(std::string(70, 'A'));  // at most the maximum length
  console.enter();
  EXPECT_EQ(installer_input(ui, "", "", 64, 48, 15, 13, "A"), std::string(64, 'A'));

  // The first Enter does not end the input, so B and the second Enter belong to the same call.
  console.enter();  // an empty line is not taken
  console.type("B");
  console.enter();
  EXPECT_EQ(installer_input(ui, "", "", 64, 48, 15, 13, "B"), "B");
}

TEST(InstallScreen, FrameLogoAndHeadline) {
  ScriptedConsole console;
  Ui ui{console, {}, kColourAttributes};
  draw_installer_screen(ui);
  EXPECT_NE(row_text(ui.screen, 1).find(" Installation "), std::string::npos);
  EXPECT_EQ(row_text(ui.screen, 7).substr(7, 66),
            "Graphischer Editor für Struktogramme - Installationsprogramm V2.1"_cp437 + std::string(" "));
  // at() takes the column before the row, whereas row_text() takes only the row. Both count from
  // 1, while substr() counts from 0.
  EXPECT_EQ(ui.screen.at(2, 2).attr, 48);
  EXPECT_EQ(ui.screen.at(78, 23).attr, 48);
  EXPECT_EQ(ui.screen.at(30, 3).attr, 49);
  EXPECT_EQ(static_cast<unsigned char>(row_text(ui.screen, 24)[0]), 0xC8);  // ╚
  // Asks only that each logo row has something in columns 30 to 50, so the shape of the logo can
  // change without touching this test.
  for (int row = 3; row <= 5; ++row) EXPECT_NE(row_text(ui.screen, row).substr(29, 21), std::string(21, ' '));
}

TEST(InstallScreen, TerminalColoursSwapRedAndBlue) {
  // PC attributes keep blue in bit 0 and red in bit 2, terminals the other way round. Yellow 14 is
  // 1110 in binary and becomes 1011, which is 11; 7 has both bits set and stays.
  EXPECT_EQ(terminal_colour(1), 4);   // blue
  EXPECT_EQ(terminal_colour(4), 1);   // red
  EXPECT_EQ(terminal_colour(3), 6);   // cyan
  EXPECT_EQ(terminal_colour(14), 11); // yellow
  EXPECT_EQ(terminal_colour(7), 7);
}

TEST(InstallReadme, LinesMarkerAndLimit) {
  std::string ten;
  for (int i = 1; i <= 10; ++i) ten += "Zeile " + std::to_string(i) + "\r\n";
  const ReadmeText text = parse_readme(ten);
  // Ten lines and the end marker: the line end after the last line does not add an empty one.
  ASSERT_EQ(text.lines.size(), 11u);
  EXPECT_EQ(text.lines[0], "Zeile 1");
  EXPECT_EQ(text.lines[9], "Zeile 10");
  EXPECT_EQ(text.lines[10], "<<<<<< Datei-Ende >>>>>>");
  EXPECT_FALSE(text.truncated);

  EXPECT_EQ(parse_readme("a\nb").lines, (std::vector<std::string>{"a", "b", "<<<<<< Datei-Ende >>>>>>"}));
  // The byte 0x1A ends the text as in DOS files, so only "a" and the marker remain.
  EXPECT_EQ(parse_readme("a\r\n\x1A" "junk").lines.size(), 2u);
  EXPECT_EQ(parse_readme(std::string(100, 'x')).lines[0].size(), 80u);
  EXPECT_EQ(parse_readme("\tx").lines[0], "        x");
  EXPECT_EQ(parse_readme("").lines.size(), 1u);

  std::string exactly;
  for (int i = 0; i < 700; ++i) exactly += "l\r\n";
  // Exactly 700 lines still fit. One more sets the flag and is dropped, and the marker is added to
  // the 700 all the same, which makes 701.
  EXPECT_FALSE(parse_readme(exactly).truncated);
  const ReadmeText full = parse_readme(exactly + "more\r\n");
  EXPECT_TRUE(full.truncated);
  EXPECT_EQ(full.lines.size(), 701u);
}

TEST(InstallReadme, ScrollingStaysInsideTheText) {
  const Key down{0, kScanDown}, up{0, kScanUp}, page_down{0, kScanPageDown}, page_up{0, kScanPageUp};
  EXPECT_EQ(scroll_readme(1, 11, page_down), 1);  // a short file keeps its first line on top
  EXPECT_EQ(scroll_readme(1, 11, down), 1);
  // A page moves by 23 of the 24 text rows, so the old bottom line becomes the new top line. The
  // last possible top is 100 - 24 + 1 = 77.
  EXPECT_EQ(scroll_readme(1, 100, page_down), 24);
  EXPECT_EQ(scroll_readme(70, 100, page_down), 77);  // the last line shows on row 24
  EXPECT_EQ(scroll_readme(77, 100, down), 77);
  EXPECT_EQ(scroll_readme(10, 100, page_up), 1);
  EXPECT_EQ(scroll_readme(2, 100, up), 1);
  EXPECT_EQ(scroll_readme(5, 100, Key{'x', 0}), 5);
}

TEST(InstallReadme, ViewerShowsTheFileAndTheStatusLine) {
  RecordingHost host;
  std::string ten;
  for (int i = 1; i <= 10; ++i) ten += "Zeile " + std::to_string(i) + "\r\n";
  host.readable["READ.ME"] = ten;
  ScriptedConsole console;
  console.extended(kScanPageDown);
  console.keys.push_back({kEscape, 1});
  Ui ui{console, {}, kMonoAttributes};
  show_readme(ui, host);
  // One screen is kept for each of the two keys. Eleven lines fill less than a page, so the one
  // after Page Down must look like the first.
  ASSERT_EQ(console.screens_at_keys.size(), 2u);
  for (const std::string& screen : console.screens_at_keys) {
    EXPECT_EQ(screen.substr(0, 8), "Zeile 1 ");
    EXPECT_NE(screen.find("Zeile 10"), std::string::npos);
    EXPECT_NE(screen.find("<<<<<< Datei-Ende >>>>>>"), std::string::npos);
    const std::string status = "   \x18/\x19-Zeile hoch/tief  Bild\x18/Bild\x19-Seite hoch/tief  ESC-Ende";
    EXPECT_EQ(screen.substr(24 * 81, status.size()), status);
  }
  EXPECT_EQ(ui.screen.at(1, 25).attr, 112);

  RecordingHost missing;
  ScriptedConsole box;
  // Without the file a message box appears instead of the viewer, and it needs a key of its own to
  // close.
  box.enter();
  Ui box_ui{box, {}, kMonoAttributes};
  show_readme(box_ui, missing);
  EXPECT_TRUE(box.saw("Die Datei READ.ME ist nicht"));
}

}  // namespace
}  // namespace tavo::installer
