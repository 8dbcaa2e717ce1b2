// Names the host gives exactly: the DOS file operations take them without
// case folding, device names or the DOS limits.
#include <gtest/gtest.h>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_text_file.h"
#include "platform/dos/host_file_name.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

// Gives the DOS calls the full host path of a file in the scratch tree, so a test reaches it
// without the D: mapping.
std::string exact(const TempTree& tree, const std::string& relative) {
  return exact_host_path(tree.host(relative).string());
}

TEST(HostFileName, NamesStayAsGiven) {
  TempTree tree;
  tree.file("B.SMD", "upper");
  tree.file("c.smd", "lower");
  struct Case {
    const char* name;
    bool exists;  // as dos_file_exists sees it
  };
  // Only the exact spelling exists; DOS device names are plain files.
  const Case cases[] = {{"B.SMD", true}, {"b.smd", false}, {"c.smd", true}, {"C.SMD", false}, {"nul", false},
                        {"LPT1", false}};
  for (const Case& c : cases) EXPECT_EQ(dos_file_exists(exact(tree, c.name)), c.exists) << c.name;

  // Here b.smd has to become a second file beside B.SMD, and nul a real file that can be read back
  // afterwards. This relies on a host file system that tells upper and lower case apart.
  for (const char* name : {"b.smd", "nul", "with space; and [brackets].txt"}) {
    DosTextWriter out;
    ASSERT_EQ(out.create(exact(tree, name)), kOk) << name;
    out.write_line(name);
    ASSERT_EQ(out.close(), kOk);
    EXPECT_EQ(tree.read(name), std::string(name) + "\r\n");
  }
  EXPECT_EQ(tree.read("B.SMD"), "upper");

  DosTextReader in;
  EXPECT_EQ(in.open(exact(tree, "C.SMD")), kDosFileNotFound);
  DosTextWriter missing_dir;
  // A missing directory gives a different code from the missing file above, so a caller can tell
  // the two apart.
  EXPECT_EQ(missing_dir.create(exact(tree, "no/such.smd")), kDosPathNotFound);
}

TEST(HostFileName, BackupAndMessagesUseTheRealName) {
  TempTree tree;
  tree.file("prog.smd", "old");
  const std::string path = exact(tree, "prog.smd");
  // The name and extension join to plain prog.smd, so nothing that marks the path as exact shows
  // up in a message.
  EXPECT_EQ(split_path(path).name + split_path(path).ext, "prog.smd");
  DosTextWriter out;
  ASSERT_EQ(out.create(path, DosBackup::kKeep), kOk);
  out.write("new");
  ASSERT_EQ(out.close(), kOk);
  EXPECT_EQ(tree.read("prog.smd"), "new");
  EXPECT_EQ(tree.read("prog.bak"), "old");
}

TEST(HostFileName, LongPathsPassTheDosLimit) {
  TempTree tree;
  std::string relative;
  // Each turn adds 31 characters, so the relative part alone is 155 long, well past the 80
  // asserted below.
  for (int i = 0; i < 5; ++i) relative += "a long directory name number " + std::to_string(i) + "/";
  tree.dir(relative);
  const std::string path = exact(tree, relative + "file.txt");
  ASSERT_GT(path.size(), 80u);
  DosTextWriter out;
  ASSERT_EQ(out.create(path), kOk);
  out.write("x");
  EXPECT_EQ(out.close(), kOk);
  EXPECT_EQ(tree.read(relative + "file.txt"), "x");
}

TEST(HostFileName, DashIsTheStandardStreamInRawMode) {
  const std::string dash = exact_host_path("-");
  EXPECT_TRUE(is_standard_stream(dash));
  // A dash names a stream and not a file: the existence check says no, although creating and
  // opening it both succeed.
  EXPECT_FALSE(dos_file_exists(dash));
  EXPECT_EQ(split_path(dash).name, "-");
  DosHandle handle = -1;
  ASSERT_EQ(dos_create(dash, handle), kOk);
  std::uint16_t info = 0;
  ASSERT_EQ(dos_get_device_info(handle, info), kOk);
  // Character device, stdout, raw: byte 26 (in a PNG, say) passes.
  EXPECT_EQ(info & (kDeviceIsCharacter | kDeviceIsStdout | kDeviceRaw), kDeviceIsCharacter | kDeviceIsStdout | kDeviceRaw);
  EXPECT_EQ(dos_close(handle), kOk);
  // The call picks the stream: creating the dash gave standard output above, opening it for
  // reading gives standard input.
  ASSERT_EQ(dos_open(dash, DosOpenMode::kRead, handle), kOk);
  ASSERT_EQ(dos_get_device_info(handle, info), kOk);
  EXPECT_NE(info & kDeviceIsStdin, 0);
  EXPECT_EQ(dos_close(handle), kOk);
}

}  // namespace
}  // namespace tavo
