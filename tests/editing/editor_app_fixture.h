/*
 * Each test gets its own directory, named after the process id and the test, holding a TAVO.INI
 * and the program to load. SetUp puts the recording dialogs in place before it creates the
 * application and renders the main screen, and TearDown takes these down in the reverse order. A
 * test fills the answers beforehand and later reads the recorded texts and error codes.
 */
#pragma once
// A real EditorApp over a headless VGA screen, started on LANG.SMD (one tall
// structogram of 80 statements) in a fresh directory, with the boxes answered
// by a recording delegate.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "editing/editor_app.h"
#include "editing/main_screen.h"
#include "platform/graphics/graphics.h"
#include "ui/dialogs.h"

namespace tavo::test {

class RecordingDialogs : public Dialogs {
 public:
  // With no queued answer the default button is chosen, or button 1 when the default is 0, so a
  // test queues only the answers it cares about.
  int message_box(int, std::string_view text, int default_button, std::string_view) override {
    texts.emplace_back(text);
    if (answers.empty()) return default_button > 0 ? default_button : 1;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  void show_error(ErrorCode code, std::string_view, std::string_view) override { errors.push_back(code); }
  // A cancelled selector is reported through aborted, not through the return code, which is kOk
  // either way.
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override {
    if (selector_file.empty()) {
      selection.aborted = true;
      return kOk;
    }
    selection.file_name = selector_file;
    return kOk;
  }
  std::vector<std::string> texts;
  std::vector<ErrorCode> errors;
  std::deque<int> answers;
  std::string selector_file;
};

// Turns "/tmp/x" into "C:\tmp\x\"; the closing backslash lets callers append a file name directly.
inline std::string dos_dir(const std::filesystem::path& host) {
  std::string dos = "C:" + host.string();
  for (char& c : dos) {
    if (c == '/') c = '\\';
  }
  return dos.back() == '\\' ? dos : dos + "\\";
}

class EditorAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("tavo_editor_app_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string bin = dos_dir(TAVO_BIN_DIR);
    std::ofstream(dir / "TAVO.INI") << "DRIVERS:" << bin << "\r\nFONTS:" << bin << "\r\nSMD:" << dos_dir(dir)
                                    << "\r\n";
    // A tall main structogram: 80 statements.
    std::ofstream smd(dir / "LANG.SMD", std::ios::binary);
    smd << "PROGRAM Lang\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
    for (int i = 0; i < 80; ++i) smd << "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nx := " << i << "\r\nTEXTEND\r\nATTR_END\r\n";
    smd << "END\r\n\r\n";
    smd.close();
    previous = set_dialogs(&boxes);
    app = std::make_unique<EditorApp>(pc);
    // The delegate points into the application's settings, so this has to wait until the
    // application exists.
    boxes.settings = &app->settings;
    ASSERT_EQ(render_main_screen(*app, (dir / "TAVO.INI").string(), dos_dir(dir) + "LANG.SMD"), kOk);
    ASSERT_TRUE(boxes.errors.empty());
  }
  void TearDown() override {
    app.reset();
    set_dialogs(previous);
    close_graph(g);
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  Graphics g;
  // Initialised from g, which therefore has to be declared first.
  Pc pc{g};
  RecordingDialogs boxes;
  Dialogs* previous = nullptr;
  std::unique_ptr<EditorApp> app;
};

}  // namespace tavo::test
