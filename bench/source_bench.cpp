// Source generation speed: all structograms of a program of about 100,000
// symbols, with the shipped Pascal definition, into memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "files/source/source_generation.h"
#include "model/structogram_list.h"
#include "model/struk.h"
#include "platform/cp437.h"
#include "platform/heap_budget.h"

#include "bench_support.h"

using tavo::bench::must;

namespace {

using namespace tavo;

// Counts what a file would receive, without keeping it.
class CountingSink : public SourceLineSink {
 public:
  [[nodiscard]] ErrorCode write_line(std::string_view line) override {
    // The 2 stands for the two-byte line end a text file would carry after each line, so a line of
    // 10 characters counts as 12 bytes.
    bytes += line.size() + 2;
    return kOk;
  }
  std::size_t bytes = 0;
};

void set_text(TreeNode* node, const std::string& text) { set_single_line(text, node->object->text); }

// One procedure of about 100 symbols: loops, alternatives and a case, each
// with statements of one and two lines.
void fill_procedure(const SymbolDefaults& d, TreeNode* root, int& symbols) {
  // New nodes go in after an existing one, so the first column serves as the anchor for the first
  // loop. Each later loop is anchored on the one before it, which puts the ten blocks in sequence
  // and not inside each other.
  TreeNode* cursor = root->first_column;
  TreeNode* made = nullptr;
  for (int block = 0; block < 10; ++block) {
    must(insert_new_after(d, cursor, ObjectKind::PreTestLoop, made));
    set_text(made, "I < " + std::to_string(block * 10));
    cursor = made;
    TreeNode* inner = made->first_column;
    TreeNode* s = nullptr;
    must(insert_new_after(d, inner, ObjectKind::Statement, s));
    set_text(s, "Summe := Summe + Feld[I];");
    append_line(s->object->text, "I := I + 1;");
    TreeNode* alt = nullptr;
    must(insert_new_after(d, s, ObjectKind::SimpleAlternative, alt));
    set_text(alt, "Summe > Grenze");
    TreeNode* yes = nullptr;
    must(insert_new_after(d, alt->first_column, ObjectKind::Statement, yes));
    set_text(yes, "WriteLn('zu gross');");
    TreeNode* no = nullptr;
    // The second branch is reached through the first, so this relies on the alternative having
    // been created with both of its columns.
    must(insert_new_after(d, alt->first_column->next_column, ObjectKind::Statement, no));
    set_text(no, "Anzahl := Anzahl + 1;");
    TreeNode* c = nullptr;
    must(insert_new_after(d, alt, ObjectKind::MultipleAlternative, c));
    set_text(c, "Anzahl MOD 3");
    // The number of case branches comes from the symbol defaults, and this walk puts one statement
    // into each branch, however many there are.
    for (TreeNode* col = c->first_column; col != nullptr; col = col->next_column) {
      TreeNode* st = nullptr;
      must(insert_new_after(d, col, ObjectKind::Statement, st));
      set_text(st, "Rest := Anzahl;");
    }
    // A fixed figure, not a count of the nodes made, so it has to be adjusted by hand when the
    // contents of a block change. Ten blocks add 160 per procedure.
    symbols += 16;
  }
}

void BM_GenerateAll(benchmark::State& state) {
  // Has to come before the list is set up, since everything built below draws on this budget.
  heap_budget().reset(HeapBudget::kDefaultLimit * 4);
  SymbolDefaults defaults;
  StructogramList program;
  must(init_structogram_list(defaults, program));
  program.program_name.assign("Gross");
  int symbols = 0;
  fill_procedure(defaults, program.first, symbols);
  // At 160 symbols a procedure the loop stops at exactly 100,000, after 624 procedures besides the
  // first. The running count also makes each name unique: Prozedur160, Prozedur320 and so on.
  while (symbols < 100000) {
    TreeNode* root = nullptr;
    must(append_structogram(defaults, program, "Prozedur" + std::to_string(symbols), root));
    fill_procedure(defaults, root, symbols);
  }
  std::ifstream in(TAVO_SOURCE_DIR "/data/languages/PASCAL.SSD", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  LanguageDefinition definition;
  if (!parse_language_definition(utf8_to_cp437(text.str()), definition)) {
    state.SkipWithError("PASCAL.SSD not readable");
    return;
  }
  // The include of the prologue is found beside the definition.
  SourceJob job{definition, program, SourceOptions{state.range(0) != 0, 4}, TAVO_SOURCE_DIR "/data/languages/"};
  std::size_t bytes = 0;
  for (auto _ : state) {
    // A new sink for each run keeps the byte count that of a single generation.
    CountingSink sink;
    if (generate_all_lines(job, sink, false) != kOk) state.SkipWithError("generation failed");
    bytes = sink.bytes;
  }
  // Each run generates the same output, so the bytes of the last one times the iterations give the
  // total.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["symbols"] = symbols;
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateAll)->Arg(0)->Arg(1)->ArgName("spaces")->Unit(benchmark::kMillisecond);

}  // namespace
