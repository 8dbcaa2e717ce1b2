// Redrawing the work area of a 100,000-symbol structogram at several scroll
// positions. The structogram is a case distinction of 64 columns, each a
// long sequence of statements, loops and alternatives (heights stay within
// the 16-bit sizes of the layout).
#include <benchmark/benchmark.h>

#include <string>

#include "model/struk.h"
#include "model/text_lines.h"
#include "render/drawing/screen_line_output.h"
#include "render/drawing/work_area.h"
#include "render/fonts/font_file.h"
#include "render/layout/layout.h"

#include "bench_support.h"

using tavo::bench::must;

namespace {

using namespace tavo;

// Builds one large structogram and times how fast draw_work_area repaints it from a given scroll
// offset. The BigStructogram constructor loads the font, grows the tree and lays it out; big()
// keeps that one object for all runs. redraw() switches the text mode in the shared settings, lays
// the tree out again and then repeats only the drawing call in the timed loop.
constexpr int kColumns = 64;

struct BigStructogram {
  Settings settings;
  PrinterSettings printer;
  VectorFont font;
  TextSizeState text_size;
  TreeNode* root = nullptr;
  int symbols = 0;

  BigStructogram() {
    must(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"));
    SymbolDefaults& d = settings.symbol_defaults;
    must(create_object(d, ObjectKind::Root, root));
    TreeNode* made = nullptr;
    must(insert_new_after(d, root->first_column, ObjectKind::MultipleAlternative, made));
    TreeNode* multi = made;
    ++symbols;
    TreeNode* head = multi->first_column;
    // head is both the place to insert after and the result, so the next pass goes on from the
    // column just made.
    for (int c = 1; c < kColumns; ++c) must(add_column_after(d, head, ObjectKind::Undefined, head));
    int n = 0;
    for (TreeNode* col = multi->first_column; col != nullptr; col = col->next_column, ++n) {
      TreeNode* last = col->next;  // the placeholder below the label
      // The symbols still missing are shared among the columns still to fill, which evens out
      // rounding and overshoot: the first column gets (100000 - 1) / 64 = 1562.
      const int per_column = (100000 - symbols) / (kColumns - n);
      int made_here = 0;
      while (made_here < per_column) {
        must(insert_new_after(d, last, ObjectKind::Statement, made));
        set_single_line("x := x + 1", made->object->text);
        last = made;
        ++made_here;
        // At every multiple of ten a loop and its body statement are added, so made_here goes from
        // 10 to 12, then from 20 to 22, and may pass per_column by up to two.
        if (made_here % 10 == 0) {
          must(insert_new_after(d, last, ObjectKind::PreTestLoop, made));
          TreeNode* body = nullptr;
          must(insert_new_after(d, made->first_column, ObjectKind::Statement, body));
          // Going back to the loop itself puts the next statements below it, not into its body.
          last = made;
          made_here += 2;
        }
      }
      symbols += made_here + 1;  // the label too
    }
    LayoutContext layout{font, text_size, settings, printer};
    must(layout_structogram(layout, root, true));
  }
  ~BigStructogram() { free_tree(root); }
};

BigStructogram& big() {
  static BigStructogram s;
  return s;
}

void redraw(benchmark::State& state, bool print_image) {
  BigStructogram& s = big();
  s.settings.print_image_off = !print_image;
  LayoutContext layout{s.font, s.text_size, s.settings, s.printer};
  // The two modes measure text differently, so sizes left by a run in the other mode must be
  // replaced before w and h are read.
  must(layout_structogram(layout, s.root, true));
  Graphics g;
  GraphicsOutput screen;
  int driver = kVga, mode = kVgaHi;
  start_graphics_output(screen, g, driver, mode, TAVO_BIN_DIR);
  OutputState output;
  ScreenLineOutput lines(screen, output, s.settings);
  DrawContext context{screen, s.font, s.text_size, s.settings, s.printer, output, lines};
  const WorkArea area;
  const int w = s.root->object->overall.w_s;
  const int h = s.root->object->overall.h_s;
  // range(0), range(1): the scroll position in per cent of the structogram.
  int sx = static_cast<int>(static_cast<long>(w) * state.range(0) / 100);
  int sy = static_cast<int>(static_cast<long>(h) * state.range(1) / 100);
  for (auto _ : state) {
    // Fresh copies let every pass start at the same offset, whatever the call does to x and y.
    int x = sx, y = sy;
    benchmark::DoNotOptimize(draw_work_area(context, s.root, area, x, y, kOk));
  }
  state.counters["symbols"] = s.symbols;
  state.counters["width"] = w;
  state.counters["height"] = h;
}

void BM_RedrawScreenText(benchmark::State& state) { redraw(state, false); }
void BM_RedrawPrintImage(benchmark::State& state) { redraw(state, true); }

BENCHMARK(BM_RedrawScreenText)->Args({0, 0})->Args({50, 50})->Args({0, 99})->Args({99, 99})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPrintImage)->Args({0, 0})->Args({50, 50})->Args({0, 99})->Args({99, 99})->Unit(benchmark::kMillisecond);

}  // namespace
