/*
 * Runs DOS command lines through the built COMMAND.COM and checks the exit codes, files and
 * messages of XCOPY, LHARC and DEL. Each fixture test has its own temporary tree as drive D:,
 * fills it, runs a line and then looks at the files on the host. The archives for LHARC are built
 * in memory by the helpers at the top, so a test chooses names and contents or cuts an archive
 * short. The word splitter and the program search are called directly, without running a command.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "platform/command/command_line.h"
#include "platform/dos/dos_directory.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/host_lookup.h"
#include "temp_tree.h"

namespace tavo {
namespace {

using testing::TempTree;

// A minimal LZH archive (level-0 headers, method -lh0-: stored), the format
// the distribution's archives have; lha unpacks it.
unsigned crc16(const std::string& data) {
  // Bitwise CRC-16 with the reflected polynomial 0xA001 and start value 0, lowest bit first. Only
  // right shifts and 16-bit values are involved, so the result fits the two bytes the archive has
  // for it.
  unsigned crc = 0;
  // The bytes are taken as unsigned char, since a sign-extended one would flip the upper bits of
  // crc.
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

// Each member is a size byte, a checksum byte, the body and the data. The body has 5 method bytes,
// three 4-byte fields, 3 single bytes, the name and 2 CRC bytes, that is 22 plus the name. Its
// size must fit one byte, so a name may have at most 233 characters; "laser.prt" gives 31.
std::string lzh_archive(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string archive;
  const auto le32 = [](std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  for (const auto& [name, data] : members) {
    const unsigned crc = crc16(data);
    std::string body = "-lh0-";
    // Packed and original size are the same because the data is stored uncompressed.
    le32(body, static_cast<std::uint32_t>(data.size()));
    le32(body, static_cast<std::uint32_t>(data.size()));
    le32(body, 0x5A210000u);
    body.push_back('\x20');
    body.push_back('\0');
    body.push_back(static_cast<char>(name.size()));
    body += name;
    body.push_back(static_cast<char>(crc & 0xFF));
    body.push_back(static_cast<char>(crc >> 8));
    // The checksum covers the body alone, without the two bytes before it and without the data,
    // and keeps the low 8 bits of the sum.
    unsigned sum = 0;
    for (unsigned char c : body) sum += c;
    archive.push_back(static_cast<char>(body.size()));
    archive.push_back(static_cast<char>(sum & 0xFF));
    archive += body + data;
  }
  // A header size of zero marks the end of the archive.
  archive.push_back('\0');
  return archive;
}

class CommandProcessorTest : public ::testing::Test {
 protected:
  // COMSPEC needs the DOS form of the host path, hence the conversion. A failed ASSERT here keeps
  // the test body from running.
  void SetUp() override {
    setenv("TAVO_DRIVE_D", tree.root().c_str(), 1);
    std::string comspec;
    ASSERT_EQ(host_path_to_dos(dos_state(), std::string(TAVO_BIN_DIR) + "/COMMAND.COM", comspec), kOk);
    setenv("COMSPEC", comspec.c_str(), 1);
  }
  // Runs even when an assertion ended the test early, so no drive or failure setting reaches the
  // next test. COMSPEC is left, as SetUp sets it anew.
  void TearDown() override {
    unsetenv("TAVO_DRIVE_D");
    unsetenv("TAVO_FAIL_WRITE");
  }

  // The entries below a directory of the tree, hidden ones included.
  std::set<std::string> entries(const std::string& relative) const {
    // Names are relative to the given directory, which must exist: the iterator throws otherwise,
    // and that fails the test.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.host(relative))) {
      names.insert(std::filesystem::relative(entry.path(), tree.host(relative)).string());
    }
    return names;
  }

  int run(const std::string& line) {
    // Starts at -1 so that a run which sets no exit code cannot pass for success.
    int exit_code = -1;
    EXPECT_EQ(run_through_comspec(line, exit_code), kOk) << line;
    return exit_code;
  }

  TempTree tree;
};

TEST(CommandLineWords, BlanksSplitQuotesGroupAndNothingElseIsSpecial) {
  const CommandLine line = parse_command_line("XCOPY \"D:\\MY DIR\\*.*\" D:\\A;B|C&$X\\ /S >NUL");
  // The quotes are dropped from the word, and the redirection appears only in output, not among
  // the words.
  EXPECT_EQ(line.words, (std::vector<std::string>{"XCOPY", "D:\\MY DIR\\*.*", "D:\\A;B|C&$X\\", "/S"}));
  EXPECT_EQ(line.output, "NUL");
  EXPECT_TRUE(parse_command_line("DEL X >").malformed);
  // The > ends a word even without a blank before it.
  EXPECT_EQ(parse_command_line("DEL X>>LOG").output, "LOG");
}

TEST_F(CommandProcessorTest, XcopyCopiesATree) {
  tree.file("SRC/A.TXT", "a");
  tree.file("SRC/TREIBER/HERC.BGI", "h");
  tree.dir("SRC/EMPTY");
  tree.file("SRC/.secret", "s");
  EXPECT_EQ(run("XCOPY D:\\SRC\\*.* D:\\DST\\ /E /V /S >NUL"), 0);
  EXPECT_EQ(tree.read("DST/A.TXT"), "a");
  EXPECT_EQ(tree.read("DST/TREIBER/HERC.BGI"), "h");
  // The empty directory arrives because of /E; the dot file counts as hidden and stays behind.
  EXPECT_TRUE(std::filesystem::is_directory(tree.host("DST/EMPTY")));
  EXPECT_FALSE(std::filesystem::exists(tree.host("DST/.secret")));
  // A program stays a program.
  tree.file("SRC/INSTALL", "#!/bin/sh\n");
  std::filesystem::permissions(tree.host("SRC/INSTALL"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(run("XCOPY D:\\SRC\\*.* D:\\DST\\ /S >NUL"), 0);
  EXPECT_EQ(access(tree.host("DST/INSTALL").c_str(), X_OK), 0);
  EXPECT_NE(access(tree.host("DST/A.TXT").c_str(), X_OK), 0);
  // A missing source directory gives 4, a mask that matches nothing gives 1.
  EXPECT_EQ(run("XCOPY D:\\NOTHERE\\*.* D:\\DST\\ >NUL"), 4);
  EXPECT_EQ(run("XCOPY D:\\SRC\\*.XYZ D:\\DST\\ >NUL"), 1);
}

TEST_F(CommandProcessorTest, XcopyIntoItsOwnSubdirectoryStops) {
  tree.file("SRC/A.TXT", "a");
  EXPECT_EQ(run("XCOPY D:\\SRC\\*.* D:\\SRC\\COPY\\ /S /E >NUL"), 0);
  EXPECT_EQ(tree.read("SRC/COPY/A.TXT"), "a");
  // The destination lies inside the source, so a copy that also walked its own output would nest
  // COPY in COPY.
  EXPECT_FALSE(std::filesystem::exists(tree.host("SRC/COPY/COPY")));
}

TEST_F(CommandProcessorTest, LharcExtractsIntoTheDestination) {
  tree.file("DRUCKER/DRUCKER.LZH",
            lzh_archive({{"laser.prt", "L\r\n"}, {"sub\\nadel.prt", "N\r\n"}, {"readme.txt", "R"}}));
  ASSERT_EQ(change_dir("D:\\"), kOk);
  // The mask is compared with the member's name without its directory and without case, so
  // sub\nadel.prt matches *.PRT. Names are written in upper case.
  EXPECT_EQ(run("LHARC X .\\DRUCKER\\DRUCKER.LZH   .\\DRUCKER\\  *.PRT >NUL"), 0);
  EXPECT_EQ(tree.read("DRUCKER/LASER.PRT"), "L\r\n");
  EXPECT_EQ(tree.read("DRUCKER/SUB/NADEL.PRT"), "N\r\n");
  EXPECT_FALSE(std::filesystem::exists(tree.host("DRUCKER/README.TXT")));
  // E leaves the directories out; the archive's extension is optional.
  EXPECT_EQ(run("LHARC E DRUCKER\\DRUCKER FLAT\\ *.* >NUL"), 0);
  EXPECT_EQ(tree.read("FLAT/NADEL.PRT"), "N\r\n");
  EXPECT_EQ(tree.read("FLAT/README.TXT"), "R");
  EXPECT_EQ(run("LHARC X D:\\MISSING.LZH >NUL"), 2);
  // A damaged archive unpacks nothing, not even the members before the damage.
  tree.file("BAD.LZH", lzh_archive({{"first.txt", "whole"}, {"x.txt", std::string(500, 'd')}}).substr(0, 100));
  EXPECT_EQ(run("LHARC X D:\\BAD.LZH D:\\BAD\\ >NUL"), 2);
  // The destination directory exists by now, or entries would throw; only its contents are
  // missing.
  EXPECT_TRUE(entries("BAD").empty());
}

// TAVO_FAIL_WRITE counts what LHARC and XCOPY write: a write that finds the
// disk full ends with 101 and leaves neither a half file nor anything of
// the step; below the limit everything passes.
TEST_F(CommandProcessorTest, FullDiskThroughTheWriteFailureKnob) {
  tree.file("P.LZH", lzh_archive({{"tavo.exe", std::string(3000, 'x')}, {"tavo", "#!/bin/sh\n"}}));
  tree.file("SRC/BIG.DAT", std::string(3000, 'b'));
  tree.file("OLD/TAVO", "old launcher");
  ASSERT_EQ(change_dir("D:\\"), kOk);
  // The cases share one tree, so each failed run must leave OLD and DST as it found them for the
  // next. The passing case comes last because it fills both. Its 3010 and 3000 bytes stay below
  // 100000.
  const struct {
    const char* knob;
    int lharc;
    int xcopy;
  } cases[] = {
      {"ENOSPC", 101, 101},
      {"ENOSPC:2000", 101, 101},
      {"EROFS:10", 150, 5},
      {"ENOSPC:100000", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.knob);
    setenv("TAVO_FAIL_WRITE", c.knob, 1);
    EXPECT_EQ(run("LHARC X D:\\P.LZH D:\\OLD\\ >NUL"), c.lharc);
    EXPECT_EQ(run("XCOPY D:\\SRC\\*.* D:\\DST\\ >NUL"), c.xcopy);
    if (c.lharc != 0) {
      EXPECT_EQ(entries("OLD"), std::set<std::string>{"TAVO"});
      // The second member has the name of the old launcher, so this also shows that a failed
      // unpacking replaces no existing file.
      EXPECT_EQ(tree.read("OLD/TAVO"), "old launcher");
      EXPECT_FALSE(std::filesystem::exists(tree.host("DST/BIG.DAT")));
    } else {
      EXPECT_EQ(tree.read("OLD/TAVO.EXE"), std::string(3000, 'x'));
      EXPECT_EQ(tree.read("DST/BIG.DAT"), std::string(3000, 'b'));
    }
  }
}

// /K keeps a file that differs from the archive's and puts the member
// beside it as NAME.NEU, naming it; equal files are simply unpacked.
TEST_F(CommandProcessorTest, LharcKeepsChangedFiles) {
  tree.file("A.LZH", lzh_archive({{"beispiel\\beispiel.smd", "archive"}, {"same.prt", "same"}, {"new.ssd", "n"}}));
  tree.file("T/BEISPIEL/BEISPIEL.SMD", "edited by the user");
  tree.file("T/SAME.PRT", "same");
  ASSERT_EQ(change_dir("D:\\T"), kOk);
  // No destination is given, so the members and LIST.TXT land in the current directory D:\T.
  EXPECT_EQ(run("LHARC X D:\\A.LZH *.* /K >LIST.TXT"), 0);
  EXPECT_EQ(tree.read("T/BEISPIEL/BEISPIEL.SMD"), "edited by the user");
  EXPECT_EQ(tree.read("T/BEISPIEL/BEISPIEL.NEU"), "archive");
  EXPECT_EQ(tree.read("T/SAME.PRT"), "same");
  EXPECT_EQ(tree.read("T/NEW.SSD"), "n");
  EXPECT_FALSE(std::filesystem::exists(tree.host("T/SAME.NEU")));
  const std::string list = tree.read("T/LIST.TXT");
  EXPECT_NE(list.find("Behalten: D:\\T\\BEISPIEL\\BEISPIEL.SMD\r\n"), std::string::npos) << list;
  // SAME.PRT equals its member, so it is neither listed nor given a .NEU file.
  EXPECT_EQ(list.find("Behalten: D:\\T\\SAME.PRT"), std::string::npos) << list;
  // Without /K the archive's version wins.
  EXPECT_EQ(run("LHARC X D:\\A.LZH *.* >NUL"), 0);
  EXPECT_EQ(tree.read("T/BEISPIEL/BEISPIEL.SMD"), "archive");
}

TEST_F(CommandProcessorTest, DelAndRedirection) {
  tree.file("TAVO.EXE", "x");
  ASSERT_EQ(change_dir("D:\\"), kOk);
  EXPECT_EQ(run("DEL TAVO.EXE >NUL"), 0);
  EXPECT_FALSE(std::filesystem::exists(tree.host("TAVO.EXE")));
  EXPECT_EQ(run("DEL TAVO.EXE >NUL"), 1);
  EXPECT_EQ(run("DEL TAVO.OVR >LOG.TXT"), 1);
  // The message goes to standard output, where the redirection catches it, with a DOS line end.
  EXPECT_EQ(tree.read("LOG.TXT"), "Datei nicht gefunden\r\n");
  EXPECT_EQ(run("UNKNOWN >NUL"), 1);
}

TEST_F(CommandProcessorTest, PathsWithBlanksAndSemicolonsStayOneArgument) {
  tree.file("MY DIR/A;rm -rf X/DATA.TXT", "d");
  // KEEP.TXT is the witness: a host shell would take ";rm -rf X" for a command of its own and
  // remove this directory.
  tree.file("X/KEEP.TXT", "k");
  // The backslash before the closing quote belongs to the path and does not escape the quote.
  EXPECT_EQ(run("XCOPY \"D:\\MY DIR\\\" \"D:\\OUT X\\\" /S >NUL"), 0);
  // DOS copies the directory under its 8.3 alias; ";" is no name character.
  EXPECT_EQ(tree.read("OUT X/A_RM-R~1/DATA.TXT"), "d");
  EXPECT_EQ(run("XCOPY \"D:\\MY DIR\\\" \"D:\\OUT;X\\\" /S >NUL"), 5);
  EXPECT_EQ(tree.read("X/KEEP.TXT"), "k");
  EXPECT_EQ(run("DEL \"D:\\MY DIR\\A;rm -rf X\\DATA.TXT\" >NUL"), 0);
  EXPECT_EQ(tree.read("X/KEEP.TXT"), "k");
}

TEST_F(CommandProcessorTest, ExecReportsMissingProgram) {
  int exit_code = 0;
  EXPECT_EQ(dos_exec("D:\\NOPE.COM", "/C REM", exit_code), kDosFileNotFound);
  // Without COMSPEC there is no processor to start, which gives the same code as a missing
  // program.
  unsetenv("COMSPEC");
  EXPECT_EQ(run_through_comspec("REM", exit_code), kDosFileNotFound);
}

TEST_F(CommandProcessorTest, ProgramPathAndPathSearch) {
  const std::string own = program_path();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.substr(own.rfind('\\') + 1), "TEST_PLATFORM_SYSTEM");
  EXPECT_EQ(program_directory(), own.substr(0, own.rfind('\\') + 1));
  const std::string bin = directory_part(dos_getenv("COMSPEC"));
  // The search list is separated by semicolons. The directory is passed without its final
  // backslash, and the search puts one in before the name.
  const std::string found = dos_search_path("XCOPY.EXE", "D:\\NONE;" + bin.substr(0, bin.size() - 1));
  EXPECT_EQ(found, bin + "XCOPY.EXE");
  EXPECT_EQ(dos_search_path("XCOPY.EXE", "D:\\NONE"), "");
}

}  // namespace
}  // namespace tavo
