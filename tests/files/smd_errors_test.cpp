/*
 * Drives the structogram reader and writer into failure and checks three things: the returned
 * code, what the user is told, and what is left of the program and the files. Damaged text, too
 * deep nesting, short memory, a read-only directory and a full disk are each provoked through the
 * fixture, whose dialogs record boxes and errors instead of showing them. The records pile up
 * until a test clears them, so checks on their number depend on that order. Settings that reach
 * beyond one test, such as the process's file size limit, are put back before the results are
 * judged.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "files/smd_errors.h"
#include "model/model_errors.h"
#include "model/tree_3d.h"
#include "smd_fixture.h"

namespace tavo {
namespace {

using test::dos_text;
using test::SmdTest;

// Leaves the body of A open, so each use has to supply the closing END or leave it out on purpose.
const std::string kHead = "PROCEDURE A\nATTRIBUTE\nATTR_END\nBEGIN\n";

TEST_F(SmdTest, EveryReadingErrorHasItsCode) {
  // The last field is the number of structograms in the list after the failed load. One that
  // breaks off halfway still counts, so the last case gives 2, and a file with only a PROGRAM
  // block still gives 1.
  struct Case {
    std::string file;
    ErrorCode code;
    int structograms;
  } cases[] = {
      {kHead + "ANWEISUNG\nTEXT\nEND\nEND\n", kErrSmdAttributeMissing, 1},
      {kHead + "ANWEISUNG\nATTRIBUTE\nTEXT\nx\nTEXTEND\n", kErrSmdEndInBlock, 1},
      {kHead + "ANWEISUNG\nATTRIBUTE\nGROESSE\neins\nATTR_END\nEND\n", kErrSmdBadNumber, 1},
      {kHead + "KAPUTT\nEND\n", kErrSmdDamaged, 1},                          // 1272
      {"PROCEDURE A\nATTRIBUTE\nATTR_END\nANWEISUNG\n", kErrSmdDamaged, 1},  // 1273
      {kHead + "END\n\nWAS IST DAS\nPROCEDURE B\n", kErrSmdDamaged, 1},      // 1274
      {"PROGRAM P\nATTRIBUTE\nTEXTFAKTOR\nviel\nATTR_END\n", kErrSmdBadNumber, 1},
      {"PROGRAM P\nATTRIBUTE\nDOFF\n", kErrSmdEndInBlock, 1},
      {kHead + "END\n\n" + kHead + "ANWEISUNG\nATTRIBUTE\n", kErrSmdEndInBlock, 2},
  };
  for (const Case& c : cases) {
    dialogs.errors.clear();
    dialogs.boxes.clear();
    EXPECT_EQ(load(dos_text(c.file)), c.code) << c.file;
    ASSERT_EQ(dialogs.errors.size(), 1u) << c.file;
    EXPECT_EQ(dialogs.errors[0], c.code);
    EXPECT_EQ(structogram_count(program), c.structograms) << c.file;
    // Only files that begin with a structogram are checked for the line box. The 37 characters
    // compared end just before the quoted line, which differs from case to case.
    if (c.file.starts_with("PROCEDURE")) {
      ASSERT_FALSE(dialogs.boxes.empty());
      EXPECT_EQ(dialogs.boxes.back().substr(0, 37), "5:Inhalt der aktuellen Zeile:||Zeile:") << c.file;
    }
  }
}

TEST_F(SmdTest, TheLineContentMessageSplitsTheLineAt32) {
  const std::string name(40, 'N');
  (void)load(dos_text("PROCEDURE " + name + "\nATTRIBUTE\nATTR_END\nBEGIN\nXYZ\n"));  // the failure is the box checked below
  ASSERT_FALSE(dialogs.boxes.empty());
  // The box quotes the structogram's header, not the faulty XYZ. That header has 50 characters, so
  // the first part holds PROCEDURE, a blank and 22 N, and the second the other 18.
  const std::string line = "PROCEDURE " + name;
  EXPECT_EQ(dialogs.boxes.back(),
            "5:Inhalt der aktuellen Zeile:||Zeile:" + line.substr(0, 32) + " - Inhalt:|" + line.substr(32));
}

TEST_F(SmdTest, ANilCursorIsToldWithItsLine) {
  // An XCASE outside a label column leaves ATTRIBUTE as an unknown statement;
  // a CASE column whose label has no placeholder below gives a nil cursor.
  TreeNode* cursor = nullptr;
  put("N.SMD", dos_text("ANWEISUNG\n"));
  DosTextReader in;
  ASSERT_EQ(in.open(path("N.SMD")), kOk);
  SmdLineReader reader(in);
  EXPECT_EQ(read_sequence(reader, context, cursor), kErrSmdNilCursor);

  TreeNode* label = nullptr;
  ASSERT_EQ(create_object(settings.symbol_defaults, ObjectKind::CaseBranchLabel, label), kOk);
  OwnedTree owned(label);
  put("L.SMD", dos_text("XCASE\nATTRIBUTE\nATTR_END\nANWEISUNG\nATTRIBUTE\nATTR_END\n"));
  ASSERT_EQ(in.open(path("L.SMD")), kOk);
  SmdLineReader reader2(in);
  TreeNode* at = label;
  EXPECT_EQ(read_sequence(reader2, context, at), kErrSmdNilCursor);
  ASSERT_FALSE(dialogs.boxes.empty());
  EXPECT_EQ(dialogs.boxes.back(), "5:Fehler beim Laden:|Zeiger ist NIL|in Zeile 3");
}

TEST_F(SmdTest, TooDeepNestingPassesOverThatStructogramOnly) {
  auto nested = [](const std::string& name, int depth) {
    std::string text = "PROCEDURE " + name + "\nATTRIBUTE\nATTR_END\nBEGIN\n";
    // The text of each WHILE is the word END, so a reader that merely counted END lines would
    // close the blocks too early.
    for (int i = 0; i < depth; ++i) text += "WHILE\nATTRIBUTE\nTEXT\nEND\nTEXTEND\nATTR_END\n";
    for (int i = 0; i < depth; ++i) text += "END\n";
    return text + "END\n\n";
  };
  // The deepest nesting that still loads: the limit itself is one more than the number of WHILE
  // blocks here.
  EXPECT_EQ(load(dos_text(nested("A", kMaxSmdNesting - 1))), kOk);
  EXPECT_TRUE(dialogs.boxes.empty());
  // A text line END inside a block passed over is text, not structure.
  EXPECT_EQ(load(dos_text(nested("A", 1) + nested("B", kMaxSmdNesting + 5) + nested("C", 2))), kOk);
  EXPECT_TRUE(dialogs.errors.empty());
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].substr(0, 52), "5:Fehler beim Laden:|Das Struktogramm in Zeile 14|B|");
  ASSERT_EQ(structogram_count(program), 2);
  EXPECT_EQ(program.first->object->name()->view(), "A");
  EXPECT_EQ(program.first->next->object->name()->view(), "C");
  EXPECT_EQ(program.active, program.first->next);
  // A damaged line inside the part passed over is still the file's fault.
  EXPECT_EQ(load(dos_text(nested("A", 1) + "PROCEDURE B\nATTRIBUTE\nATTR_END\nBEGIN\n" +
                          [] {
                            std::string deep;
                            // One block more than the limit, none of them closed, so KAPUTT is met
                            // while the reader is already skipping.
                            for (int i = 0; i < kMaxSmdNesting + 1; ++i) deep += "FOR\nATTRIBUTE\nATTR_END\n";
                            return deep;
                          }() +
                          "KAPUTT\n")),
            kErrSmdDamaged);
}

TEST_F(SmdTest, AMissingFileIsToldAndNothingChanges) {
  ASSERT_EQ(load(dos_text(kHead + "ANWEISUNG\nATTRIBUTE\nATTR_END\nEND\n")), kOk);
  // Calls load_as_new directly because load would first create the file. The statement read before
  // must still be there afterwards.
  EXPECT_NE(load_as_new(context, path("FEHLT.SMD")), kOk);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0], "5:" + std::string(utf8_to_cp437("|Ein File unter dem Namen|»FEHLT.SMD«|existiert nicht!")));
  EXPECT_EQ(program.first->first_column->kind(), ObjectKind::Statement);
}

// Every prefix of a valid file loads what it can, without a crash, a leak
// or an error outside the reader's table.
TEST_F(SmdTest, EveryPrefixOfAValidFileLoads) {
  std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/data/examples/BEISPIEL.SMD", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string file = dos_text(s.str());
  // Taken before the first load. Each pass replaces the program of the one before, so memory lost
  // on any failing path adds up and shows in the comparison after the final empty load.
  const std::size_t baseline = heap_budget().used_bytes();
  for (std::size_t n = 0; n <= file.size(); ++n) {
    ErrorCode code = load(file.substr(0, n));
    EXPECT_TRUE(code == kOk || code == kErrSmdEndInBlock || code == kErrSmdBadNumber ||
                code == kErrSmdDamaged || code == kErrSmdAttributeMissing)
        << n << ": " << code;
    EXPECT_GE(structogram_count(program), 1);
  }
  ASSERT_EQ(load(""), kOk);
  EXPECT_EQ(heap_budget().used_bytes(), baseline);
}

TEST_F(SmdTest, ShortMemoryWhileReadingKeepsWhatWasRead) {
  std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/data/examples/BEISPIEL.SMD", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string file = dos_text(s.str());
  for (long n = 0; n < 400; n += 3) {
    dialogs.errors.clear();
    // The failure point moves on by 3 with each pass, so it strikes at different stages of the
    // reading, until a load gets through and the loop ends.
    heap_budget().fail_after(n);
    ErrorCode code = load(file);
    // Switched off before the checks, so that they do not run under the forced failure.
    heap_budget().fail_after(-1);
    if (code == kOk) break;
    EXPECT_TRUE(code == kErrSmdNoMemoryForText || code == kErrCreateObject) << n << ": " << code;
    EXPECT_GE(structogram_count(program), 1);
  }
}

TEST_F(SmdTest, AFailedSaveKeepsThePreviousFileInItsBackup) {
  ASSERT_EQ(load(dos_text(kHead + "END\n")), kOk);
  put("KEEP.SMD", "alt");
  // Declined: nothing is written.
  dialogs.answer = 2;
  // Starts as true so that the false below can only come from write_all. The return code does not
  // help here, since declining also gives kOk.
  bool written = true;
  EXPECT_EQ(write_all(context, path("KEEP.SMD"), &written), kOk);
  EXPECT_FALSE(written);
  EXPECT_EQ(get("KEEP.SMD"), "alt");
  // A read-only directory: the rename fails, the file stays as it was.
  dialogs.answer = 1;
  // Without write permission on the directory no entry in it can be renamed or created, though the
  // files themselves stay readable.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(dir_.c_str(), W_OK) != 0) {  // root ignores the permissions
    EXPECT_NE(write_all(context, path("KEEP.SMD")), kOk);
    EXPECT_EQ(get("KEEP.SMD"), "alt");
    EXPECT_FALSE(exists("KEEP.BAK"));
    EXPECT_FALSE(dialogs.errors.empty());
  }
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  // Overwritten with consent: the old contents are the backup.
  put("KEEP.BAK", "older");
  // Set by hand so that the check below proves that a successful save clears it.
  program.modified = true;
  EXPECT_EQ(write_all(context, path("KEEP.SMD")), kOk);
  EXPECT_EQ(get("KEEP.BAK"), "alt");
  EXPECT_FALSE(program.modified);
  EXPECT_EQ(dialogs.boxes.back(),
            "1:" + std::string(utf8_to_cp437("|Das File »KEEP.SMD«|existiert schon!||Wollen Sie es überschreiben?")));
}

TEST_F(SmdTest, AFullDiskIsReportedAndTheOldFileStays) {
  ASSERT_EQ(load(dos_text(kHead + "END\n")), kOk);
  put("FULL.SMD", "vorher");
  // A file size limit makes every write beyond 64 bytes fail, as a full disk does.
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error code that
  // the writer can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  dialogs.errors.clear();
  const ErrorCode code = write_selected(context, path("FULL.SMD"), false);
  // The limit holds for the whole process, so it is lifted before any check, whose output may
  // itself go to a file.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_NE(code, kOk);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], code);
  // The old file is neither cut short nor moved away.
  EXPECT_EQ(get("FULL.SMD"), "vorher");
  EXPECT_FALSE(exists("FULL.BAK"));
}

}  // namespace
}  // namespace tavo
