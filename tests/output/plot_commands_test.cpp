/*
 * Checks the line commands for plotters and PostScript printers, first as exact text and then by
 * letting hp2xx and Ghostscript render a page. The fixture loads a definition, connects the
 * printer to a string and draws through draw_line, so the stream builds up in out across calls.
 * Which commands appear depends on the definition's sequence fields, some of which act as
 * switches, and on the plot state left by the preceding line. For a full page the order is reset,
 * positioning, start sequence, figure, closing sequences.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "output/draw_line.h"
#include "output/positioning.h"
#include "output_test_support.h"

namespace tavo {
namespace {

// A strict reading of HP-GL: two-letter instructions, each with numbers
// separated by commas and ended by ";" or the next instruction. Returns the
// position of the first fault, or npos.
std::size_t hpgl_fault(std::string_view s) {
  std::size_t i = 0;
  const auto blank = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n')) ++i;
  };
  // Tells whether it moved, so an instruction without numbers is fine while a missing number after
  // a comma is not.
  const auto number = [&] {
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    return i > start;
  };
  for (;;) {
    blank();
    if (i >= s.size()) return std::string_view::npos;
    if (s[i] == ';') {
      ++i;
      continue;
    }
    if (i + 1 >= s.size() || !std::isupper(static_cast<unsigned char>(s[i])) ||
        !std::isupper(static_cast<unsigned char>(s[i + 1]))) {
      return i;
    }
    i += 2;
    if (number()) {
      while (i < s.size() && s[i] == ',') {
        ++i;
        // A comma must be followed by a number: "PD1," is reported at position 4, the end of the
        // text.
        if (!number()) return i;
      }
    }
    // A blank directly after an instruction or number is a fault, so "PU 10" stops at 2. A missing
    // last ";" is accepted.
    if (i < s.size() && s[i] != ';' && !std::isupper(static_cast<unsigned char>(s[i])) && s[i] != '\r' &&
        s[i] != '\n') {
      return i;
    }
  }
}

class PlotCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::scratch_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Leaves out as it is, so a test that loads twice clears it where needed. The port is connected
  // after loading, and a failed ASSERT here leaves only this helper, not the test.
  void load(const std::string& name) {
    ASSERT_TRUE(testing::load_data_printer(name, dir_, printer, settings, directories));
    testing::connect_to_memory(printer, out);
  }

  void line(int x1, int y1, int x2, int y2) { draw_line(printer, x1, y1, x2, y2, kDotSet, y_origin); }

  // Lines of a frame with a cross, as a structogram plot draws them.
  void draw_figure() {
    // The first five lines each begin where the one before ended, or at the start; the sixth
    // begins elsewhere. The figure thus covers both joining and lifting the pen.
    line(0, 0, 600, 0);
    line(600, 0, 600, 400);
    line(600, 400, 0, 400);
    line(0, 400, 0, 0);
    line(0, 0, 600, 400);
    line(0, 200, 600, 200);
  }

  std::filesystem::path dir_;
  // Installs itself on construction and puts the former dialogs back on destruction, so boxes are
  // recorded for as long as the fixture lives.
  testing::RecordingDialogs dialogs;
  PrinterState printer;
  PrinterSettings settings;
  Directories directories;
  std::string out;
  // The device's y axis points up, so y is subtracted from this: y = 50 is sent as 4950.
  std::int32_t y_origin = 5000;
};

TEST_F(PlotCommands, PlotterJoinsLinesIntoPolylines) {
  load("HPGL.PRT");
  printer.left_offset = 10;
  line(0, 0, 100, 0);
  // The start is near enough to the last point, so only the end is added to the open PD: 100 + 10
  // and 5000 - 50 give 110,4950. The third line starts far away and needs a new PU.
  line(100, 1, 100, 50);   // within one unit of the last point
  line(0, 0, 5, 5);
  EXPECT_EQ(out, ";\r\nPU10,5000;PD110,5000,110,4950;\r\nPU10,5000;PD15,4995");
}

// With this word in margin_x_seq, a line gets its own PU and PD even where it starts exactly at
// the last point. Other text in the field is sent as the start sequence.
TEST_F(PlotCommands, SinglePositioningIsASwitchNotData) {
  load("HPGL.PRT");
  printer.definition.margin_x_seq = "SINGLE_POS";
  EXPECT_EQ(plot_start_sequence(printer.definition), "");
  line(0, 0, 100, 0);
  line(100, 0, 100, 50);
  EXPECT_EQ(out, ";\r\nPU0,5000;PD100,5000;\r\nPU100,5000;PD100,4950");
  printer.definition.margin_x_seq = "PA;";
  EXPECT_EQ(plot_start_sequence(printer.definition), "PA;");
}

TEST_F(PlotCommands, VideoAxisPointsDown) {
  load("HPGL.PRT");
  printer.definition.margin_y_seq = "VIDEO";
  // With VIDEO, y is added to page_pos and y_origin is not used: 300 + 20 = 320.
  printer.page_pos = 300;
  line(0, 0, 0, 20);
  EXPECT_EQ(out, ";\r\nPU0,300;PD0,320");
}

TEST_F(PlotCommands, ParallelStrokesEndThePolyline) {
  load("HPGL.PRT");
  // For the plotter this field is a yes or no switch for thick lines, not a sequence to send.
  printer.definition.full_vertical_seq = "ja";
  // Width 3 adds strokes at offsets -1, 0 and 1 across the line: in y for the horizontal line, in
  // x for the vertical one. They move the pen away from the line's end, so the second line must
  // start with its own PU although it begins at 100,0.
  printer.plot.pen_width = 3;
  line(0, 0, 100, 0);
  line(100, 0, 100, 50);
  EXPECT_EQ(out,
            ";\r\nPU0,5000;PD100,5000"
            "PU0,4999;PD100,4999;\r\nPU0,5000;PD100,5000;\r\nPU0,5001;PD100,5001;\r\n"
            ";\r\nPU100,5000;PD100,4950"
            "PU99,5000;PD99,4950;\r\nPU100,5000;PD100,4950;\r\nPU101,5000;PD101,4950;\r\n");
  EXPECT_EQ(hpgl_fault(out), std::string_view::npos) << out;
}

TEST_F(PlotCommands, PenWidthZeroSendsNothing) {
  for (const char* name : {"HPGL.PRT", "PS.PRT"}) {
    load(name);
    printer.plot.pen_width = 0;
    line(0, 0, 100, 100);
    EXPECT_EQ(out, "") << name;
  }
}

TEST_F(PlotCommands, PostScriptLinesAndFrame) {
  load("PS.PRT");
  printer.left_offset = 236;
  // The left offset is added to x, 600 + 236 = 836, and y is taken from the origin, 5000 - 400 =
  // 4600.
  line(0, 0, 600, 400);
  EXPECT_EQ(out, "236 5000 M 836 4600 L S\r\n");

  out.clear();
  // A non-empty value makes position_structogram send a frame: this text, then two corners, each
  // number right-aligned in six columns. The corners lie 840 - 236 = 604 and 3272 - 2864 = 408
  // units apart.
  printer.definition.half_horizontal_seq = "F";
  printer.page_top = printer.page_pos = 236;
  ASSERT_EQ(position_structogram(printer, settings, {4.0, 150, 100, false}), kOk);
  EXPECT_EQ(out, "F   236  3272   840  2864\r\n");
}

TEST_F(PlotCommands, AnOutputErrorStopsThePlot) {
  load("PS.PRT");
  std::string file;
  // Opening succeeds because the device returns its error only on a write. The first line then
  // meets 101, which is kept in plot_error.
  ASSERT_EQ(open_redirection(printer.channel, std::make_unique<testing::MemoryDevice>(file, 101)), kOk);
  line(0, 0, 1, 1);
  EXPECT_EQ(printer.plot.plot_error, 101);
}

// The whole stream of a one-page plot goes through hp2xx without a fault,
// with every option of the definition.
TEST_F(PlotCommands, Hp2xxAcceptsThePlotterStream) {
  struct Options {
    const char* margin_x;
    const char* margin_y;
    const char* thick;
  };
  for (const Options& o : {Options{"PA;", "", "NEIN"}, Options{"SINGLE_POS", "VIDEO", "JA"}}) {
    out.clear();
    load("HPGL.PRT");
    printer.definition.margin_x_seq = o.margin_x;
    printer.definition.margin_y_seq = o.margin_y;
    printer.definition.full_vertical_seq = o.thick;
    printer.plot.pen_width = 2;
    ASSERT_EQ(send(printer.channel, printer.definition.reset_seq), kOk);
    printer.page_top = printer.page_pos = 0;
    ASSERT_EQ(position_structogram(printer, settings, {4.0, 150, 100, false}), kOk);
    ASSERT_EQ(send(printer.channel, plot_start_sequence(printer.definition)), kOk);
    // Computed after position_structogram, so that a page_pos changed there is included.
    y_origin = printer.definition.page_height - printer.page_pos;
    draw_figure();
    ASSERT_EQ(send_line(printer.channel, printer.definition.half_vertical_seq), kOk);
    ASSERT_EQ(send(printer.channel, printer.definition.new_page_seq), kOk);
    EXPECT_EQ(hpgl_fault(out), std::string_view::npos) << out;
    EXPECT_EQ(out.find("SINGLE_POS"), std::string::npos);

    testing::write_bytes(dir_ / "plot.plt", out);
    std::string log;
    // The empty input keeps hp2xx from waiting at a terminal.
    ASSERT_EQ(testing::run_command("hp2xx -m pbm -f " + (dir_ / "plot.pbm").string() + " " +
                                       (dir_ / "plot.plt").string() + " </dev/null",
                                   &log),
              0)
        << log;
    // Exit status 0 is not enough: the counts in the log must also show that no command was
    // ignored or unexpected.
    EXPECT_NE(log.find("ignored: 0"), std::string::npos) << log;
    EXPECT_NE(log.find("Unexpected event(s):  0"), std::string::npos) << log;
    EXPECT_GT(testing::count_black_pbm(dir_ / "plot.pbm"), 1000);
  }
}

// Ghostscript renders the PostScript stream: prolog, frame, lines, page.
TEST_F(PlotCommands, GhostscriptRendersThePostScriptStream) {
  for (const char* frame : {"", "F"}) {
    out.clear();
    load("PS.PRT");
    printer.definition.half_horizontal_seq = frame;
    printer.left_offset = compute_left_offset(printer.definition, settings.margin_left_mm);
    ASSERT_EQ(send(printer.channel, printer.definition.reset_seq), kOk);
    printer.page_top = printer.page_pos = 236;
    ASSERT_EQ(position_structogram(printer, settings, {4.0, 150, 100, false}), kOk);
    ASSERT_EQ(send(printer.channel, plot_start_sequence(printer.definition)), kOk);
    y_origin = printer.definition.page_height - printer.page_pos;
    draw_figure();
    ASSERT_EQ(send(printer.channel, printer.definition.new_page_seq), kOk);
    // The reset sequence has to come first, since a PostScript file is recognised by a leading
    // "%!".
    EXPECT_EQ(out.rfind("%!", 0), 0u);

    testing::write_bytes(dir_ / "plot.ps", out);
    std::string log;
    ASSERT_EQ(testing::run_command("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pbmraw -r72 -sOutputFile=" +
                                       (dir_ / "page.pbm").string() + " " + (dir_ / "plot.ps").string(),
                                   &log),
              0)
        << log << out;
    // With -q the interpreter prints no banner, so text here would be a message about the stream.
    EXPECT_EQ(log, "");
    const long black = testing::count_black_pbm(dir_ / "page.pbm");
    EXPECT_GT(black, 200) << frame;
  }
}

}  // namespace
}  // namespace tavo
