// Writes the graphics driver files of the build:
//
//   bgi_gen OUT_DIR
//
// EGAVGA.BGI: EGA 640x200 (mode 0) and 640x350 (mode 1) in 16 colours, VGA
// 640x200 (0), 640x350 (1), 640x480 (2) and the extended 800x600 mode 4
// (/SUPERVGA). HERC.BGI: Hercules 720x348 in two colours (mode 0).
#include <cstdio>
#include <string>

#include "platform/graphics/driver_file.h"
#include "platform/graphics/graphics.h"

namespace {

bool write(const std::string& path, const tavo::DriverFile& file) {
  const std::vector<std::uint8_t> bytes = tavo::encode_driver_file(file);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavo;
  if (argc != 2) {
    std::fprintf(stderr, "usage: bgi_gen OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const DriverFile egavga{{
      {kEga, kEgaLo, 640, 200, 16},
      {kEga, kEgaHi, 640, 350, 16},
      {kVga, kVgaLo, 640, 200, 16},
      {kVga, kVgaMed, 640, 350, 16},
      {kVga, kVgaHi, 640, 480, 16},
      {kVga, kVgaSuper, 800, 600, 16},
  }};
  const DriverFile herc{{{kHercMono, kHercMonoHi, 720, 348, 2}}};
  if (!write(dir + "/EGAVGA.BGI", egavga) || !write(dir + "/HERC.BGI", herc)) {
    std::fprintf(stderr, "bgi_gen: cannot write the driver files into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
