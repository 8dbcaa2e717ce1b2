#pragma once
// A small LZH archive writer: level-2 headers, members stored (-lh0-) or as
// directories (-lhd-), with the Unix permission and time extensions, so that
// lhasa's `lha x` restores names, directories and the executable bit.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo {

struct LzhMember {
  // Path inside the archive with "/" between directories ("TREIBER/EGAVGA.BGI");
  // a directory member has no file name and ends with "/".
  std::string path;
  bool is_directory = false;
  std::vector<std::uint8_t> data;
  std::uint16_t unix_mode = 0644;
  std::uint32_t mtime = 0;  // Unix seconds
};

// CRC-16 as LZH uses it (polynomial 0xA001, reflected, start 0).
std::uint16_t lzh_crc16(const std::uint8_t* data, std::size_t size, std::uint16_t crc = 0);

// One member's header followed by its data.
std::vector<std::uint8_t> lzh_encode_member(const LzhMember& member);

// The whole archive: the members in order and the end mark.
std::vector<std::uint8_t> lzh_encode_archive(const std::vector<LzhMember>& members);

}  // namespace tavo
