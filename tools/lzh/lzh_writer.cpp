/*
 * Builds an LZH archive in memory. A member becomes a header of fixed fields and a chain of
 * extensions, followed for files by the uncompressed data; the members are then joined and closed
 * with an end mark. Numbers are stored low byte first. Fields that depend on later bytes start as
 * zero and are patched with set16, so the order of the last steps in a header matters.
 */
#include "lzh_writer.h"

#include <array>

namespace tavo {
namespace {

// The effect of eight shift steps for every byte value, computed at compile time, so that
// lzh_crc16 needs one lookup per byte.
constexpr std::array<std::uint16_t, 256> kCrcTable = [] {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned r = i;
    for (int bit = 0; bit < 8; ++bit) r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
    table[i] = static_cast<std::uint16_t>(r);
  }
  return table;
}();

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void set16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Level-2 extended headers: type, data, then the size of the next one.
// `size_at` is where the size of this header must go.
void add_extension(std::vector<std::uint8_t>& out, std::size_t& size_at, std::uint8_t type,
                   const std::vector<std::uint8_t>& payload) {
  // The size counts the type byte, the payload and the two bytes of the next size field, so a
  // two-byte payload gives 5. The zero appended below ends the chain unless another call patches
  // it through size_at.
  set16(out, size_at, static_cast<std::uint32_t>(payload.size() + 3));
  out.push_back(type);
  out.insert(out.end(), payload.begin(), payload.end());
  size_at = out.size();
  put16(out, 0);
}

}  // namespace

std::uint16_t lzh_crc16(const std::uint8_t* data, std::size_t size, std::uint16_t crc) {
  for (std::size_t i = 0; i < size; ++i) crc = static_cast<std::uint16_t>(kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8));
  return crc;
}

std::vector<std::uint8_t> lzh_encode_member(const LzhMember& member) {
  std::string dir;
  std::string name = member.path;
  // A directory puts its whole path in dir and has no name. The file TREIBER/EGAVGA.BGI splits
  // into TREIBER/ and EGAVGA.BGI; a file without a slash keeps dir empty and gets no path
  // extension.
  if (member.is_directory) {
    dir = member.path;
    if (dir.empty() || dir.back() != '/') dir += '/';
    name.clear();
  } else if (const auto slash = member.path.rfind('/'); slash != std::string::npos) {
    dir = member.path.substr(0, slash + 1);
    name = member.path.substr(slash + 1);
  }
  const std::uint32_t size = member.is_directory ? 0 : static_cast<std::uint32_t>(member.data.size());

  std::vector<std::uint8_t> out;
  put16(out, 0);  // total header size, set below
  const char* method = member.is_directory ? "-lhd-" : "-lh0-";
  out.insert(out.end(), method, method + 5);
  put32(out, size);  // stored: compressed size = original size
  put32(out, size);
  put32(out, member.mtime);
  out.push_back(0x20);  // reserved (the file attribute of older levels)
  out.push_back(2);     // header level
  put16(out, member.is_directory ? 0 : lzh_crc16(member.data.data(), member.data.size()));
  out.push_back('U');
  std::size_t size_at = out.size();
  put16(out, 0);

  // The header CRC first, filled in once the header is complete.
  add_extension(out, size_at, 0x00, {0, 0});
  // The buffer now ends with the two checksum bytes and the next size field, so the checksum
  // starts four bytes back.
  const std::size_t header_crc_at = out.size() - 4;
  if (!name.empty()) add_extension(out, size_at, 0x01, std::vector<std::uint8_t>(name.begin(), name.end()));
  if (!dir.empty()) {
    std::vector<std::uint8_t> path(dir.begin(), dir.end());
    // The path extension separates directories with the byte 0xFF instead of a slash.
    for (auto& c : path) {
      if (c == '/') c = 0xFF;
    }
    add_extension(out, size_at, 0x02, path);
  }
  // The file type bits are added to the permissions: a file with 0644 becomes 0100644, which is
  // 0x81A4 and is stored as A4 81.
  const std::uint16_t mode = static_cast<std::uint16_t>((member.is_directory ? 0040000 : 0100000) | (member.unix_mode & 07777));
  add_extension(out, size_at, 0x50, {static_cast<std::uint8_t>(mode & 0xFF), static_cast<std::uint8_t>(mode >> 8)});
  std::vector<std::uint8_t> time;
  put32(time, member.mtime);
  add_extension(out, size_at, 0x54, time);

  // A header whose size ends in a zero byte would read as the end mark: pad it.
  if ((out.size() & 0xFF) == 0) out.push_back(0);
  // The size includes the padding byte, so 256 becomes 257. It must be set before the checksum,
  // which covers the whole header with its own field still zero.
  set16(out, 0, static_cast<std::uint32_t>(out.size()));
  set16(out, header_crc_at, lzh_crc16(out.data(), out.size()));

  if (!member.is_directory) out.insert(out.end(), member.data.begin(), member.data.end());
  return out;
}

std::vector<std::uint8_t> lzh_encode_archive(const std::vector<LzhMember>& members) {
  std::vector<std::uint8_t> out;
  for (const auto& member : members) {
    const auto encoded = lzh_encode_member(member);
    out.insert(out.end(), encoded.begin(), encoded.end());
  }
  // A reader meets this zero where the next header's size would begin.
  out.push_back(0);
  return out;
}

}  // namespace tavo
