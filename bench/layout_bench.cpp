// layout_structogram over one structogram of 100,000 symbols of every kind,
// nested up to depth 50, with and without remeasuring, with the 8x8 screen
// metric and with the print image on (SANS.CHR from the build's bin
// directory, or TAVO_FONT=FILE.CHR). Every run also counts the allocations
// made during the layout and fails when there is one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/struk.h"
#include "model/text_lines.h"
#include "render/fonts/font_file.h"
#include "render/layout/layout.h"

namespace {

std::size_t g_allocations = 0;

}  // namespace

// The replaced operators pair malloc with free, which GCC cannot see through
// once they are inlined into the benchmark registrations.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t bytes) {
  ++g_allocations;
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace tavo;

constexpr int kSymbols = 100000;
constexpr int kMaxDepth = 50;

struct Point {
  TreeNode* last;  // the node new symbols go after in this column
  int depth;
};

int count_nodes(const TreeNode* top) {
  int n = 0;
  std::vector<const TreeNode*> todo{top};
  while (!todo.empty()) {
    const TreeNode* node = todo.back();
    todo.pop_back();
    ++n;
    for (const TreeNode* head = node->first_column; head != nullptr; head = head->next_column) {
      for (const TreeNode* e = head; e != nullptr; e = e->next) todo.push_back(e);
    }
  }
  return n;
}

// Every kind, a chain nested 50 deep, the rest spread at random (fixed seed).
struct BigStructogram {
  BigStructogram() {
    const SymbolDefaults& d = settings.symbol_defaults;
    create_object(d, ObjectKind::Root, root);
    std::vector<Point> points{{root->first_column, 1}};
    const ObjectKind composite[] = {ObjectKind::PreTestLoop, ObjectKind::PostTestLoop, ObjectKind::CountedLoop,
                                    ObjectKind::SimpleAlternative, ObjectKind::MultipleAlternative,
                                    ObjectKind::Parallel};
    const ObjectKind all[] = {ObjectKind::Statement,   ObjectKind::Statement,          ObjectKind::Statement,
                              ObjectKind::ProcedureCall, ObjectKind::Exit,            ObjectKind::PreTestLoop,
                              ObjectKind::PostTestLoop, ObjectKind::CountedLoop,       ObjectKind::SimpleAlternative,
                              ObjectKind::MultipleAlternative, ObjectKind::Parallel};
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 8) % n;
    };
    int made_count = 1;
    const auto add = [&](std::size_t at, ObjectKind kind) {
      TreeNode* made = nullptr;
      if (insert_new_after(d, points[at].last, kind, made) != kOk) return static_cast<TreeNode*>(nullptr);
      points[at].last = made;
      const int depth = points[at].depth;
      switch (made_count++ % 4) {
        case 0: set_single_line("Zaehler := Zaehler + 1", made->object->text); break;
        case 1: append_line(made->object->text, "zweite Zeile\tmit Tab"); break;
        default: break;
      }
      if (depth < kMaxDepth) {
        for (TreeNode* head = made->first_column; head != nullptr; head = head->next_column) {
          TreeNode* last = head;
          while (last->next != nullptr) last = last->next;
          points.push_back({last, depth + 1});
        }
      }
      return made;
    };
    std::size_t deepest = 0;
    for (int level = 0; level < kMaxDepth - 1; ++level) {
      add(deepest, composite[level % 6]);
      deepest = points.size() - 1;
    }
    int nodes = count_nodes(root);
    while (nodes < kSymbols) {
      for (int i = 0; i < 1000; ++i) {
        // the deeper of two places, so the program spreads sideways
        std::size_t at = next(static_cast<std::uint32_t>(points.size()));
        const std::size_t other = next(static_cast<std::uint32_t>(points.size()));
        if (points[other].depth > points[at].depth) at = other;
        ObjectKind kind = all[next(11)];
        if (points[at].depth >= kMaxDepth) kind = ObjectKind::Statement;
        add(at, kind);
      }
      nodes = count_nodes(root);
    }
    symbols = nodes;
    // Records in document order, as the file reader allocates them.
    TreeNode* copy = nullptr;
    if (copy_object(d, root, copy) == kOk) {
      free_tree(root);
      root = copy;
    }
  }
  ~BigStructogram() { free_tree(root); }

  Settings settings;
  PrinterSettings printer;
  TreeNode* root = nullptr;
  int symbols = 0;
};

BigStructogram& structogram() {
  static BigStructogram big;
  return big;
}

VectorFont& sans() {
  static VectorFont font;
  if (!font.loaded) {
    const char* env = std::getenv("TAVO_FONT");
    read_font_file(font, env ? std::string(env) : std::string(TAVO_BIN_DIR) + "/SANS.CHR");
  }
  return font;
}

void run_layout(benchmark::State& state, bool remeasure, bool print_image) {
  BigStructogram& big = structogram();
  VectorFont& font = sans();
  if (!font.loaded) {
    state.SkipWithError("SANS.CHR not found");
    return;
  }
  big.settings.print_image_off = !print_image;
  TextSizeState size;
  LayoutContext context{font, size, big.settings, big.printer};
  ErrorCode first = layout_structogram(context, big.root, true);  // every box measured once
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = g_allocations;
    const ErrorCode error = layout_structogram(context, big.root, remeasure);
    allocations += g_allocations - before;
    benchmark::DoNotOptimize(error);
    if (first == kOk) first = error;
  }
  state.counters["symbols"] = big.symbols;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["error"] = first;
  if (allocations != 0) state.SkipWithError("the layout allocated memory");
}

void bm_layout_remeasure(benchmark::State& state) { run_layout(state, true, false); }
void bm_layout_no_remeasure(benchmark::State& state) { run_layout(state, false, false); }
void bm_layout_print_image_remeasure(benchmark::State& state) { run_layout(state, true, true); }
void bm_layout_print_image_no_remeasure(benchmark::State& state) { run_layout(state, false, true); }

BENCHMARK(bm_layout_remeasure)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_layout_no_remeasure)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_layout_print_image_remeasure)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_layout_print_image_no_remeasure)->Unit(benchmark::kMillisecond);

}  // namespace
