/*
 * Runs the settings dialogs against real files: a temporary directory becomes DOS drive C:, and a
 * recorder sits in front of the screen's message boxes. A test installs a printer file, loads it,
 * joins the strings of the click helpers into one script, and then calls a dialog with context().
 * The dialog works on the fixture's own members and saves through the two hooks. Its outcome can
 * therefore be checked in those members, in the settings files read back, and in the recorded
 * boxes.
 */
#pragma once
// The settings dialogs on a VGA screen over a mapped drive C:, driven by a
// scripted user. Message boxes are recorded on their way to the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "config/directories.h"
#include "config/printer_settings.h"
#include "config/settings_files.h"
#include "output/printer_loading.h"
#include "output/printer_state.h"
#include "platform/cp437.h"
#include "platform/dos/dos_state.h"
#include "render/fonts/vector_font.h"
#include "settings/common/dialog_context.h"
#include "ui/screen_dialogs.h"

namespace tavo::test {

// Forwards to the screen and keeps each box text.
class RecordingDialogs : public ScreenDialogs {
 public:
  using ScreenDialogs::ScreenDialogs;
  // The text is stored before the box is shown, so a box whose wait for input ends in an exception
  // is still on the list. Entries look like "5:text", the kind first.
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override {
    boxes.push_back(std::to_string(kind) + ":" + std::string(text));
    return ScreenDialogs::message_box(kind, text, default_button, buttons);
  }
  std::vector<std::string> boxes;
};

class DialogFixture : public UiFixture {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart; clearing the directory first
    // removes what an earlier process with the same id left.
    root_ = std::filesystem::path(::testing::TempDir()) / ("tavo_dlg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "PRT");
    DriveMap drives;
    // Drives count from A: as 0, so index 2 is C:.
    drives.roots[2] = root_.string();
    reset_dos_state(drives, "C:\\");
    set_all_directories(dirs, "C:\\");
    dirs.start_dir = "C:\\";
    dirs.program_dir = "C:\\";
    dirs.printers_dir = "C:\\PRT\\";
    start_screen();
    recorder_ = std::make_unique<RecordingDialogs>(*ui);
    before_recorder_ = set_dialogs(recorder_.get());
    context_ = std::make_unique<DialogContext>(DialogContext{*ui, settings, printer_settings, dirs, printer, font,
                                                             print_scale, WorkArea{}, false, DialogHooks{}});
    // EXPECT inside the hook marks the test as failed but lets the dialog run on to its end.
    context_->hooks.write_printer_settings = [this] {
      EXPECT_EQ(write_printer_settings_file(dirs.start_dir, true, printer_settings), kOk);
    };
    context_->hooks.write_system_settings = [this] {
      EXPECT_EQ(write_system_settings_file(dirs.start_dir, true, settings), kOk);
    };
  }
  void TearDown() override {
    // The recorder dies with the fixture, so the previous dialogs must be back in place before
    // that.
    set_dialogs(before_recorder_);
    UiFixture::TearDown();
    std::filesystem::remove_all(root_);
  }

  DialogContext& context() { return *context_; }
  const std::vector<std::string>& boxes() const { return recorder_->boxes; }
  // Searches the whole entry, kind prefix included, in every box so far.
  bool box_shown(const std::string& part) const {
    for (const std::string& b : recorder_->boxes) {
      if (b.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // A screen point of a place relative to the work area (55, 16).
  static std::string at(int x, int y) { return std::to_string(55 + x) + " " + std::to_string(16 + y); }
  // The closing newline lets steps be joined with +; click(100, 150) gives "click left 155 166".
  static std::string click(int x, int y) { return "click left " + at(x, y) + "\n"; }
  // A main-row icon: load 14, save 15, help 17.
  static std::string click_icon(int field) {
    // Icons are 43 pixels apart, counted from field 9; save (15) gives x = 40 + 258 + 16 = 314, y
    // = 459.
    return "click left " + std::to_string(40 + 43 * (field - 9) + 16) + " " + std::to_string(479 - 36 + 16) + "\n";
  }
  // OK and ABBRUCH of the settings dialogs.
  static std::string click_ok() { return click(579 / 2 - 80, 408 - 16); }
  static std::string click_cancel() { return click(579 / 2 + 80, 408 - 16); }
  // A row of the file selector (1 = first row shown).
  std::string click_selector_row(int row) const {
    // Reads the selector's place when the script is built, not when it is played. Row 3 lies 75
    // pixels below the selector's top.
    const int x = 8 * ui->selector.sel_col, y = 10 * ui->selector.sel_row;
    return "click left " + std::to_string(x + 80) + " " + std::to_string(y + 45 + 10 * row) + "\n";
  }

  // A shipped printer definition into C:\PRT\ (CP437, CR LF), with lines
  // whose keyword is given replaced.
  void install_printer(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes = {},
                       const std::string& as = "") {
    std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/data/printers/" + name);
    std::ostringstream text;
    std::string line;
    while (std::getline(in, line)) {
      for (const auto& [key, value] : changes) {
        // The whole line is replaced, so the value brings its own leading blank: "DICHTE HALB
        // VERTIKAL:" with " 0". Keys are compared before the conversion, thus in UTF-8.
        if (line.rfind(key, 0) == 0) line = key + value;
      }
      text << utf8_to_cp437(line) << "\r\n";
    }
    std::ofstream(root_ / "PRT" / (as.empty() ? name : as), std::ios::binary) << text.str();
  }
  bool load_printer(const std::string& name) {
    return load_printer_definition("C:\\PRT\\" + name, printer, printer_settings, dirs);
  }
  // Reads into a fresh object, so a test that saves midway and then changes more can tell the
  // saved state from printer_settings.
  PrinterSettings saved_printer_settings() {
    PrinterSettings read;
    EXPECT_TRUE(read_printer_settings_file(dirs.start_dir, true, read));
    return read;
  }
  Settings saved_system_settings() {
    Settings read;
    EXPECT_TRUE(read_system_settings_file(dirs.start_dir, true, read));
    return read;
  }

  std::filesystem::path root_;
  Directories dirs;
  PrinterSettings printer_settings;
  PrinterState printer;
  VectorFont font;
  double print_scale = 4.0;

 private:
  std::unique_ptr<RecordingDialogs> recorder_;
  Dialogs* before_recorder_ = nullptr;
  std::unique_ptr<DialogContext> context_;
};

}  // namespace tavo::test
