// Importing NSD diagrams into a fresh program: reading the file, parsing
// the XML and building the structogram through the tree operations. One of
// 10,000 elements of every kind (nested up to depth 40), and one statement
// with a very long text.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "files/nsd/nsd_import.h"
#include "model/structogram_list.h"
#include "platform/heap_budget.h"

namespace {

using namespace tavo;

// Generates NSD XML in memory, writes it to a temporary file and times import_nsd_files on it. In
// DiagramText, body() decides by the running element number whether to open a structure or call
// leaf(), and all nested calls share the counter written. The long-text benchmark builds its
// single instruction directly. Both set the heap budget first and delete the file after the loop,
// also when an import fails.
constexpr int kElements = 10000;
constexpr int kMaxDepth = 40;

// Elements in document order; every seventh one opens a structure whose
// body holds the following elements until a few more have been written.
struct DiagramText {
  std::string xml;
  int written = 0;

  void leaf(int i) {
    static const char* const kinds[] = {"instruction", "call", "jump"};
    const char* kind = kinds[i % 3];
    // Character reference 34 is a quotation mark, and quotes inside the quoted text are doubled:
    // element 1 is a call whose text reads "x1 := f(a, ""b"")" once decoded.
    xml += std::string("<") + kind + " text=\"&#34;x" + std::to_string(i) + " := f(a, &#34;&#34;b&#34;&#34;)&#34;\"" +
           " comment=\"\" color=\"ffffff\" disabled=\"0\"></" + kind + ">\n";
    ++written;
  }
  // Writes elements until the budget or the total is used up. Element 0 opens a while loop holding
  // leaves 1 to 6, element 7 an alternative with leaves 8 to 10 in one branch and 11 to 13 in the
  // other.
  void body(int depth, int budget) {
    // Testing the total here stops at exactly kElements, even inside a structure; the caller still
    // adds its closing tags, so the XML stays well-formed.
    while (budget > 0 && written < kElements) {
      const int i = written;
      if (depth < kMaxDepth && i % 7 == 0) {
        ++written;
        switch ((i / 7) % 5) {
          case 0:
            xml += "<while text=\"&#34;i &#60; n&#34;\"><qWhile>\n";
            body(depth + 1, 6);
            xml += "</qWhile></while>\n";
            break;
          case 1:
            xml += "<alternative text=\"&#34;c&#34;\"><qTrue>\n";
            body(depth + 1, 3);
            xml += "</qTrue><qFalse>\n";
            body(depth + 1, 3);
            xml += "</qFalse></alternative>\n";
            break;
          case 2:
            xml += "<case text=\"&#34;k&#34;,&#34;1&#34;,&#34;2&#34;,&#34;%&#34;\"><qCase>\n";
            body(depth + 1, 3);
            xml += "</qCase><qCase>\n";
            body(depth + 1, 3);
            xml += "</qCase><qCase></qCase></case>\n";
            break;
          case 3:
            xml += "<for text=\"&#34;for i &#60;- 1 to n&#34;\" counterVar=\"i\" startValue=\"1\" endValue=\"n\" "
                   "stepConst=\"1\" style=\"COUNTER\"><qFor>\n";
            body(depth + 1, 6);
            xml += "</qFor></for>\n";
            break;
          default:
            xml += "<parallel text=\"&#34;2&#34;\"><qPara>\n";
            body(depth + 1, 3);
            xml += "</qPara><qPara>\n";
            body(depth + 1, 3);
            xml += "</qPara></parallel>\n";
            break;
        }
        // One for the structure and six for its contents. The budget may drop below zero, as from
        // 4 to -3 at the end of the top level, so the loop tests for more than zero.
        budget -= 7;
      } else {
        leaf(i);
        --budget;
      }
    }
  }
};

void BM_ImportTenThousandElements(benchmark::State& state) {
  heap_budget().reset(HeapBudget::kDefaultLimit * 4);
  DiagramText text;
  text.xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root text=\"&#34;Gross&#34;\" type=\"program\"><children>\n";
  while (text.written < kElements) text.body(0, kElements);
  text.xml += "</children></root>\n";
  const std::string file =
      (std::filesystem::temp_directory_path() / ("TAVO_BENCH_" + std::to_string(::getpid()) + ".nsd")).string();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the import opens it.
  std::ofstream(file, std::ios::binary) << text.xml;

  Settings settings;
  PrinterSettings printer;
  for (auto _ : state) {
    // A new list per pass keeps imports from piling up; its construction and destruction are timed
    // too.
    StructogramList program;
    SmdContext context{program, settings, printer, {}, {}};
    if (import_nsd_files(context, {file}, true) != kOk) {
      state.SkipWithError("the import failed");
      break;
    }
    benchmark::DoNotOptimize(program.first);
  }
  std::filesystem::remove(file);
  state.counters["elements"] = kElements;
  state.counters["bytes"] = static_cast<double>(text.xml.size());
}
BENCHMARK(BM_ImportTenThousandElements)->Unit(benchmark::kMillisecond);

// One statement whose text has state.range(0) lines: the time per line
// stays the same from 100,000 to a million lines.
void BM_ImportLongText(benchmark::State& state) {
  heap_budget().reset(HeapBudget::kDefaultLimit * 16);
  const long lines = state.range(0);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root text=\"&#34;Lang&#34;\" type=\"program\">"
                    "<children>\n<instruction text=\"";
  for (long i = 0; i < lines; ++i) {
    if (i > 0) xml += ',';
    // Decoded, the first line reads "x0 := ""y""", where the last three quotes are a doubled quote
    // and the closing one.
    xml += "&#34;x" + std::to_string(i) + " := &#34;&#34;y&#34;&#34;&#34;";
  }
  xml += "\"></instruction>\n</children></root>\n";
  const std::string file =
      (std::filesystem::temp_directory_path() / ("TAVO_BENCH_LONG_" + std::to_string(::getpid()) + ".nsd")).string();
  std::ofstream(file, std::ios::binary) << xml;

  Settings settings;
  PrinterSettings printer;
  for (auto _ : state) {
    StructogramList program;
    SmdContext context{program, settings, printer, {}, {}};
    if (import_nsd_files(context, {file}, true) != kOk) {
      state.SkipWithError("the import failed");
      break;
    }
    benchmark::DoNotOptimize(program.first);
  }
  std::filesystem::remove(file);
  state.counters["lines"] = static_cast<double>(lines);
  // Lines times passes divided by the time, then inverted, gives seconds per line: 100,000 lines
  // in 20 ms show as 200n.
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportLongText)->Arg(100000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
