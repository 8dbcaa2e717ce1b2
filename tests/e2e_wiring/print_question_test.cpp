// The question before each structogram of "Alles" points at the status
// line for the size: the line shows the size of the structogram asked
// about, and the active one's again after the job.
#include <gtest/gtest.h>

#include <string>

#include "config/printer_settings.h"
#include "config/settings_files.h"
#include "editor_run.h"
#include "support/golden_image.h"

namespace tavo::e2e {
namespace {

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The value of "Ausmaße:" in the status line.
Framebuffer size_field(const Framebuffer& screen) { return test::area_of(screen, 410, 425, 150, 12); }

TEST(PrintQuestion, TheStatusLineShowsTheSizeOfTheStructogramAskedAbout) {
  EditorRun run;
  run.write("PROG.SMD", read_file(std::string(TAVO_BIN_DIR) + "/BEISPIEL.SMD"));
  PrinterSettings printer;
  printer.printer_type = kPdfPrinterType;
  printer.printer_file_name = "PDF.PRT";
  printer.redirect_to_file = true;
  for (const bool colour : {true, false}) ASSERT_EQ(write_printer_settings_file(dos_dir(run.dir), colour, printer), 0);
  // The print icon, "Alles", the file name, then OK at each question.
  const std::string script = "wait 1\nshot start.png\nclick left " + point(command_icon_x(7), kRowY) +
                             "\nclick left " + box_button(0, 3) + "\nclick left " + point(176 + 184, 140 + 118) +
                             "\ntype BLATT\nkey Enter\nwait 1\nshot q1.png\nkey Enter\nwait 1\nshot q2.png\n" +
                             "key Enter\nwait 5\nshot after.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "PROG"}).status, 0) << run.result.output;
  ASSERT_TRUE(run.exists("BLATT.PDF")) << run.result.output;
  const Framebuffer start = size_field(run.shot("start.png"));
  const Framebuffer first = size_field(run.shot("q1.png"));
  const Framebuffer second = size_field(run.shot("q2.png"));
  // "Notenrechner" is asked about first; "Einlesen", the active one, second.
  EXPECT_NE(first.pixels, second.pixels);
  EXPECT_EQ(second.pixels, start.pixels);
  EXPECT_EQ(size_field(run.shot("after.png")).pixels, start.pixels);
  EXPECT_TRUE(test::matches_golden(first, TAVO_TEST_DATA_DIR, "print_question_size_of_first"));
  EXPECT_TRUE(test::matches_golden(start, TAVO_TEST_DATA_DIR, "print_question_size_of_active"));
}

}  // namespace
}  // namespace tavo::e2e
