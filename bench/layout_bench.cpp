// layout_structogram over a program of 100 structograms with 100,000
// symbols of every kind in all, nested up to depth 12, each fitting the
// 16-bit sizes, with and without remeasuring, with the 8x8 screen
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

#include "bench_support.h"

using tavo::bench::must;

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
constexpr int kStructograms = 100;
constexpr int kMaxDepth = 12;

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

// One structogram of about `size` symbols of every kind: a chain nested
// `depth` deep, the rest spread at random (fixed seed), as users write them.
TreeNode* make_structogram(const SymbolDefaults& d, int size, int depth, std::uint32_t seed) {
  TreeNode* root = nullptr;
  must(create_object(d, ObjectKind::Root, root));
  std::vector<Point> points{{root->first_column, 1}};
  const ObjectKind composite[] = {ObjectKind::PreTestLoop, ObjectKind::PostTestLoop, ObjectKind::CountedLoop,
                                  ObjectKind::SimpleAlternative, ObjectKind::MultipleAlternative,
                                  ObjectKind::Parallel};
  const ObjectKind all[] = {ObjectKind::Statement,   ObjectKind::Statement,          ObjectKind::Statement,
                            ObjectKind::ProcedureCall, ObjectKind::Exit,            ObjectKind::PreTestLoop,
                            ObjectKind::PostTestLoop, ObjectKind::CountedLoop,       ObjectKind::SimpleAlternative,
                            ObjectKind::MultipleAlternative, ObjectKind::Parallel};
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  int made_count = 1;
  const auto add = [&](std::size_t at, ObjectKind kind) {
    TreeNode* made = nullptr;
    if (insert_new_after(d, points[at].last, kind, made) != kOk) return;
    points[at].last = made;
    const int level = points[at].depth;
    switch (made_count++ % 4) {
      case 0: set_single_line("Zaehler := Zaehler + 1", made->object->text); break;
      case 1: append_line(made->object->text, "zweite Zeile\tmit Tab"); break;
      default: break;
    }
    if (level < depth) {
      for (TreeNode* head = made->first_column; head != nullptr; head = head->next_column) {
        TreeNode* last = head;
        while (last->next != nullptr) last = last->next;
        points.push_back({last, level + 1});
      }
    }
  };
  std::size_t deepest = 0;
  for (int level = 0; level < depth - 1; ++level) {
    add(deepest, composite[level % 6]);
    deepest = points.size() - 1;
  }
  while (count_nodes(root) < size) {
    for (int i = 0; i < 50; ++i) {
      // the deeper of two places, so the structogram spreads sideways
      std::size_t at = next(static_cast<std::uint32_t>(points.size()));
      const std::size_t other = next(static_cast<std::uint32_t>(points.size()));
      if (points[other].depth > points[at].depth) at = other;
      ObjectKind kind = all[next(11)];
      if (points[at].depth >= depth) kind = ObjectKind::Statement;
      add(at, kind);
    }
  }
  // Records in document order, as the file reader allocates them.
  TreeNode* copy = nullptr;
  if (copy_object(d, root, copy) == kOk) {
    free_tree(root);
    root = copy;
  }
  return root;
}

// A program of 100 structograms of about 1,000 symbols each, nested up to 12
// deep: 100,000 symbols whose every size fits the 16-bit fields.
struct BigProgram {
  BigProgram() {
    for (int i = 0; i < kStructograms; ++i) {
      roots.push_back(make_structogram(settings.symbol_defaults, kSymbols / kStructograms, kMaxDepth,
                                       12345u + static_cast<std::uint32_t>(i)));
      symbols += count_nodes(roots.back());
    }
  }
  ~BigProgram() {
    for (TreeNode* root : roots) free_tree(root);
  }

  Settings settings;
  PrinterSettings printer;
  std::vector<TreeNode*> roots;
  int symbols = 0;
};

BigProgram& program() {
  static BigProgram big;
  return big;
}

VectorFont& sans() {
  static VectorFont font;
  if (!font.loaded) {
    const char* env = std::getenv("TAVO_FONT");
    must(read_font_file(font, env ? std::string(env) : std::string(TAVO_BIN_DIR) + "/SANS.CHR"));
  }
  return font;
}

void run_layout(benchmark::State& state, bool remeasure, bool print_image) {
  BigProgram& big = program();
  VectorFont& font = sans();
  if (!font.loaded) {
    state.SkipWithError("SANS.CHR not found");
    return;
  }
  big.settings.print_image_off = !print_image;
  TextSizeState size;
  LayoutContext context{font, size, big.settings, big.printer};
  ErrorCode first = kOk;
  for (TreeNode* root : big.roots) {
    if (const ErrorCode e = layout_structogram(context, root, true); first == kOk) first = e;  // measured once
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = g_allocations;
    for (TreeNode* root : big.roots) {
      const ErrorCode error = layout_structogram(context, root, remeasure);
      benchmark::DoNotOptimize(error);
      if (first == kOk) first = error;
    }
    allocations += g_allocations - before;
  }
  state.counters["symbols"] = big.symbols;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["error"] = first;
  if (allocations != 0) state.SkipWithError("the layout allocated memory");
  // A layout that overflowed its sizes is clamped and would time something else.
  if (first != kOk) state.SkipWithError("a structogram did not fit the 16-bit sizes");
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
