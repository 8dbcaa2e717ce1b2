#pragma once
// Shared fixtures of the output tests: a print device that keeps its bytes,
// dialogs that record every box, definition files in a temporary directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/directories.h"
#include "support/scratch_file.h"
#include "config/printer_settings.h"
#include "output/print_channel.h"
#include "output/printer_state.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo::testing {

class MemoryDevice : public PrintDevice {
 public:
  explicit MemoryDevice(std::string& out, ErrorCode fail_with = kOk) : out_(out), fail_with_(fail_with) {}
  [[nodiscard]] ErrorCode write(std::string_view bytes) override {
    if (fail_with_ != kOk) return fail_with_;
    out_ += bytes;
    return kOk;
  }

 private:
  std::string& out_;
  ErrorCode fail_with_;
};

struct Box {
  int kind;
  std::string text;
  int default_button;
  std::string buttons;
};

// Records each box and answers from a queue (then with the default button).
class RecordingDialogs : public Dialogs {
 public:
  RecordingDialogs() { previous_ = set_dialogs(this); }
  ~RecordingDialogs() override { set_dialogs(previous_); }
  int message_box(int kind, std::string_view text, int default_button, std::string_view buttons) override {
    boxes.push_back({kind, std::string(text), default_button, std::string(buttons)});
    if (!answers.empty()) {
      const int a = answers.front();
      answers.pop_front();
      return a;
    }
    return default_button > 0 ? default_button : 1;
  }
  void show_error(ErrorCode code, std::string_view, std::string_view) override { errors.push_back(code); }

  std::vector<Box> boxes;
  std::vector<ErrorCode> errors;
  std::deque<int> answers;

 private:
  Dialogs* previous_ = nullptr;
};

// A fresh directory below the system's temporary directory.
inline std::filesystem::path scratch_dir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("tavo_output_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  test::remove_when_passed(dir.string());
  return dir;
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// UTF-8 lines (LF) as the CP437 text with CR LF that the program reads.
inline std::string dos_text(std::string_view utf8) {
  std::string out;
  for (char c : utf8_to_cp437(utf8)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A printer connected to memory: ready, with the given type and sequences.
inline void connect_to_memory(PrinterState& printer, std::string& out) {
  printer.channel.port = std::make_unique<MemoryDevice>(out);
}

inline std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

}  // namespace tavo::testing

namespace tavo::testing {

// A printer definition of data/printers as the program reads it (CP437 with
// CR LF), written into `dir` and loaded.
bool load_data_printer(const std::string& name, const std::filesystem::path& dir, PrinterState& printer,
                       PrinterSettings& settings, Directories& directories);

// Runs a shell command; its exit status, with its output in `output`.
int run_command(const std::string& command, std::string* output = nullptr);

// The number of black pixels of a binary PBM (P4) file; -1 when it is none.
long count_black_pbm(const std::filesystem::path& path);

}  // namespace tavo::testing
