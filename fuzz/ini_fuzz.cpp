// TAVO.INI: any file applies its lines, and what it set writes out again.
#include "config/ini_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo::fuzz;
  start_input();
  const std::string path = write_input("TAVO.INI", data, size);
  tavo::Directories dirs;
  tavo::DriverSettings driver;
  const tavo::CurrentDirectories current;
  (void)tavo::read_ini_file_at(path, dirs, driver, current);  // whatever it set, the lines follow
  (void)tavo::ini_file_lines(dirs, driver);
  return 0;
}
