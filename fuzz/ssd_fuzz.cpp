// Language definitions: any file parses or is refused, and a definition that
// parses generates the source of the example program within the limits.
#include "files/smd_reader.h"
#include "files/source/language_definition.h"
#include "files/source/source_generation.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo::fuzz;
  start_input();
  tavo::LanguageDefinition definition;
  if (!tavo::parse_language_definition(std::string_view(reinterpret_cast<const char*>(data), size), definition)) {
    return 0;
  }
  tavo::Settings settings;
  tavo::PrinterSettings printer;
  tavo::StructogramList list;
  (void)tavo::init_structogram_list(settings.symbol_defaults, list);  // the budget is fresh
  tavo::SmdContext context{list, settings, printer, {}, {}};
  if (tavo::load_as_new(context, TAVO_FUZZ_PROGRAM) != tavo::kOk) return 0;
  tavo::SourceJob job{definition, list, tavo::SourceOptions{false, 8, true}, scratch_dir()};
  tavo::StringLineSink sink;
  (void)tavo::generate_all_lines(job, sink, false);  // an error of the definition is an answer
  return 0;
}
