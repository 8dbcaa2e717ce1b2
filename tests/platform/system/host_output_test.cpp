/*
 * Checks how a file written through a DOS handle replaces the old one on the host. Creating and
 * writing do not settle the outcome: the close puts the new contents in place or reports why it
 * could not, and a discard gives them up. When the save is refused or discarded, the old file and
 * the directory have to look as they did before.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/host_output.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

TEST(HostOutput, TheBackupKeepsTheBaseNameAndTheCaseOfTheExtension) {
  struct Case {
    const char* file;
    const char* backup;  // "" when the file is its own backup
  } cases[] = {
      {"/d/PLAN.SMD", "/d/PLAN.BAK"},
      {"/d/lower.smd", "/d/lower.bak"},
      {"/d/Mixed.Smd", "/d/Mixed.Bak"},
      {"/d/name with space.smd", "/d/name with space.bak"},
      {"/d/a.b.smd", "/d/a.b.bak"},      // the last extension only
      {"/d/x.1", "/d/x.BAK"},            // no letters to follow: upper case
      {"/d/readme", "/d/readme.bak"},    // no extension: the base name's case
      {"/d/README", "/d/README.BAK"},
      {"/d/.profile", "/d/.profile.bak"},
      {"/d/X.BAK", ""},
      {"/d/x.bak", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(host_backup_path(c.file), c.backup) << c.file;
}

TEST(HostOutput, ABackupPlaceThatIsNoFileRefusesTheSave) {
  TempTree tree;
  tree.file("PLAN.SMD", "old");
  // A FIFO sits where the backup would go. Create and write still succeed, so the refusal first
  // shows at the close.
  ASSERT_EQ(mkfifo(tree.host("PLAN.BAK").c_str(), 0644), 0);
  DosHandle handle = -1;
  ASSERT_EQ(dos_create("D:\\PLAN.SMD", handle, DosBackup::kKeep), kOk);
  std::size_t count = 0;
  ASSERT_EQ(dos_write(handle, "new", 3, count), kOk);
  EXPECT_EQ(dos_close(handle), kDosAccessDenied);
  EXPECT_EQ(tree.read("PLAN.SMD"), "old");
  EXPECT_TRUE(std::filesystem::is_fifo(tree.host("PLAN.BAK")));
  // Two entries, PLAN.SMD and the FIFO: the refused save leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 2);
}

TEST(HostOutput, ADiscardedFileLeavesTheOldOne) {
  TempTree tree;
  tree.file("BILD.PCX", "old");
  DosHandle handle = -1;
  ASSERT_EQ(dos_create("D:\\BILD.PCX", handle, DosBackup::kKeep), kOk);
  std::size_t count = 0;
  ASSERT_EQ(dos_write(handle, "header", 6, count), kOk);
  EXPECT_EQ(dos_discard(handle), kOk);
  EXPECT_EQ(tree.read("BILD.PCX"), "old");
  // Asking for a backup has no effect on a discard: the old file is the only entry left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 1);
}

TEST(HostOutput, TheReplacementKeepsTheFilesMode) {
  TempTree tree;
  tree.file("RUN.SH", "old");
  // A newly created file would not normally get execute bits, so finding 0750 afterwards shows
  // that the mode was carried over.
  std::filesystem::permissions(tree.host("RUN.SH"), std::filesystem::perms(0750));
  DosHandle handle = -1;
  ASSERT_EQ(dos_create("D:\\RUN.SH", handle), kOk);
  std::size_t count = 0;
  ASSERT_EQ(dos_write(handle, "new", 3, count), kOk);
  ASSERT_EQ(dos_close(handle), kOk);
  EXPECT_EQ(tree.read("RUN.SH"), "new");
  EXPECT_EQ(std::filesystem::status(tree.host("RUN.SH")).permissions(), std::filesystem::perms(0750));
}

}  // namespace
}  // namespace tavo
