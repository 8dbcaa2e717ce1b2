// Reading and writing a program of 100,000 symbols of every kind, and the
// heap a one-line statement costs.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "model/tree_3d.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

#include "bench_support.h"

using tavo::bench::must;

namespace tavo {
namespace {

constexpr int kSymbols = 100000;

class SilentDialogs : public Dialogs {
 public:
  int message_box(int, std::string_view, int d, std::string_view) override { return d > 0 ? d : 1; }
  void show_error(ErrorCode, std::string_view, std::string_view) override {}
};

struct Program {
  Settings settings;
  PrinterSettings printer;
  StructogramList list;
  SmdContext context{list, settings, printer, {}, {}};
};

// Fills one column after `cursor` with a mix of every kind, nesting to a few
// levels, until `budget` symbols are made.
void fill(const SymbolDefaults& d, TreeNode* cursor, int depth, int& budget) {
  static const ObjectKind kinds[] = {
      ObjectKind::Statement,   ObjectKind::ProcedureCall,       ObjectKind::Statement,
      ObjectKind::PreTestLoop, ObjectKind::SimpleAlternative,   ObjectKind::Statement,
      ObjectKind::Exit,        ObjectKind::MultipleAlternative, ObjectKind::PostTestLoop,
      ObjectKind::Statement,   ObjectKind::CountedLoop,         ObjectKind::Parallel,
  };
  for (int i = 0; i < 12 && budget > 0; ++i) {
    ObjectKind kind = kinds[(i + depth) % 12];
    if (depth >= 5 && !(kind == ObjectKind::Statement || kind == ObjectKind::ProcedureCall || kind == ObjectKind::Exit)) {
      kind = ObjectKind::Statement;
    }
    TreeNode* made = nullptr;
    if (insert_new_after(d, cursor, kind, made) != kOk) return;
    --budget;
    set_single_line("Anweisung " + std::to_string(budget) + " mit etwas Text", made->object->text);
    cursor = made;
    // By index: filling a column may replace its placeholder head.
    for (int c = 0; c < column_count(made); ++c) {
      TreeNode* at = nth_column(made, c);
      if (is_branch_label(at->kind())) at = at->next;
      fill(d, at, depth + 1, budget);
    }
  }
}

std::string bench_file() { return (std::filesystem::temp_directory_path() / "TAVOBNCH.SMD").string(); }

std::unique_ptr<Program> generated() {
  auto p = std::make_unique<Program>();
  must(init_structogram_list(p->settings.symbol_defaults, p->list));
  int budget = kSymbols;
  TreeNode* root = p->list.first;
  while (budget > 0) {
    fill(p->settings.symbol_defaults, root->first_column, 1, budget);
    if (budget > 0) must(append_structogram(p->settings.symbol_defaults, p->list, "Teil" + std::to_string(budget), root));
  }
  return p;
}

void BM_WriteAll(benchmark::State& state) {
  SilentDialogs dialogs;
  set_dialogs(&dialogs);
  auto p = generated();
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    must(write_all(p->context, bench_file()));
    bytes = std::filesystem::file_size(bench_file());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  set_dialogs(nullptr);
}

void BM_ReadAsNew(benchmark::State& state) {
  SilentDialogs dialogs;
  set_dialogs(&dialogs);
  {
    auto p = generated();
    must(write_all(p->context, bench_file()));
  }
  const auto bytes = std::filesystem::file_size(bench_file());
  // Reading into the empty program of a start; the previous iteration's
  // program is freed outside the timing (BM_ReplaceProgram times both).
  auto p = std::make_unique<Program>();
  for (auto _ : state) {
    state.PauseTiming();
    p = std::make_unique<Program>();
    must(init_structogram_list(p->settings.symbol_defaults, p->list));
    malloc_trim(0);  // malloc's deferred work of that free, not the reading's
    state.ResumeTiming();
    must(load_as_new(p->context, bench_file()));
  }
  p.reset();
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["symbols"] = kSymbols;
  set_dialogs(nullptr);
}

// Loading the file again over a program read before: reading and freeing
// the old program, as the editor's "Neu" load does.
void BM_ReplaceProgram(benchmark::State& state) {
  SilentDialogs dialogs;
  set_dialogs(&dialogs);
  {
    auto p = generated();
    must(write_all(p->context, bench_file()));
  }
  const auto bytes = std::filesystem::file_size(bench_file());
  Program p;
  must(init_structogram_list(p.settings.symbol_defaults, p.list));
  for (auto _ : state) must(load_as_new(p.context, bench_file()));
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["symbols"] = kSymbols;
  set_dialogs(nullptr);
}

// Heap of one-line statements: budget bytes and what malloc really holds.
void BM_StatementHeap(benchmark::State& state) {
  constexpr int kCount = 100000;
  double budget_per = 0;
  double malloc_per = 0;
  for (auto _ : state) {
    Program p;
    must(init_structogram_list(p.settings.symbol_defaults, p.list));
    const std::size_t budget_before = heap_budget().used_bytes();
    const std::size_t malloc_before = mallinfo2().uordblks;
    TreeNode* at = p.list.first->first_column;
    for (int i = 0; i < kCount; ++i) {
      TreeNode* made = nullptr;
      must(insert_new_after(p.settings.symbol_defaults, at, ObjectKind::Statement, made));
      set_single_line("i := i + 1", made->object->text);
      at = made;
    }
    budget_per = static_cast<double>(heap_budget().used_bytes() - budget_before) / kCount;
    malloc_per = static_cast<double>(mallinfo2().uordblks - malloc_before) / kCount;
  }
  state.counters["budget_bytes_per_statement"] = budget_per;
  state.counters["malloc_bytes_per_statement"] = malloc_per;
}

BENCHMARK(BM_WriteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAsNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementHeap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tavo
