// The LZH writer's archives as Debian's lhasa reads them: names, directories,
// contents, Unix modes, and headers of every length (also those lhasa would
// take for the end mark without their padding byte).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "host_process.h"
#include "lzh_writer.h"

namespace tavo::installer {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The whole archive is built in memory and written unformatted, so zero bytes and line ends in it
// reach the file unchanged.
void write_archive(const fs::path& path, const std::vector<LzhMember>& members) {
  const auto archive = lzh_encode_archive(members);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
}

// The nine digits are the customary check input for a CRC, and 0xBB3D is the published result for
// the ARC variant. Empty input must give 0, and with a null pointer and length 0 nothing may be
// read.
TEST(LzhWriter, CrcIsTheArcCrc16) {
  const std::string check = "123456789";
  EXPECT_EQ(lzh_crc16(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xBB3D);
  EXPECT_EQ(lzh_crc16(nullptr, 0), 0);
}

TEST(LzhWriter, LhasaExtractsFilesDirectoriesAndModes) {
  TempDir dir;
  std::vector<std::uint8_t> big(70000);
  // 70000 bytes exceed 65535, so a length cut to 16 bits would show as lost content. The pattern
  // gives 0, 221, 187 for the first three bytes: 7919 >> 3 is 989, whose low byte is 221.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>((i * 7919) >> 3);
  // Each directory stands before the files inside it and its name ends in a slash. The bytes above
  // 0x7F and the CR LF must come back unchanged, and the empty file covers a member without data.
  std::vector<LzhMember> members = {
      {"ERROR.MSG", false, bytes("100: Text\r\n\x84\x94\x81"), 0644, 1700000000},
      {"TREIBER/", true, {}, 0755, 1700000000},
      {"TREIBER/EGAVGA.BGI", false, big, 0644, 1700000000},
      {"tavo", false, bytes("#!/bin/sh\nexit 0\n"), 0755, 1700000000},
      {"AUSGABEN/", true, {}, 0755, 1700000000},
      {"LEER.TXT", false, {}, 0600, 1700000000},
  };
  write_archive(dir.path() / "T.LZH", members);
  EXPECT_EQ(testing::run_process({"lha", "t", (dir.path() / "T.LZH").string()}).status, 0);
  const fs::path out = dir.path() / "out";
  fs::create_directory(out);
  const auto result = testing::run_process({"lha", "xw=" + out.string(), (dir.path() / "T.LZH").string()});
  ASSERT_EQ(result.status, 0) << result.output;

  EXPECT_EQ(testing::read_text(out / "ERROR.MSG"), "100: Text\r\n\x84\x94\x81");
  const std::string egavga = testing::read_text(out / "TREIBER" / "EGAVGA.BGI");
  EXPECT_EQ(std::vector<std::uint8_t>(egavga.begin(), egavga.end()), big);
  EXPECT_TRUE(fs::is_directory(out / "AUSGABEN"));
  EXPECT_EQ(fs::file_size(out / "LEER.TXT"), 0u);
  struct stat info {};
  ASSERT_EQ(stat((out / "tavo").c_str(), &info), 0);
  // The mask drops the file type bits that stat puts into the same field.
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  EXPECT_EQ(info.st_mtime, 1700000000);
  ASSERT_EQ(stat((out / "LEER.TXT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(LzhWriter, HeadersOfEveryLengthStayReadable) {
  TempDir dir;
  std::vector<LzhMember> members;
  bool padded = false;
  for (std::size_t length = 1; length <= 240; ++length) {
    // Names repeat their letter every 26 lengths but stay unique by length. The content is that
    // length in decimal, which lets the last loop derive the expected text from the path alone.
    LzhMember member{std::string(length, static_cast<char>('A' + length % 26)), false, bytes(std::to_string(length)),
                     0644, 1700000000};
    const auto encoded = lzh_encode_member(member);
    // The header starts with its size, low byte first: 257 is stored as 1, 1. A size of 256 would
    // start with a zero byte, the end mark, and one byte of padding makes it 257, hence the
    // remainder of 1.
    const std::size_t header = encoded[0] | (encoded[1] << 8);
    padded = padded || header % 256 == 1;
    members.push_back(member);
  }
  EXPECT_TRUE(padded);  // one of them needed the padding byte
  write_archive(dir.path() / "N.LZH", members);
  const fs::path out = dir.path() / "out";
  fs::create_directory(out);
  ASSERT_EQ(testing::run_process({"lha", "xw=" + out.string(), (dir.path() / "N.LZH").string()}).status, 0);
  // A header taken for the end mark would hide all members after it, so every file is looked for,
  // not just the ones near the padded length.
  for (const auto& member : members) {
    ASSERT_EQ(testing::read_text(out / member.path), std::to_string(member.path.size())) << member.path.size();
  }
}

}  // namespace
}  // namespace tavo::installer
