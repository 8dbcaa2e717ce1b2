// The print job on the shipped definitions: the checks before a job, the
// fitting, the page ejects, the columns of a wide structogram, the image
// refusal, thick strokes and the plot progress.
#include <gtest/gtest.h>

#include "output/print_job/fit_check.h"
#include "platform/ports/printer_port.h"
#include "output/plot_output/plot_output.h"
#include "output/print_job/print_job_errors.h"
#include "output/print_job/progress_boxes.h"
#include "print_job_fixture.h"

namespace tavo {
namespace {

using testing::PrintJobFixture;
using namespace tavo::literals;

class PrintJobTest : public PrintJobFixture {};

TEST_F(PrintJobTest, WithoutPrinterOnlyTheMessage) {
  structogram(2);
  PrintJob j = job();
  print_structograms(j, false, false);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].kind, 5);
  // The stars stand on a line of their own.
  EXPECT_EQ(dialogs.boxes[0].text.substr(0, 63), "*********** FEHLER ***********|Es ist kein Drucker angemeldet!|");
  EXPECT_TRUE(stream.empty());
}

TEST_F(PrintJobTest, MarginsOfFiveMillimetresAgainstEightAndAHalfAreRefused) {
  use_printer("LASER.PRT");
  printer->definition.margin_left = 100;  // 8.5 mm at 300 dpi
  settings.margin_left_mm = 5;
  structogram(1);
  PrintJob j = job();
  print_structograms(j, false, false);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_NE(dialogs.boxes[0].text.find("stimmen|nicht mit den minimalen"), std::string::npos);
  EXPECT_TRUE(stream.empty());
  // 8.5 mm are 100 dots: accepted.
  settings.margin_left_mm = 8.5;
  dialogs.answers = {1};
  print_structograms(j, false, false);
  EXPECT_FALSE(stream.empty());
}

TEST_F(PrintJobTest, ImageOutputFromTheStackWindowTakesOneStructogramOnly) {
  use_printer("PCX.PRT");
  TreeNode* a = structogram(1);
  TreeNode* b = structogram(1);
  a->object->root()->selected = true;
  b->object->root()->selected = true;
  PrintJob j = job();
  print_structograms(j, true, true);
  // Nothing selected means all of them: refused as well.
  a->object->root()->selected = false;
  b->object->root()->selected = false;
  print_structograms(j, true, false);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  for (const auto& box : dialogs.boxes) {
    EXPECT_NE(box.text.find("Struktogramme immer nur einzeln"), std::string::npos);
  }
  EXPECT_TRUE(dialogs.selections.empty());
  // One selected goes into the file.
  b->object->root()->selected = true;
  print_structograms(j, true, true);
  EXPECT_EQ(dialogs.selections.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir / "OUT.IMG"));
}

TEST_F(PrintJobTest, OnePerPageGivesOneEjectEachAndNoneExtra) {
  use_printer("LASER.PRT");
  settings.one_per_page = true;
  structogram(1);
  structogram(2);
  structogram(3);
  PrintJob j = job();
  dialogs.answers = {1};  // "Alles"
  print_structograms(j, false, false);
  EXPECT_EQ(j.error, kOk);
  EXPECT_EQ(pcl_ejects(), 3);
}

// "ABBRUCH" at the fitting question skips a structogram; the sheet it would
// have had is not ejected, neither with one per page nor for the active one.
TEST_F(PrintJobTest, AStructogramSkippedAtTheFittingQuestionGetsNoSheet) {
  use_printer("LASER.PRT");
  settings.fit_mode = FitMode::FRAGE;
  settings.one_per_page = true;
  structogram(1);
  TreeNode* wide = structogram(1);
  widen(wide, 50);
  structogram(1);
  PrintJob j = job();
  ASSERT_EQ(layout_for_print(j, wide), kOk);
  ASSERT_GT(settings.print_scale_setting * wide->object->overall.w_s, 2008);
  dialogs.answers = {1, 1};  // "Alles", then " ABBRUCH" for the wide one
  print_structograms(j, false, false);
  EXPECT_EQ(j.error, kOk);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_NE(dialogs.boxes[1].text.find("paßt nicht auf das Blatt!"_cp437), std::string::npos);
  EXPECT_EQ(pcl_ejects(), 2);

  stream.clear();
  program.active = wide;
  dialogs.answers = {2, 1};  // "Aktives", " ABBRUCH"
  print_structograms(j, false, false);
  EXPECT_EQ(pcl_ejects(), 0);
  EXPECT_EQ(count("\x1B*r"), 0);  // no raster either
}

// A port mapped to a spooler command line: the job runs through the shell
// into the file the command names, by the BIOS and by the DOS device.
TEST_F(PrintJobTest, APortPipedToAShellCommandPrints) {
  use_printer("LASER.PRT");
  structogram(2);
  for (const bool bios : {true, false}) {
    SCOPED_TRACE(bios ? "BIOS" : "DOS");
    const std::filesystem::path out = dir / (bios ? "bios.pcl" : "dos.pcl");
    reset_printer_ports({"|cat > '" + out.string() + "'", "", "", "", ""});
    settings.bios_output = bios;
    settings.port_number = 0;
    printer->channel.port_closed = true;
    PrintJob j = job();
    dialogs.answers = {2};
    print_structograms(j, false, false);
    reset_printer_ports({});
    EXPECT_EQ(j.error, kOk);
    EXPECT_EQ(dialogs.boxes.size(), 1u);  // the choice only, no port error
    dialogs.boxes.clear();
    const testing::Decoded d = testing::decode_pcl(testing::read_bytes(out));
    EXPECT_TRUE(d.valid) << d.fault;
    EXPECT_EQ(d.form_feeds, 1);
    EXPECT_GT(d.pages[0].dots.size(), 1000u);
  }
}

TEST_F(PrintJobTest, AllOnOneSheetThenOneEjectAtTheEnd) {
  use_printer("LASER.PRT");
  structogram(1);
  structogram(2);
  PrintJob j = job();
  dialogs.answers = {1};
  print_structograms(j, false, false);
  EXPECT_EQ(pcl_ejects(), 1);
  // Positioned below each other: the second RANDY lies lower by the first's height and the gap.
  EXPECT_EQ(count("\x1B*p"), 4);
}

TEST_F(PrintJobTest, AStructogramThatDoesNotFitBelowStartsASheetTheFirstNeverMoves) {
  use_printer("LASER.PRT");
  TreeNode* first = structogram(6);
  structogram(6);
  PrintJob j = job();
  ASSERT_EQ(layout_for_print(j, first), kOk);
  // Each takes 60 % of the 3036 rows to print on.
  settings.print_scale_setting = 0.6 * 3036 / first->object->overall.h_s;
  dialogs.answers = {1};
  print_structograms(j, false, false);
  EXPECT_EQ(j.error, kOk);
  EXPECT_EQ(pcl_ejects(), 2);
  // Both are placed at the top margin of their sheets: 20 mm are 236 dots,
  // 186 below the device's top margin of 50.
  EXPECT_EQ(count("\x1B*p186Y"), 2);
}

TEST_F(PrintJobTest, TwiceThePrintableWidthGivesTwoColumnsOnTwoSheets) {
  use_printer("LASER.PRT");
  TreeNode* root = structogram(1);
  widen(root, 24);
  PrintJob j = job();
  ASSERT_EQ(layout_for_print(j, root), kOk);
  const double width = root->object->overall.w_s;
  const double height = root->object->overall.h_s;
  // PW = 2480 - 2 x 236 dots; the drawing starts one unit in, so a little
  // less than twice the width keeps the right edge in the second column.
  settings.print_scale_setting = 1.95 * 2008 / width;
  ASSERT_LT(settings.print_scale_setting * height, 3036);
  dialogs.answers = {2};  // "Aktives"
  print_structograms(j, false, false);
  EXPECT_EQ(j.error, kOk);
  EXPECT_EQ(pcl_ejects(), 2);
  const auto columns = std::count_if(dialogs.faces.begin(), dialogs.faces.end(), [](const testing::Box& b) {
    return b.text.find("Zeichne") != std::string::npos && b.text.find("Spalte  : 2 von 2") != std::string::npos;
  });
  EXPECT_EQ(columns, 1);
}

TEST_F(PrintJobTest, NoBandForTheFieldIs1004AndReported) {
  use_printer("LASER.PRT");
  structogram(2);
  PrintJob j = job();
  dialogs.answers = {2};
  heap_budget().fail_after(0);
  print_structograms(j, false, false);
  heap_budget().fail_after(-1);
  EXPECT_EQ(j.error, kPrintNoField);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], kPrintNoField);
}

TEST_F(PrintJobTest, EscapeWhileDrawingIs1005AndNotReported) {
  use_printer("PS.PRT");
  structogram(3);
  PrintJob j = job();
  j.keys.key_available = [] { return true; };
  j.keys.read_key = [] { return BiosKey{27, 1}; };
  dialogs.answers = {2};
  print_structograms(j, false, false);
  EXPECT_EQ(j.error, kPrintAborted);
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PrintJobTest, ConfirmEachAsksWithTheNameAndSkipsOrStops) {
  use_printer("LASER.PRT");
  system.confirm_print_each = true;
  structogram(1, "ERSTES");
  structogram(1, "ZWEITES");
  structogram(1, "DRITTES");
  PrintJob j = job();
  dialogs.answers = {1, 2, 1, 3};  // Alles; skip the first, print the second, stop at the third
  print_structograms(j, false, false);
  ASSERT_EQ(dialogs.boxes.size(), 4u);
  EXPECT_EQ(dialogs.boxes[1].kind, 7);
  EXPECT_NE(dialogs.boxes[1].text.find(">ERSTES<"), std::string::npos);
  EXPECT_NE(dialogs.boxes[3].text.find(">DRITTES<"), std::string::npos);
  EXPECT_EQ(count("\x1B*rB"), 1);  // one structogram's raster
}

TEST_F(PrintJobTest, RedirectionAsksBeforeOverwritingAndKeepsABackup) {
  use_printer("PS.PRT");
  settings.redirect_to_file = true;
  structogram(1);
  testing::write_bytes(dir / "OUT.IMG", "alt");
  PrintJob j = job();
  dialogs.answers = {2, 2};  // "Aktives", then "Nein" to overwriting
  print_structograms(j, false, false);
  EXPECT_EQ(testing::read_bytes(dir / "OUT.IMG"), "alt");
  dialogs.answers = {2, 1};
  print_structograms(j, false, false);
  EXPECT_EQ(testing::read_bytes(dir / "OUT.BAK"), "alt");
  EXPECT_EQ(testing::read_bytes(dir / "OUT.IMG").rfind("%!PS", 0), 0u);
  EXPECT_TRUE(printer->channel.port_closed);
}

// The fitting decisions on a 2480 x 3508 sheet at 300 dpi with 20 mm margins
// (2008 x 3036 dots to print on).
TEST(FitCheck, TheFiveModes) {
  PrinterDefinition d;
  d.page_width = 2480;
  d.page_height = 3508;
  d.density_full_horizontal = d.density_full_vertical = 300;
  PrinterSettings s;
  const FitPage page = fit_page(d, s);
  EXPECT_EQ(page.margins_x, 472);
  const auto never = [] {
    ADD_FAILURE() << "asked";
    return FitAnswer::kKeep;
  };
  // 502 units at scale 4 are exactly 2008 dots: fits, no question.
  ScaleDecision fits = decide_print_scale(page, FitMode::FRAGE, 4.0, 502, 100, false, never);
  EXPECT_FALSE(fits.asked);
  EXPECT_EQ(fits.scale, 4.0);
  // One dot more (2009 = rounded(4 x 502.25)) asks; the answers.
  int asked = 0;
  const auto answer = [&asked](FitAnswer a) {
    return [&asked, a] {
      ++asked;
      return a;
    };
  };
  EXPECT_TRUE(decide_print_scale(page, FitMode::FRAGE, 4.0, 502.25, 100, false, answer(FitAnswer::kAbort)).skip);
  EXPECT_EQ(decide_print_scale(page, FitMode::FRAGE, 4.0, 502.25, 100, false, answer(FitAnswer::kKeep)).scale, 4.0);
  EXPECT_NEAR(decide_print_scale(page, FitMode::FRAGE, 4.0, 502.25, 100, false, answer(FitAnswer::kFit)).scale,
              2008 / 502.25, 1e-9);
  EXPECT_EQ(asked, 3);
  // AUTO fits only what does not fit; NIE and BLATT leave the scale.
  EXPECT_EQ(decide_print_scale(page, FitMode::AUTO, 4.0, 100, 100, false, never).scale, 4.0);
  EXPECT_NEAR(decide_print_scale(page, FitMode::AUTO, 4.0, 1004, 100, false, never).scale, 2.0, 1e-9);
  EXPECT_EQ(decide_print_scale(page, FitMode::NIE, 4.0, 1004, 100, false, never).scale, 4.0);
  EXPECT_EQ(decide_print_scale(page, FitMode::BLATT, 4.0, 1004, 100, false, never).scale, 4.0);
  // IMMER enlarges a small one to the printable width and does not centre.
  const ScaleDecision always = decide_print_scale(page, FitMode::IMMER, 4.0, 100, 100, true, never);
  EXPECT_NEAR(always.scale, 20.08, 1e-9);
  EXPECT_EQ(always.extra_left_mm, 0);
  // Centring: 1000 dots left of 2008: 504 dots more margin, 42.672 mm.
  EXPECT_NEAR(decide_print_scale(page, FitMode::NIE, 4.0, 250, 100, true, never).extra_left_mm,
              504 / 300.0 * 25.4, 1e-9);
}

// DOFF strokes of the plot output in print, seen through PostScript
// commands: one line per stroke.
class ThickLines : public PrintJobFixture {
 protected:
  std::vector<std::string> strokes(double factor, bool outline) {
    use_printer("PS.PRT");
    settings.line_thickness_factor = factor;
    output.print_scale = 4.0;
    output.output_mode = OutputTarget::kPrint;
    Graphics graphics;
    GraphicsOutput screen;
    screen.platform = &graphics;
    PlotOutput lines(output, screen, *printer, settings, system);
    lines.print = PrintLineGeometry{0, 1000};
    stream.clear();
    lines.output_thick_line(10, 10, 10, 60, outline);  // vertical
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = stream.find("\r\n"); at != std::string::npos; at = stream.find("\r\n", start)) {
      out.push_back(stream.substr(start, at - start));
      start = at + 2;
    }
    return out;
  }
};

TEST_F(ThickLines, FiveStrokesAtOffsetsZeroToFour) {
  const auto s = strokes(1.0, false);
  ASSERT_EQ(s.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], std::to_string(40 - i) + " 960 M " + std::to_string(40 - i) + " 760 L S");
}

TEST_F(ThickLines, FactorTwoGivesThreeStrokesAtZeroTwoFour) {
  const auto s = strokes(2.0, false);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(printer->plot.pen_width, 2);
  EXPECT_EQ(s[0], "40 960 M 40 760 L S");
  EXPECT_EQ(s[1], "38 960 M 38 760 L S");
  EXPECT_EQ(s[2], "36 960 M 36 760 L S");
}

// Below a half the pen stays one dot wide, and the offsets the factor
// reaches twice are stroked once: the strokes of factor 1.
TEST_F(ThickLines, ThinFactorsGiveTheStrokesOfFactorOne) {
  const auto one = strokes(1.0, true);
  for (const double factor : {0.4, 0.01}) {
    EXPECT_EQ(strokes(factor, true), one) << factor;
    EXPECT_EQ(printer->plot.pen_width, 1);
  }
}

TEST_F(ThickLines, OutlinesReachUpToCloseTheCorner) {
  const auto s = strokes(1.0, true);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0], "40 960 M 40 760 L S");
  EXPECT_EQ(s[1], "39 964 M 39 760 L S");  // start 4 dots higher
}

TEST_F(ThickLines, WithoutDoffOneStroke) {
  system.DOFF = false;
  EXPECT_EQ(strokes(1.0, false).size(), 1u);
}

TEST_F(PrintJobTest, PlotProgressOfARootWithThreeStatements) {
  use_printer("PS.PRT");
  TreeNode* root = structogram(3);
  ErrorCode error = kOk;
  EXPECT_EQ(count_objects(root, error), 4);
  EXPECT_EQ(error, kOk);
  PrintJob j = job();
  dialogs.answers = {2};
  print_structograms(j, false, false);
  std::vector<std::string> percent;
  for (std::size_t i = 1; i < dialogs.faces.size(); ++i) {
    const auto& face = dialogs.faces[i];
    const std::size_t at = face.text.find("% der Objekte fertig");
    if (at != std::string::npos) percent.push_back(face.text.substr(at - 3, 3));
  }
  EXPECT_EQ(percent, (std::vector<std::string>{" 25", " 50", " 75", "100"}));
  EXPECT_EQ(dialogs.faces.front().text.substr(dialogs.faces.front().text.size() - 22), "|0% der Objekte fertig");
}

}  // namespace
}  // namespace tavo
