// tavo_lzh ARCHIVE.LZH BASE_DIR ENTRY...
// Packs the files and directories named relative to BASE_DIR (directories with
// everything below them) into an LZH archive that lhasa's `lha x` extracts.
// The archive is rewritten only when its contents change.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "lzh_writer.h"

namespace fs = std::filesystem;

namespace {

// Gathers the named entries into one list of members, encodes the archive in memory and compares
// it with the bytes on disk. add_entry descends into directories by calling itself, and main
// replaces a differing archive through a temporary file and a rename.
bool read_file(const fs::path& path, std::vector<std::uint8_t>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Appends a directory ahead of its children. On failure members may keep entries already added;
// main then stops before encoding.
bool add_entry(const fs::path& base, const std::string& relative, std::vector<tavo::LzhMember>& members) {
  const fs::path host = base / relative;
  struct stat info {};
  // stat follows symbolic links, so a link is packed as the file or directory it points to.
  if (stat(host.c_str(), &info) != 0) {
    std::fprintf(stderr, "tavo_lzh: %s: not found\n", host.c_str());
    return false;
  }
  tavo::LzhMember member;
  member.path = relative;
  // Drops the file type bits and keeps the permissions: 0100755 becomes 0755.
  member.unix_mode = static_cast<std::uint16_t>(info.st_mode & 07777);
  member.mtime = static_cast<std::uint32_t>(info.st_mtime);
  // A reproducible build stamps no file later than its source date.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
    const auto clamp = static_cast<std::uint32_t>(std::strtoul(epoch, nullptr, 10));
    if (member.mtime > clamp) member.mtime = clamp;
  }
  if (S_ISDIR(info.st_mode)) {
    member.is_directory = true;
    members.push_back(member);
    std::vector<std::string> children;
    for (const auto& child : fs::directory_iterator(host)) children.push_back(child.path().filename().string());
    // Directory iteration has no specified order; sorting keeps the archive bytes repeatable,
    // which the comparison in main relies on.
    std::sort(children.begin(), children.end());
    for (const auto& child : children) {
      if (!add_entry(base, relative + "/" + child, members)) return false;
    }
    return true;
  }
  if (!read_file(host, member.data)) {
    std::fprintf(stderr, "tavo_lzh: %s: cannot read\n", host.c_str());
    return false;
  }
  members.push_back(std::move(member));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tavo_lzh ARCHIVE.LZH BASE_DIR ENTRY...\n");
    return 2;
  }
  std::vector<tavo::LzhMember> members;
  for (int i = 3; i < argc; ++i) {
    // Trailing slashes go because add_entry joins children with its own: "DIR/" would otherwise
    // yield "DIR//X".
    std::string entry = argv[i];
    while (!entry.empty() && entry.back() == '/') entry.pop_back();
    if (!add_entry(argv[2], entry, members)) return 1;
  }
  const auto archive = tavo::lzh_encode_archive(members);
  std::vector<std::uint8_t> old;
  // A missing archive makes read_file return false, so writing goes ahead.
  if (read_file(argv[1], old) && old == archive) return 0;
  const std::string temp = std::string(argv[1]) + ".tmp";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    if (!out) {
      std::fprintf(stderr, "tavo_lzh: %s: cannot write\n", temp.c_str());
      return 1;
    }
  }
  std::error_code error;
  fs::rename(temp, argv[1], error);
  if (error) {
    std::fprintf(stderr, "tavo_lzh: %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  return 0;
}
