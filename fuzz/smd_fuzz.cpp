// libFuzzer target for the SMD reader: any input loads without a crash, a
// hang or a leak, and what was loaded writes and reads back to the same bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "files/smd_reader.h"
#include "files/smd_writer.h"
#include "platform/heap_budget.h"
#include "ui/dialogs.h"

namespace {

class SilentDialogs : public tavo::Dialogs {
 public:
  int message_box(int, std::string_view, int d, std::string_view) override { return d > 0 ? d : 1; }
  void show_error(tavo::ErrorCode, std::string_view, std::string_view) override {}
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Program {
  tavo::Settings settings;
  tavo::PrinterSettings printer;
  tavo::StructogramList list;
  tavo::SmdContext context{list, settings, printer, {}, {}};
  Program() { tavo::init_structogram_list(settings.symbol_defaults, list); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentDialogs dialogs;
  static const std::string dir = [] {
    std::string d = "/dev/shm/TAVOFZ" + std::to_string(::getpid());
    ::mkdir(d.c_str(), 0700);
    return d + "/";
  }();
  tavo::set_dialogs(&dialogs);
  tavo::heap_budget().reset(8u << 20);
  const std::string in = dir + "IN.SMD", first = dir + "A.SMD", second = dir + "B.SMD";
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::remove(first.c_str());
  std::remove(second.c_str());
  {
    Program p;
    tavo::load_as_new(p.context, in);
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
