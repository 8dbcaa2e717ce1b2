/*
 * Exercises the DOS path and file layer from pure name handling up to calls on a real directory
 * tree. The first tests only pass strings through expansion, splitting, mask matching and alias
 * making. The later ones build a TempTree, which appears as drive D:, and reach the same host
 * files through DOS names. Drive table, current directories and open handles belong to a shared
 * DOS state, so a call such as change_dir affects the checks that follow it within a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/host_lookup.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;
using namespace literals;

TEST(DosPath, ExpandsLikeFExpand) {
  CurrentDirectories current;
  current.drive = 'C';
  // The index is the drive letter counted from A, so 2 is C: and 3 is D:. That is why "d:sub\"
  // expands below \WORK although C: is the current drive, while Q:, with no directory set here, is
  // only upper-cased.
  current.dirs[2] = "\\TAVO\\BIN";
  current.dirs[3] = "\\WORK";
  struct Case {
    const char* path;
    const char* expanded;
  } cases[] = {
      {"a.smd", "C:\\TAVO\\BIN\\A.SMD"},   {"..\\x", "C:\\TAVO\\X"},
      {"\\", "C:\\"},                      {"d:sub\\", "D:\\WORK\\SUB\\"},
      {"C:\\..\\..\\A", "C:\\A"},          {".\\b/c.txt", "C:\\TAVO\\BIN\\B\\C.TXT"},
      {"übung"_cp437, "C:\\TAVO\\BIN\\\x9A" "BUNG"}, {"Q:\\x", "Q:\\X"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand_path(c.path, current), c.expanded) << c.path;
}

TEST(DosPath, SplitsAndRecognisesHostPaths) {
  // The directory keeps its closing backslash and the extension its dot, so dir + name + ext gives
  // the original path again.
  const SplitPath split = split_path("C:\\TAVO\\TAVO.EXE");
  EXPECT_EQ(split.dir, "C:\\TAVO\\");
  EXPECT_EQ(split.name, "TAVO");
  EXPECT_EQ(split.ext, ".EXE");
  EXPECT_EQ(directory_part("A:X.SMD"), "A:");
  EXPECT_EQ(directory_part("X.SMD"), "");
  // A leading slash alone is not enough, since /VGA has the form of a command line switch. An
  // inner slash without a leading one does not qualify either.
  EXPECT_TRUE(is_host_path_parameter("/home/u/a.smd"));
  EXPECT_FALSE(is_host_path_parameter("/VGA"));
  EXPECT_FALSE(is_host_path_parameter("sub/a.smd"));
}

// Name and extension are compared as two separate blank-padded fields. "*" fills only the name
// field and leaves the extension blank, so it takes README but not A.TXT. In "A?.*" the ? also
// accepts the padding after A, while the C of ABC meets a blank in the mask and fails.
TEST(DosName, MasksMatchAsFcbFields) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"A.SMD", "*.SMD", true},  {"A.SSD", "*.S?D", true},  {"A.TXT", "*.SMD", false},
      {"README", "*.*", true},   {"README", "*", true},      {"A.TXT", "*", false},
      {"AB.TXT", "A?.*", true},  {"A.TXT", "A?.*", true},   {"ABC.TXT", "A?.*", false},
      {"..", "*.*", true},       {"herc.bgi", "HERC.BGI", true},
  };
  for (const Case& c : cases) EXPECT_EQ(matches_dos_mask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(DosName, AliasesAreUniqueAndStable) {
  const std::vector<std::string> names = {"Program Files.text", "programmer.smd", "ok.smd", ".profile", "PROGRA~1.TEX"};
  const std::vector<bool> representable(names.size(), true);
  // Names that are already valid DOS names are reserved before any alias is numbered, whatever
  // their position: the last entry here forces the first one to ~2. Numbers are counted per base
  // and extension together, so programmer.smd still gets ~1.
  const std::vector<std::string> dos = dos_names_for_directory(names, representable);
  EXPECT_EQ(dos[2], "OK.SMD");
  EXPECT_EQ(dos[4], "PROGRA~1.TEX");
  EXPECT_EQ(dos[0], "PROGRA~2.TEX");  // ~1 is taken by a real name
  EXPECT_EQ(dos[1], "PROGRA~1.SMD");
  EXPECT_EQ(dos[3], "PROFIL~1");
}

TEST(DosName, ManyLongNamesWithOnePrefixNumberOnAcrossTheShorterBase) {
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("protocol_" + std::to_string(1000 + i) + ".txt");
  names.push_back("PROTO~10.TXT");  // a real name in the way of the tenth alias
  const std::vector<std::string> dos = dos_names_for_directory(names, std::vector<bool>(names.size(), true));
  EXPECT_EQ(dos[0], "PROTOC~1.TXT");
  EXPECT_EQ(dos[8], "PROTOC~9.TXT");
  // Base, tilde and number share eight characters, so the base loses a letter with each further
  // digit: PROTOC~9, PROTO~11, PROT~121. Because ~10 is occupied by the real name, numbers from
  // index 9 on are index + 2, which makes index 119 end at 121.
  EXPECT_EQ(dos[9], "PROTO~11.TXT");
  EXPECT_EQ(dos[119], "PROT~121.TXT");
  EXPECT_EQ(std::set<std::string>(dos.begin(), dos.end()).size(), dos.size());
}

TEST(DosLookup, FindsComponentsWithoutCaseAndThroughAliases) {
  TempTree tree;
  tree.file("Projects/Long Name Diagram.smd", "x");
  tree.file("Projects/small.smd", "y");
  std::string host;
  EXPECT_EQ(dos_host_path("D:\\PROJECTS\\SMALL.SMD", host), kOk);
  EXPECT_EQ(host, tree.host("Projects/small.smd").string());
  EXPECT_EQ(dos_host_path("d:\\projects\\long name diagram.smd", host), kOk);
  EXPECT_EQ(host, tree.host("Projects/Long Name Diagram.smd").string());
  EXPECT_EQ(dos_host_path("D:\\PROJECTS\\LONGNA~1.SMD", host), kOk);
  EXPECT_EQ(host, tree.host("Projects/Long Name Diagram.smd").string());
  // Added after earlier lookups in the same directory, so the lookup must notice new entries. The
  // host name holds a small ü and the request a capital Ü (0x9A), so case is ignored beyond ASCII
  // too.
  tree.file("Projects/Sch\xC3\xBCler.smd", "z");  // UTF-8 on the host, CP437 in DOS
  EXPECT_EQ(dos_host_path("D:\\PROJECTS\\SCH\x9aLER.SMD", host), kOk);
  EXPECT_EQ(host, tree.host("Projects/Sch\xC3\xBCler.smd").string());

  DosSearch search;
  DosSearchEntry entry;
  std::vector<std::string> names;
  for (ErrorCode e = find_first("D:\\PROJECTS\\*.SMD", kAttrAnyFile, search, entry); e == kOk; e = find_next(search, entry)) {
    names.push_back(entry.name);
  }
  // Sorted by DOS name, not by creation: small.smd was made before the name with ü but comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"LONGNA~1.SMD", "SCH\x9aLER.SMD", "SMALL.SMD"}));
}

TEST(DosLookup, NewFilesGetUpperCaseNames) {
  TempTree tree;
  tree.dir("work");
  DosHandle handle = -1;
  ASSERT_EQ(dos_create("D:\\WORK\\neu.smd", handle), kOk);
  EXPECT_EQ(dos_close(handle), kOk);
  EXPECT_TRUE(std::filesystem::exists(tree.host("work/NEU.SMD")));
  // An existing file keeps its host name when it is written again.
  tree.file("work/old.smd", "1");
  ASSERT_EQ(dos_create("D:\\WORK\\OLD.SMD", handle), kOk);
  EXPECT_EQ(dos_close(handle), kOk);
  EXPECT_TRUE(std::filesystem::exists(tree.host("work/old.smd")));
  // Holds only on a case-sensitive host file system; elsewhere old.smd would answer to this name
  // as well.
  EXPECT_FALSE(std::filesystem::exists(tree.host("work/OLD.SMD")));
}

TEST(DosLookup, PathsOverEightyCharactersAreRefusedNotCut) {
  TempTree tree;
  const std::string deep(40, 'A');
  tree.dir(deep + "/" + deep);
  const std::string path = "D:\\" + deep + "\\" + deep + "\\X.TXT";
  // 3 + 40 + 1 + 40 + 6 = 90 characters. Both directories exist, so the errors below come from the
  // length and not from a missing component.
  ASSERT_GT(path.size(), kDosMaxPath);
  DosHandle handle = -1;
  EXPECT_EQ(dos_create(path, handle), kDosPathNotFound);
  EXPECT_EQ(make_dir(path), kDosPathNotFound);
  DosSearch search;
  DosSearchEntry entry;
  EXPECT_EQ(find_first(path, kAttrAnyFile, search, entry), kDosPathNotFound);
  // The host path maps to DOS through aliases where the long names do not fit.
  std::string dos;
  EXPECT_EQ(host_path_to_dos(dos_state(), (tree.root() / deep / deep).string(), dos), kOk);
  // Both levels get the number 1 because aliases are numbered within each directory.
  EXPECT_EQ(dos, "D:\\AAAAAA~1\\AAAAAA~1");
}

// The tree lies below the host root, which C: stands for, and also below D:'s own root; the deeper
// root wins. The file a.smd need not exist to be mapped.
TEST(DosLookup, HostPathsMapThroughTheClosestDrive) {
  TempTree tree;
  tree.dir("sub");
  std::string dos;
  EXPECT_EQ(host_path_to_dos(dos_state(), (tree.root() / "sub/a.smd").string(), dos), kOk);
  EXPECT_EQ(dos, "D:\\SUB\\A.SMD");
  EXPECT_EQ(host_path_to_dos(dos_state(), "/usr/bin", dos), kOk);
  EXPECT_EQ(dos, "C:\\USR\\BIN");
}

TEST(DosErrors, FailuresGiveDosCodes) {
  TempTree tree;
  tree.file("a.txt", "x");
  tree.dir("full");
  tree.file("full/f", "x");
  DosHandle handle = -1;
  // A missing last component gives file not found, a missing directory before it path not found.
  EXPECT_EQ(dos_open("D:\\MISSING.TXT", DosOpenMode::kRead, handle), kDosFileNotFound);
  EXPECT_EQ(dos_open("D:\\NODIR\\A.TXT", DosOpenMode::kRead, handle), kDosPathNotFound);
  EXPECT_EQ(dos_open("D:\\FULL", DosOpenMode::kRead, handle), kDosAccessDenied);
  EXPECT_EQ(dos_open("Q:\\A.TXT", DosOpenMode::kRead, handle), kDosPathNotFound);
  EXPECT_EQ(change_dir("Q:\\"), kDosInvalidDrive);
  EXPECT_EQ(change_dir("D:\\NODIR"), kDosPathNotFound);
  EXPECT_EQ(make_dir("D:\\FULL"), kDosAccessDenied);
  EXPECT_EQ(remove_dir("D:\\FULL"), kDosAccessDenied);
  EXPECT_EQ(dos_erase("D:\\MISSING.TXT"), kDosFileNotFound);
  EXPECT_EQ(dos_rename("D:\\A.TXT", "D:\\FULL\\F"), kDosAccessDenied);
  EXPECT_EQ(dos_rename("D:\\A.TXT", "C:\\A.TXT"), kDosNotSameDevice);
  ASSERT_EQ(change_dir("D:\\FULL"), kOk);
  // The same directory gave access denied above because it is not empty. Once it is current, that
  // check takes precedence.
  EXPECT_EQ(remove_dir("D:\\FULL"), kDosCannotRemoveCurrentDir);
  std::string dir;
  // Drive 0 means the current drive; otherwise 1 is A:, so 4 is D: and 17 is Q:.
  EXPECT_EQ(get_current_dir(0, dir), kOk);
  EXPECT_EQ(dir, "D:\\FULL");
  EXPECT_EQ(get_current_dir(17, dir), kDosInvalidDrive);
  EXPECT_EQ(disk_free(17), -1);
  EXPECT_GT(disk_free(4), 0);
  // The limit is 2^31 - 32768, so the result still fits a signed 32-bit number however large the
  // host disk is.
  EXPECT_LE(disk_free(4), 2147450880);
  EXPECT_FALSE(drive_exists('q'));
  EXPECT_TRUE(drive_exists('d'));
  std::vector<DosHandle> handles;
  ErrorCode error = kOk;
  while ((error = dos_open("D:\\A.TXT", DosOpenMode::kRead, handle)) == kOk) handles.push_back(handle);
  EXPECT_EQ(error, kDosTooManyOpenFiles);
  // The failed opens and closed files before this must not have kept a handle, or fewer than 15
  // would be left.
  EXPECT_EQ(handles.size(), 15u);
  for (DosHandle h : handles) EXPECT_EQ(dos_close(h), kOk);
}

TEST(DosDirectory, SearchHonoursAttributes) {
  TempTree tree;
  tree.file("sub/A.SMD", "1");
  tree.file("sub/b.txt", "22");
  tree.file("sub/.hidden", "");
  tree.dir("sub/DIR");
  DosSearch search;
  DosSearchEntry entry;
  const auto names = [&](const char* mask, std::uint8_t attr) {
    std::vector<std::string> found;
    for (ErrorCode e = find_first(mask, attr, search, entry); e == kOk; e = find_next(search, entry)) found.push_back(entry.name);
    return found;
  };
  // Attribute 0 yields plain files only; directories and the dot file, which counts as hidden,
  // appear when their attributes are asked for.
  EXPECT_EQ(names("D:\\SUB\\*.*", 0), (std::vector<std::string>{"A.SMD", "B.TXT"}));
  EXPECT_EQ(names("D:\\SUB\\*.*", kAttrAnyFile),
            (std::vector<std::string>{".", "..", "A.SMD", "B.TXT", "DIR", "HIDDEN~1"}));
  EXPECT_EQ(names("D:\\*.*", kAttrDirectory), (std::vector<std::string>{"SUB"}));  // no ".." at the root
  EXPECT_EQ(names("D:\\*.*", kAttrVolumeId).size(), 1u);
  ASSERT_EQ(find_first("D:\\SUB\\B.TXT", 0, search, entry), kOk);
  EXPECT_EQ(entry.size, 2u);
  EXPECT_EQ(entry.attr, kAttrArchive);
  // An existing directory without a match reports no more files, unlike a missing directory.
  EXPECT_EQ(find_first("D:\\SUB\\*.PRT", kAttrAnyFile, search, entry), kDosNoMoreFiles);
  EXPECT_EQ(find_first("D:\\NONE\\*.*", kAttrAnyFile, search, entry), kDosPathNotFound);
  // Root ignores permission bits, so the denial can't be provoked when running as root.
  if (geteuid() != 0) {
    std::filesystem::permissions(tree.host("sub"), std::filesystem::perms::none);
    EXPECT_EQ(find_first("D:\\SUB\\*.*", kAttrAnyFile, search, entry), kDosAccessDenied);
  }
}

}  // namespace
}  // namespace tavo

namespace tavo::testing {
namespace {

TEST(DosLookup, CommandLineNamesInUtf8BecomeTheDosNamesOfTheirFiles) {
  TempTree tree;
  const struct {
    std::string given;
    std::string dos;
  } cases[] = {
      {"plain.smd", "plain.smd"},                  // ASCII as it stands
      {"\xC3\x9C" "bung.smd", "\x9A" "bung.smd"},  // Übung: its CP437 form
      {"\x9A" "bung.smd", "\x9A" "bung.smd"},      // no UTF-8: CP437 bytes already
      {"\xE6\x97\xA5.smd", "_.smd"},               // 日 has no CP437 form, no file: a stand-in
  };
  // ASCII letters keep their case here, unlike in expand_path.
  for (const auto& c : cases) EXPECT_EQ(dos_form_of_host_name(c.given), c.dos) << c.given;

  // An existing file without a CP437 name: its alias, which leads back to it.
  tree.file("\xE6\x97\xA5\xE6\x9C\xAC.smd", "x");  // 日本.smd
  const std::string japanese = (tree.root() / "\xE6\x97\xA5\xE6\x9C\xAC.smd").string();
  const std::string dos = dos_form_of_host_name(japanese);
  // rfind with position 0 tests for the prefix only.
  EXPECT_EQ(dos.rfind("D:\\", 0), 0u) << dos;
  EXPECT_NE(dos.find('~'), std::string::npos) << dos;
  ResolvedPath resolved;
  // The alias must resolve to the exact host path, otherwise a file named on the command line
  // could not be opened by its DOS name.
  ASSERT_EQ(resolve_dos_path(dos_state(), dos, resolved), kOk);
  EXPECT_EQ(resolved.host_path, japanese);
}

}  // namespace
}  // namespace tavo::testing
