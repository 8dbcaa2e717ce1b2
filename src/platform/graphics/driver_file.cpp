/*
 * Turns driver file images into mode tables and back, and finds such files on the host disk.
 * Loading goes through a case-blind directory search, a size check and a read of the whole file
 * before the parser sees any bytes. The parser and the encoder share the word order and header
 * sizes, so a layout change must be made in both. Results are GraphResult values, with grOk for
 * success.
 */
#include "platform/graphics/driver_file.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/graphics/graph_result.h"

namespace tavo {

namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kEntryBytes = 10;
// No driver file of ours comes near this; a bigger file is no driver.
constexpr std::streamoff kMaxDriverFileBytes = 64 * 1024;

// Low byte first: 0x80 0x02 gives 640. There is no bounds check, so callers compare the size
// first.
int word_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
  return b[pos] | (b[pos + 1] << 8);
}

void put_word(std::vector<std::uint8_t>& b, int value) {
  b.push_back(static_cast<std::uint8_t>(value & 0xFF));
  b.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

int parse_driver_file(const std::vector<std::uint8_t>& bytes, DriverFile& out) {
  out.modes.clear();
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kDriverMagic, sizeof kDriverMagic) != 0)
    return grInvalidDriver;
  if (word_at(bytes, 8) != kDriverVersion) return grInvalidVersion;
  const int count = word_at(bytes, 10);
  if (count < 1 || count > kDriverMaxModes) return grInvalidDriver;
  // Two entries need 12 + 20 = 32 bytes; this check covers each word_at call in the loop.
  if (bytes.size() < kHeaderBytes + static_cast<std::size_t>(count) * kEntryBytes) return grInvalidDriver;
  // Entries collect in a local, so a bad later entry leaves `out` empty rather than half filled.
  DriverFile file;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = kHeaderBytes + static_cast<std::size_t>(i) * kEntryBytes;
    DriverMode m{word_at(bytes, at), word_at(bytes, at + 2), word_at(bytes, at + 4), word_at(bytes, at + 6),
                 word_at(bytes, at + 8)};
    const bool colours_ok = m.colours == 2 || m.colours == 4 || m.colours == 16;
    if (!colours_ok || m.width < 1 || m.width > 4096 || m.height < 1 || m.height > 4096)
      return grInvalidDriver;
    file.modes.push_back(m);
  }
  out = std::move(file);
  return grOk;
}

std::vector<std::uint8_t> encode_driver_file(const DriverFile& file) {
  std::vector<std::uint8_t> b(kDriverMagic, kDriverMagic + sizeof kDriverMagic);
  put_word(b, kDriverVersion);
  put_word(b, static_cast<int>(file.modes.size()));
  for (const DriverMode& m : file.modes) {
    put_word(b, m.driver);
    put_word(b, m.mode);
    put_word(b, m.width);
    put_word(b, m.height);
    put_word(b, m.colours);
  }
  return b;
}

std::string find_file_no_case(const std::string& dir, const std::string& file_name) {
  // A slash would let the name reach outside `dir`.
  if (file_name.empty() || file_name.find('/') != std::string::npos) return {};
  const std::string base = dir.empty() ? std::string(".") : dir;
  DIR* d = opendir(base.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, file_name.c_str()) == 0) {
      // Without an exact match the last spelling read stays, and readdir promises no sorted order.
      found = e->d_name;
      if (found == file_name) break;  // an exact match wins over other spellings
    }
  }
  closedir(d);
  if (found.empty()) return {};
  return base.back() == '/' ? base + found : base + "/" + found;
}

int load_driver_file(const std::string& dir, const std::string& file_name, DriverFile& out) {
  const std::string path = find_file_no_case(dir, file_name);
  if (path.empty()) return grFileNotFound;
  std::ifstream in(path, std::ios::binary);
  if (!in) return grFileNotFound;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg answers -1 when the seek failed.
  if (size < 0) return grIOerror;
  if (size > kMaxDriverFileBytes) return grInvalidDriver;
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file skips the read, and the parser then rejects it as shorter than a header.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return grIOerror;
  return parse_driver_file(bytes, out);
}

// The first match wins if entries repeat. The pointer refers into `file.modes` and is valid only
// while that vector stays unchanged.
const DriverMode* find_driver_mode(const DriverFile& file, int driver, int mode, bool any_driver) {
  for (const DriverMode& m : file.modes)
    if ((any_driver || m.driver == driver) && m.mode == mode) return &m;
  return nullptr;
}

}  // namespace tavo
