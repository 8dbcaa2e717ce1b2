// The NSD import: any input imports or is refused without a crash, a hang
// or a leak, and what it made writes as SMD and reads back the same.
#include <cstdlib>

#include "files/nsd/nsd_import.h"
#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo::fuzz;
  start_input();
  const std::string in = write_input("IN.nsd", data, size);
  const std::string first = scratch_dir() + "A.SMD", second = scratch_dir() + "B.SMD";
  tavo::Settings settings;
  tavo::PrinterSettings printer;
  tavo::StructogramList list;
  (void)tavo::init_structogram_list(settings.symbol_defaults, list);  // the budget is fresh
  tavo::SmdContext context{list, settings, printer, {}, {}};
  if (tavo::import_nsd_files(context, {in}, true) != tavo::kOk) return 0;
  if (tavo::write_all(context, first) != tavo::kOk) return 0;
  tavo::StructogramList again;
  (void)tavo::init_structogram_list(settings.symbol_defaults, again);
  tavo::SmdContext reread{again, settings, printer, {}, {}};
  if (tavo::load_as_new(reread, first) != tavo::kOk) std::abort();
  if (tavo::write_all(reread, second) != tavo::kOk) return 0;
  if (slurp(first) != slurp(second)) std::abort();
  return 0;
}
