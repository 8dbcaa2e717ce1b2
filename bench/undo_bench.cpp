// The undo history on programs as users write them: many structograms of
// 100 statements each (10,000 and 100,000 symbols in all). An edit with its
// history step (insert a statement, mark the change, record it), and one
// undo and one redo, through a real EditorApp over a headless screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "editing/editor_app.h"
#include "editing/history/history_commands.h"
#include "editing/main_screen.h"
#include "editing/operations/edit_rules.h"
#include "platform/graphics/graphics.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

#include "bench_support.h"

using tavo::bench::must;

namespace {

using namespace tavo;

std::string dos_dir(const std::filesystem::path& host) {
  std::string dos = "C:" + host.string();
  for (char& c : dos) {
    if (c == '/') c = '\\';
  }
  return dos.back() == '\\' ? dos : dos + "\\";
}

// A started editor on a program of `symbols` statements in structograms of 100.
struct Editor {
  explicit Editor(int symbols) {
    dir = std::filesystem::temp_directory_path() / ("tavo_undo_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string bin = dos_dir(TAVO_BIN_DIR);
    std::ofstream(dir / "TAVO.INI") << "DRIVERS:" << bin << "\r\nFONTS:" << bin << "\r\nSMD:" << dos_dir(dir)
                                    << "\r\n";
    std::ofstream smd(dir / "BIG.SMD", std::ios::binary);
    smd << "PROGRAM Gross\r\n";
    for (int s = 0; s < symbols / 100; ++s) {
      smd << "PROCEDURE P" << s << "\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
      for (int i = 0; i < 100; ++i) smd << "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nx := x + " << i << "\r\nTEXTEND\r\nATTR_END\r\n";
      smd << "END\r\n\r\n";
    }
    smd.close();
    heap_budget().reset(1u << 30);
    app = std::make_unique<EditorApp>(pc);
    must(render_main_screen(*app, (dir / "TAVO.INI").string(), dos_dir(dir) + "BIG.SMD"));
    reset_history(*app);
  }
  ~Editor() {
    app.reset();
    close_graph(g);
    std::filesystem::remove_all(dir);
  }

  // One statement inserted after the first of the active structogram.
  void edit() {
    TreeNode* first = app->program.active->first_column;
    insert_symbol(app->settings.symbol_defaults, first, ObjectKind::Statement, DragButton::kRight);
    app->program.modified = true;
    note_changes(*app);
  }

  std::filesystem::path dir;
  Graphics g;
  Pc pc{g};
  std::unique_ptr<EditorApp> app;
};

void BM_EditWithItsHistoryStep(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  for (auto _ : state) e.edit();
  state.counters["steps"] = static_cast<double>(e.app->history.steps());
}
BENCHMARK(BM_EditWithItsHistoryStep)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedo(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  e.edit();
  for (auto _ : state) {
    undo_command(*e.app);
    redo_command(*e.app);
  }
  state.SetLabel("one undo and one redo");
}
BENCHMARK(BM_UndoAndRedo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
