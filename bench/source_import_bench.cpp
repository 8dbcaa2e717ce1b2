// Importing a 10,000-line Python file and a 10,000-line C file into a fresh
// program: reading, decoding, the tree-sitter parse, the mapping and the
// structogram building. The files are functions of about 25 lines with
// every construct the mapping knows, calling each other.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "files/source_import/source_import.h"
#include "files/source_import/syntax_tree.h"
#include "model/structogram_list.h"
#include "platform/heap_budget.h"

namespace {

using namespace tavo;

constexpr int kLines = 10000;

int line_count(const std::string& text) {
  int n = 0;
  // Only real newline characters count; the backslash and n that the C text holds inside its
  // printf string do not.
  for (char c : text) n += c == '\n';
  return n;
}

std::string python_program() {
  std::string text = "\"\"\"Generated for the benchmark.\"\"\"\nimport sys\n\n";
  for (int f = 0; line_count(text) < kLines - 30; ++f) {
    const std::string n = std::to_string(f);
    text += "# Function " + n + "\ndef work" + n + "(a, b=2):\n    \"\"\"Works on a and b.\"\"\"\n    total = 0\n";
    text += "    for i in range(a):\n        if i % 3 == 0:\n            total += i\n        elif i % 3 == 1:\n";
    text += "            total -= b\n        else:\n            continue\n    while total > 100:\n";
    text += "        total //= 2\n        if total == 7:\n            break\n    match total:\n";
    text += "        case 0 | 1:\n            print(\"small\")\n        case _:\n            print(total,\n";
    text += "                  a, b)\n";
    // Each function calls the one before it, which is already defined at that point; function 0
    // has none to call.
    if (f > 0) text += "    work" + std::to_string(f - 1) + "(a - 1)\n";
    text += "    return total\n\n";
  }
  while (line_count(text) < kLines) text += "work0(3)\n";
  return text;
}

std::string c_program() {
  std::string text = "#include <stdio.h>\n#define LIMIT 100\n\n";
  for (int f = 0; line_count(text) < kLines - 40; ++f) {
    const std::string n = std::to_string(f);
    text += "/* Function " + n + " */\nint work" + n + "(int a, int b)\n{\n    int total = 0;\n";
    text += "    for (int i = 0; i < a; i++) {\n        if (i % 3 == 0) {\n            total += i;\n";
    text += "        } else if (i % 3 == 1) {\n            total -= b;\n        } else\n            continue;\n    }\n";
    text += "    while (total > LIMIT) {\n        total /= 2;\n        if (total == 7)\n            break;\n    }\n";
    text += "    do {\n        total++;\n    } while (total < 3);\n    switch (total) {\n    case 0:\n";
    text += "        puts(\"zero\");\n        break;\n    default:\n        printf(\"%d %d\\n\",\n";
    text += "               a, b);\n    }\n";
    // Calling backwards only means that the C text needs no prototypes.
    if (f > 0) text += "    work" + std::to_string(f - 1) + "(a - 1, b);\n";
    text += "    return total;\n}\n\n";
  }
  text += "int main(void)\n{\n";
  while (line_count(text) < kLines - 2) text += "    work0(3, 4);\n";
  return text + "    return 0;\n}\n";
}

void import_file(benchmark::State& state, const std::string& name, const std::string& text,
                 SourceLanguage language) {
  // Set once for the whole run, not for each iteration.
  heap_budget().reset(HeapBudget::kDefaultLimit * 8);
  // The process id keeps two benchmark runs at the same time from sharing a file. The name passed
  // in is just the extension, as in TAVO_BENCH_1234.py.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("TAVO_BENCH_" + std::to_string(::getpid()) + name)).string();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the first import opens the file.
  std::ofstream(file, std::ios::binary) << text;
  Settings settings;
  PrinterSettings printer;
  for (auto _ : state) {
    // Declared inside the loop so that each import starts from an empty program; its construction
    // and destruction are therefore part of the measured time.
    StructogramList program;
    SmdContext context{program, settings, printer, {}, {}};
    if (import_source_file(context, file, language, true) != kOk) {
      state.SkipWithError("the import failed");
      break;
    }
    benchmark::DoNotOptimize(program.first);
  }
  // A failed import leaves the loop by break and not by return, so the file is removed in that
  // case too.
  std::filesystem::remove(file);
  state.counters["lines"] = line_count(text);
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ImportPythonTenThousandLines(benchmark::State& state) {
  import_file(state, ".py", python_program(), SourceLanguage::kPython);
}
BENCHMARK(BM_ImportPythonTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_ImportCTenThousandLines(benchmark::State& state) {
  import_file(state, ".c", c_program(), SourceLanguage::kC);
}
BENCHMARK(BM_ImportCTenThousandLines)->Unit(benchmark::kMillisecond);

// The tree-sitter parse alone, for the share of the import it takes.
void parse_only(benchmark::State& state, const std::string& text, SourceLanguage language) {
  for (auto _ : state) {
    // A new tree for each pass, so no parse can build on an earlier one. The text is already in
    // memory, which keeps file reading out of the figure.
    source_import::SyntaxTree tree;
    if (!tree.parse(language, text)) {
      state.SkipWithError("the parse failed");
      break;
    }
    benchmark::DoNotOptimize(tree.root());
  }
}

void BM_ParsePythonTenThousandLines(benchmark::State& state) {
  parse_only(state, python_program(), SourceLanguage::kPython);
}
BENCHMARK(BM_ParsePythonTenThousandLines)->Unit(benchmark::kMillisecond);

// Takes the same generated text as the C import benchmark, so the two times can be compared
// directly.
void BM_ParseCTenThousandLines(benchmark::State& state) { parse_only(state, c_program(), SourceLanguage::kC); }
BENCHMARK(BM_ParseCTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
