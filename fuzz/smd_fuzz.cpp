// The SMD reader: any input loads without a crash, a hang or a leak, and
// what was loaded writes and reads back to the same bytes.
#include <cstdio>
#include <cstdlib>

#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "fuzz_support.h"

namespace {

struct Program {
  tavo::Settings settings;
  tavo::PrinterSettings printer;
  tavo::StructogramList list;
  tavo::SmdContext context{list, settings, printer, {}, {}};
  Program() { (void)tavo::init_structogram_list(settings.symbol_defaults, list); }  // the budget is fresh
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo::fuzz;
  start_input();
  const std::string in = write_input("IN.SMD", data, size);
  const std::string first = scratch_dir() + "A.SMD", second = scratch_dir() + "B.SMD";
  std::remove(first.c_str());
  std::remove(second.c_str());
  {
    Program p;
    (void)tavo::load_as_new(p.context, in);  // a damaged input may fail; what was read is written
    if (tavo::write_all(p.context, first) != tavo::kOk) return 0;
  }
  {
    Program p;
    if (tavo::load_as_new(p.context, first) != tavo::kOk) std::abort();
    if (tavo::write_all(p.context, second) != tavo::kOk) return 0;
  }
  if (slurp(first) != slurp(second)) std::abort();
  return 0;
}
