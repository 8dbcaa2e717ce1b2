#pragma once
// A print job on a shipped printer definition with structograms built in
// memory, its output kept in memory or in a scratch file, and dialogs that
// record every box and face.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../output_test_support.h"
#include "stream_decoders.h"
#include "model/struk.h"
#include "model/structogram_list.h"
#include "model/text_lines.h"
#include "output/print_job/print_job.h"
#include "render/fonts/font_file.h"

namespace tavo::testing {

// Boxes as RecordingDialogs does, faces too, and a file selector that
// answers with `output_file`.
class JobDialogs : public RecordingDialogs {
 public:
  void draw_box_face(int kind, std::string_view text) override { faces.push_back({kind, std::string(text), 0, ""}); }
  [[nodiscard]] ErrorCode file_selector(FileSelection& selection) override {
    selections.push_back(selection.title);
    if (output_file.empty()) {
      selection.aborted = true;
      return kOk;
    }
    selection.file_name = output_file;
    selection.aborted = false;
    return kOk;
  }
  std::vector<Box> faces;
  std::vector<std::string> selections;
  std::string output_file;
};

class PrintJobFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // DOS paths end at 80 characters: short directory names.
    static int run = 0;
    dir = scratch_dir("pj" + std::to_string(++run));
    ASSERT_EQ(init_structogram_list(system.symbol_defaults, program), kOk);
    ASSERT_EQ(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"), kOk);
    system.confirm_print_each = false;
    directories.fonts_dir = std::string(TAVO_BIN_DIR) + "/";
  }

  // Loads data/printers/NAME; the output goes to memory (`stream`) unless
  // the type writes a file.
  void use_printer(const std::string& name) {
    ASSERT_TRUE(load_data_printer(name, dir, *printer, settings, directories));
    connect_to_memory(*printer, stream);
    printer->channel.port_closed = false;
    dialogs.output_file = (dir / "OUT.IMG").string();
  }

  // The first structogram gets `statements` statements; more structograms
  // are appended with their own.
  TreeNode* structogram(int statements, const std::string& name = "") {
    TreeNode* root = program.first;
    const std::string label = name.empty() ? "S" + std::to_string(structograms_ + 1) : name;
    if (structograms_ > 0) {
      TreeNode* made = nullptr;
      EXPECT_EQ(append_structogram(system.symbol_defaults, program, label, made), kOk);
      root = made;
    } else {
      root->object->root()->name.assign(label);
    }
    ++structograms_;
    TreeNode* last = root->first_column;
    for (int i = 0; i < statements; ++i) {
      TreeNode* made = nullptr;
      EXPECT_EQ(insert_new_after(system.symbol_defaults, last, ObjectKind::Statement, made), kOk);
      set_single_line("Anweisung " + std::to_string(i + 1), made->object->text);
      last = made;
    }
    return root;
  }

  // A parallel construct of `columns` columns below the root: a wide symbol.
  void widen(TreeNode* root, int columns) {
    TreeNode* par = nullptr;
    EXPECT_EQ(insert_new_after(system.symbol_defaults, column_last(root->first_column), ObjectKind::Parallel, par),
              kOk);
    for (int i = 1; i < columns; ++i) {
      TreeNode* made = nullptr;
      EXPECT_EQ(append_new_column(system.symbol_defaults, par, ObjectKind::Statement, made), kOk);
    }
  }

  PrintJob job() {
    PrintJob j{*printer, settings, system, directories, program, font, text_size, output};
    return j;
  }

  // Form feeds of the PCL stream, found by decoding it (raster rows may
  // hold byte 12).
  int pcl_ejects() const {
    const Decoded d = decode_pcl(stream);
    EXPECT_TRUE(d.valid) << d.fault;
    return d.form_feeds;
  }

  // The number of times `what` occurs in the stream.
  int count(const std::string& what) const {
    int n = 0;
    for (std::size_t at = stream.find(what); at != std::string::npos; at = stream.find(what, at + what.size())) ++n;
    return n;
  }

  std::filesystem::path dir;
  Settings system;
  PrinterSettings settings;
  Directories directories;
  StructogramList program;
  VectorFont font;
  TextSizeState text_size;
  OutputState output;
  std::unique_ptr<PrinterState> printer = std::make_unique<PrinterState>();
  std::string stream;
  JobDialogs dialogs;

 private:
  int structograms_ = 0;
};

}  // namespace tavo::testing
