// Loading programs of many structograms and structograms of long texts:
// both grow linearly, so doubling the count doubles the time.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "model/text_lines.h"
#include "model/tree_3d.h"
#include "platform/dos/dos_error.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

#include "bench_support.h"

using tavo::bench::must;

namespace tavo {
namespace {

// Writes a program file of a chosen shape and times load_as_new on it. Before the timed loop,
// load() installs the silent dialogs, sets the heap budget and has write_program() build and save
// the file; each pass then reads it into a new Program. A message box is answered at once, so no
// run waits for a user.
class SilentDialogs : public Dialogs {
 public:
  int message_box(int, std::string_view, int d, std::string_view) override { return d > 0 ? d : 1; }
  void show_error(ErrorCode, std::string_view, std::string_view) override {}
};

struct Program {
  Settings settings;
  PrinterSettings printer;
  StructogramList list;
  // Built from list, settings and printer, so it must stay declared after them: members are
  // initialized in declaration order.
  SmdContext context{list, settings, printer, {}, {}};
  Program() { must(init_structogram_list(settings.symbol_defaults, list)); }
};

std::string bench_file() { return (std::filesystem::temp_directory_path() / "TAVOMANY.SMD").string(); }

// `structograms` structograms of three statements, the first holding
// `text_lines` lines, written to the bench file.
void write_program(int structograms, int text_lines) {
  Program p;
  const SymbolDefaults& d = p.settings.symbol_defaults;
  TreeNode* root = p.list.first;
  for (int s = 0; s < structograms; ++s) {
    // The initialized list already has its first structogram, so only the later ones are appended,
    // each behind the previous root.
    if (s > 0) must(append_structogram_after(d, p.list, root, "Teil" + std::to_string(s), root));
    TreeNode* cursor = root->first_column;
    for (int i = 0; i < 3; ++i) {
      TreeNode* made = nullptr;
      must(insert_new_after(d, cursor, ObjectKind::Statement, made));
      if (i == 0 && text_lines > 0) {
        // Drops whatever text the new statement came with, so that it holds only the lines made
        // below.
        free_lines(made->object->text);
        TextLine* at = nullptr;
        for (int line = 0; line < text_lines; ++line) {
          TextLine* made_line = make_line("Zeile " + std::to_string(line) + " eines langen Textes");
          // must() ends the run here, so a null line is never inserted.
          if (made_line == nullptr) must(kDosNotEnoughMemory);
          insert_line_after(made->object->text, at, made_line);
        }
      } else if (!set_single_line("x := x + " + std::to_string(i), made->object->text)) {
        must(kDosNotEnoughMemory);
      }
      cursor = made;
    }
  }
  must(write_all(p.context, bench_file()));
}

void load(benchmark::State& state, int structograms, int text_lines) {
  SilentDialogs dialogs;
  set_dialogs(&dialogs);
  // This is 4 GiB; the braces make the shift a std::size_t one, since 4 << 30 does not fit a
  // 32-bit int.
  heap_budget().reset(std::size_t{4} << 30);
  write_program(structograms, text_lines);
  const auto bytes = std::filesystem::file_size(bench_file());
  for (auto _ : state) {
    // Making and freeing the Program stay outside the timing, so that only load_as_new counts.
    state.PauseTiming();
    auto p = std::make_unique<Program>();
    state.ResumeTiming();
    must(load_as_new(p->context, bench_file()));
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  std::filesystem::remove(bench_file());
  // dialogs is a local object, so the registered pointer must not outlive this call.
  set_dialogs(nullptr);
}

void BM_LoadManyStructograms(benchmark::State& state) { load(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_LoadManyStructograms)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_LoadLongText(benchmark::State& state) { load(state, 1, static_cast<int>(state.range(0))); }
BENCHMARK(BM_LoadLongText)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavo
