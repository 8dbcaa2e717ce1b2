// Printing one structogram of 1,000 symbols (20 parallel columns of 50
// statements, fitted to an A4 sheet) as a 300-dpi PCX image, as PostScript
// and on the PDF printer, into memory: the drawing walk at printer
// resolution, the print field, the PCX rows, the PostScript lines or the
// cairo strokes. The same structogram exported (tavo-cli export: its layout
// for print, then the drawing) as PDF and as SVG. The PDF printer over many
// sheets: tall (one column), wide (40 columns) and turned structograms of
// 1,000 to 3,000 symbols at their own size, whose time and bytes grow with
// the sheets. PNG export of 10,000 symbols (50 columns of 200) at a screen's
// 96 dpi and at 300 dpi, beside the PCX print of the same picture.
// PRINT_BENCH_DUMP=FILE writes the last output for a look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/directories.h"
#include "model/struk.h"
#include "model/structogram_list.h"
#include "model/text_lines.h"
#include "output/print_job/print_job.h"
#include "output/printer_loading.h"
#include "output/vector_output/structogram_export.h"
#include "render/fonts/font_file.h"

#include "bench_support.h"

using tavo::bench::must;

namespace {

using namespace tavo;

class MemoryDevice : public PrintDevice {
 public:
  explicit MemoryDevice(std::string& out) : out_(out) {}
  [[nodiscard]] ErrorCode write(std::string_view bytes) override {
    out_ += bytes;
    return kOk;
  }

 private:
  std::string& out_;
};

// The structogram of a benchmark: `symbols` symbols in `columns` parallel
// columns (one: a single column of statements), fitted to the sheet or not.
struct Shape {
  int symbols = 1000;
  int columns = 20;
  bool turned = false;
  FitMode fit = FitMode::AUTO;
};

struct Bench {
  explicit Bench(const std::string& device, const Shape& shape = {}) {
    must(init_structogram_list(system.symbol_defaults, program));
    must(read_font_file(font, std::string(TAVO_BIN_DIR) + "/SANS.CHR"));
    settings.fit_mode = shape.fit;
    root = program.first;
    root->object->root()->turned = shape.turned;
    TreeNode* par = nullptr;
    int symbols = 1;  // the root
    if (shape.columns > 1) {
      must(insert_new_after(system.symbol_defaults, root->first_column, ObjectKind::Parallel, par));
      for (int c = 1; c < shape.columns; ++c) {
        TreeNode* made = nullptr;
        must(append_new_column(system.symbol_defaults, par, ObjectKind::Statement, made));
      }
      ++symbols;
    }
    const int per_column = (shape.symbols - symbols) / std::max(shape.columns, 1);
    for (int c = 0; c < std::max(shape.columns, 1); ++c) {
      TreeNode* last = par != nullptr ? nth_column(par, c) : root->first_column;
      for (int i = par != nullptr ? 1 : 0; i < per_column && symbols < shape.symbols; ++i, ++symbols) {
        TreeNode* made = nullptr;
        must(insert_new_after(system.symbol_defaults, last, ObjectKind::Statement, made));
        set_single_line("x := x + " + std::to_string(i), made->object->text);
        last = made;
      }
    }
    printer = std::make_unique<PrinterState>();
    load_printer_definition(std::string(TAVO_BIN_DIR) + "/" + device, *printer, settings, directories);
    printer->channel.redirection = std::make_unique<MemoryDevice>(bytes);
    printer->channel.redirected = true;
    printer->channel.port_closed = false;
    job = std::make_unique<PrintJob>(
        PrintJob{*printer, settings, system, directories, program, font, text_size, output});
    must(layout_for_print(*job, root));
  }

  // One structogram printed; the bytes written. The PDF printer's pages are
  // finished into the output as the print job does at its end.
  std::size_t run() {
    // Emptied in place, since the memory device keeps a reference to this very string. The lines
    // below reset what an earlier pass may have changed, so each pass prints under the same
    // conditions.
    bytes.clear();
    job->error = kOk;
    output.print_scale = settings.print_scale_setting;
    // Equal values put the position at the top of the page.
    printer->page_pos = printer->page_top = 236;
    std::unique_ptr<VectorCanvas> pages;
    // Goes by the type in the loaded definition, not by the file name. Each pass gets a new
    // canvas, which the printer only borrows.
    if (printer->definition.printer_type == kTypePdf) {
      pages = std::make_unique<VectorCanvas>(VectorFormat::kPdf, printer->definition.density_full_vertical);
      printer->canvas = pages.get();
    }
    print_one(*job, root, "Bench");
    if (pages) {
      std::string file;
      // The finished document goes into its own string first and is then appended, so bytes the
      // device has already taken are kept.
      if (pages->finish(file) != kOk) job->error = kVectorOutputFailed;
      bytes += file;
      // pages is destroyed on return, so the printer must not keep the pointer.
      printer->canvas = nullptr;
    }
    return bytes.size();
  }

  // The structogram exported as tavo-cli export does it.
  std::size_t export_as(VectorFormat format, double dpi = kExportDensity) {
    bytes.clear();
    VectorCanvas canvas(format, kExportDensity, dpi);
    job->error = export_structogram(*job, root, canvas);
    if (job->error == kOk) job->error = canvas.finish(bytes);
    return bytes.size();
  }

  Settings system;
  PrinterSettings settings;
  Directories directories;
  StructogramList program;
  VectorFont font;
  TextSizeState text_size;
  OutputState output;
  std::unique_ptr<PrinterState> printer;
  std::unique_ptr<PrintJob> job;
  std::string bytes;
  TreeNode* root = nullptr;
};

// Does nothing unless the variable is set. Each call overwrites the file, so after several
// benchmarks it holds the output of the last one.
void dump(const std::string& bytes) {
  const char* name = std::getenv("PRINT_BENCH_DUMP");
  if (name == nullptr) return;
  if (std::FILE* f = std::fopen(name, "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

void print_device(benchmark::State& state, const std::string& device) {
  Bench bench(device);
  std::size_t written = 0;
  for (auto _ : state) {
    written = bench.run();
    benchmark::DoNotOptimize(written);
  }
  // run() sets the error anew, so this judges the last pass. The size check also catches a pass
  // that reports no error but writes nothing.
  if (bench.job->error != kOk || written == 0) state.SkipWithError("the structogram was not printed");
  state.counters["bytes"] = static_cast<double>(written);
  state.counters["scale"] = bench.output.print_scale;
  dump(bench.bytes);
  std::size_t lines = 0;
  // Counts line feed bytes. That gives text lines for PostScript; in binary output such as PCX the
  // byte can be plain data.
  for (char c : bench.bytes) lines += c == 0x0A;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["width"] = bench.root->object->overall.w_s;
  state.counters["height"] = bench.root->object->overall.h_s;
}

void export_format(benchmark::State& state, VectorFormat format) {
  Bench bench("PCX.PRT");
  // PCX.PRT only serves to build the bench. The definition is replaced before the first export,
  // and the job sees the new one through its reference to the printer.
  bench.printer->definition = export_device();
  std::size_t written = 0;
  for (auto _ : state) {
    written = bench.export_as(format);
    benchmark::DoNotOptimize(written);
  }
  if (bench.job->error != kOk || written == 0) state.SkipWithError("the structogram was not exported");
  state.counters["bytes"] = static_cast<double>(written);
  dump(bench.bytes);
}

// The PDF printer on a structogram of many sheets: time and bytes per
// sheet stay the same whatever its size.
void pdf_sheets(benchmark::State& state, int columns, bool turned) {
  Bench bench("PDF.PRT", Shape{static_cast<int>(state.range(0)), columns, turned, FitMode::NIE});
  std::size_t written = 0;
  for (auto _ : state) {
    written = bench.run();
    benchmark::DoNotOptimize(written);
  }
  if (bench.job->error != kOk || written == 0) state.SkipWithError("the structogram was not printed");
  std::size_t sheets = 0;
  for (std::size_t at = bench.bytes.find("/Type /Page %"); at != std::string::npos;
       at = bench.bytes.find("/Type /Page %", at + 1)) {
    ++sheets;
  }
  state.counters["sheets"] = static_cast<double>(sheets);
  state.counters["bytes"] = static_cast<double>(written);
  state.counters["bytes_per_sheet"] = sheets > 0 ? static_cast<double>(written) / sheets : 0;
  dump(bench.bytes);
}

// PNG export of 10,000 symbols at state.range(0) dpi.
void BM_ExportTenThousandSymbolsPng(benchmark::State& state) {
  Bench bench("PCX.PRT", Shape{10000, 50, false, FitMode::NIE});
  bench.printer->definition = export_device();
  std::size_t written = 0;
  for (auto _ : state) {
    written = bench.export_as(VectorFormat::kPng, static_cast<double>(state.range(0)));
    benchmark::DoNotOptimize(written);
  }
  if (bench.job->error != kOk || written == 0) state.SkipWithError("the structogram was not exported");
  state.counters["bytes"] = static_cast<double>(written);
  dump(bench.bytes);
}

// The same picture as a 300-dpi PCX print.
void BM_PrintTenThousandSymbolsPcx(benchmark::State& state) {
  Bench bench("PCX.PRT", Shape{10000, 50, false, FitMode::NIE});
  std::size_t written = 0;
  for (auto _ : state) {
    written = bench.run();
    benchmark::DoNotOptimize(written);
  }
  if (bench.job->error != kOk || written == 0) state.SkipWithError("the structogram was not printed");
  state.counters["bytes"] = static_cast<double>(written);
}

void BM_PdfPrinterTallSheets(benchmark::State& state) { pdf_sheets(state, 1, false); }
void BM_PdfPrinterWideSheets(benchmark::State& state) { pdf_sheets(state, 40, false); }
void BM_PdfPrinterTurnedSheets(benchmark::State& state) { pdf_sheets(state, 1, true); }

// The three printer runs differ only in the definition file they load from the bin directory.
void BM_PrintThousandSymbolsPcx(benchmark::State& state) { print_device(state, "PCX.PRT"); }
void BM_PrintThousandSymbolsPostScript(benchmark::State& state) { print_device(state, "PS.PRT"); }
void BM_PrintThousandSymbolsPdfPrinter(benchmark::State& state) { print_device(state, "PDF.PRT"); }
// The exports take their bytes from the finished canvas, not from the redirected printer channel.
void BM_ExportThousandSymbolsPdf(benchmark::State& state) { export_format(state, VectorFormat::kPdf); }
void BM_ExportThousandSymbolsSvg(benchmark::State& state) { export_format(state, VectorFormat::kSvg); }

BENCHMARK(BM_PrintThousandSymbolsPcx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintThousandSymbolsPostScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintThousandSymbolsPdfPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportThousandSymbolsPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportThousandSymbolsSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPrinterTallSheets)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPrinterWideSheets)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPrinterTurnedSheets)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTenThousandSymbolsPng)->Arg(96)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintTenThousandSymbolsPcx)->Unit(benchmark::kMillisecond);

}  // namespace
