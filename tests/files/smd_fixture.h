#pragma once
// A fresh program state, a temporary directory and dialogs that record every
// box, for the structogram file tests.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "files/smd_context.h"
#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "platform/cp437.h"
#include "platform/dos/dos_state.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

namespace tavo::test {

class RecordingDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int default_button, std::string_view) override {
    boxes.push_back(std::to_string(kind) + ":" + std::string(text));
    return answer > 0 ? answer : (default_button > 0 ? default_button : 1);
  }
  void show_error(ErrorCode code, std::string_view, std::string_view text) override {
    errors.push_back(code);
    error_texts.emplace_back(text);
  }

  std::vector<std::string> boxes;
  std::vector<ErrorCode> errors;
  std::vector<std::string> error_texts;  // with the file an error names
  int answer = 0;
};

// LF text as a DOS file: CR LF line ends, CP437.
inline std::string dos_text(const std::string& utf8_with_lf) {
  std::string out;
  for (char c : utf8_to_cp437(utf8_with_lf)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class SmdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heap_budget().reset(HeapBudget::kDefaultLimit);
    previous_ = set_dialogs(&dialogs);
    dir_ = std::filesystem::temp_directory_path() /
           ("TAVOSMD" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    // The files are reached through drive T:, which is the test directory.
    DriveMap drives = drive_map_from_environment();
    drives.roots[static_cast<std::size_t>('T' - 'A')] = dir_.string();
    reset_dos_state(drives);
    ASSERT_EQ(init_structogram_list(settings.symbol_defaults, program), kOk);
  }
  void TearDown() override {
    set_dialogs(previous_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
    heap_budget().fail_after(-1);
  }

  // The DOS path of a file in the test directory.
  std::string path(const std::string& name) const { return "T:\\" + name; }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  // Loads `bytes` as new; the reported code.
  [[nodiscard]] ErrorCode load(const std::string& bytes, const std::string& name = "IN.SMD") {
    put(name, bytes);
    return load_as_new(context, path(name));
  }
  // Writes the whole program and gives the file's bytes.
  std::string save(const std::string& name = "OUT.SMD") {
    EXPECT_EQ(write_all(context, path(name)), kOk);
    return get(name);
  }

  Settings settings;
  PrinterSettings printer;
  StructogramList program;
  RecordingDialogs dialogs;
  SmdContext context{program, settings, printer, {}, {}};
  std::filesystem::path dir_;

 private:
  Dialogs* previous_ = nullptr;
  static inline int counter_ = 0;
};

}  // namespace tavo::test
