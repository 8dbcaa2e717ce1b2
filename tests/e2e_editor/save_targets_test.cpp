// Saving from the editor ("Alles" through the save icon) to every kind of
// target, under the file's real host name, back to where a command-line
// file came from, and with write failures from TAVO_FAIL_WRITE: the old
// file stays until the new one is complete, and a refused target shows the
// error and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_run.h"
#include "support/write_targets.h"

namespace tavo::e2e {
namespace {

using test::TargetKind;
using test::WriteTarget;

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";
const std::string kSaveAll = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) +
                             "\nclick left " + box_button(0, 3, 160, 304) + "\n";
// The selector's file name box.
const std::string kSelectorName = "360 258";
// The error box at its default place.
constexpr int kBoxX = 159, kBoxY = 184, kBoxW = 322, kBoxH = 112;
// The box's first four text lines.
constexpr int kTextLinesH = 12 * 4 + 6;

// A run whose structogram directory is the subdirectory "ziel".
struct SaveRun : EditorRun {
  SaveRun() { set_ini_directory("SMD      :", file("ziel")); }
};

// The rename marks a change, so the saved content is new: PROGRAM KleinX.
std::string save_as(const std::string& typed_name, bool overwrite_question) {
  return kRename + kSaveAll + "click left " + kSelectorName + "\ntype " + typed_name + "\nkey Enter\n" +
         (overwrite_question ? "key Enter\n" : "") + "wait 1\nshot after.png\n";
}

TEST(EditorSave, EveryKindOfTarget) {
  for (TargetKind kind : test::kAllTargetKinds) {
    const std::string what = test::target_kind_name(kind);
    SaveRun run;
    WriteTarget target(run.file("ziel"), "ZIEL.SMD", kind);
    if (!target.skip_reason().empty()) {
      std::printf("skipped %s: %s\n", what.c_str(), target.skip_reason().c_str());
      continue;
    }
    const bool existing_file = kind == TargetKind::kRegular || kind == TargetKind::kSymlink;
    ASSERT_EQ(run.run(save_as("ZIEL", existing_file)).status, 0) << what << run.result.output;
    // A save that worked leaves the empty work area; a refusal shows its
    // error box there.
    const Framebuffer box = test::area_of(run.shot("after.png"), kBoxX, kBoxY, kBoxW, kBoxH);
    bool box_shown = false;
    for (int x = 0; x < kBoxW; ++x) box_shown = box_shown || box.get(x, kBoxH / 2) != 15;
    const std::string content = target.expect_after(!box_shown, existing_file ? "ZIEL.BAK" : "");
    if (test::target_is_writable(kind) && kind != TargetKind::kDevice) {
      EXPECT_EQ(content.rfind("PROGRAM UNBEKANNTX\r\n", 0), 0u) << what;
    }
    const char* golden = kind == TargetKind::kDanglingLink        ? "save_refused_path_not_found"
                         : kind == TargetKind::kDirectory         ? "save_refused_access_denied"
                         : kind == TargetKind::kFifoWithoutReader ? "save_refused_not_ready"
                                                                  : nullptr;
    if (golden != nullptr) {
      // The banner, the unit and the text; the lines below name the file
      // under the run's own temporary directory.
      EXPECT_TRUE(test::matches_golden(test::area_of(box, 0, 0, kBoxW, kTextLinesH), TAVO_TEST_DATA_DIR, golden))
          << what;
    }
  }
}

TEST(EditorSave, TheRealHostNameAndItsBackup) {
  struct Case {
    const char* file;    // on the host
    const char* backup;  // beside it
    std::string choose;  // how the file is chosen in the selector
  };
  const Case cases[] = {
      // Read from the command line; the selector's OK on its name.
      {"lower.smd", "lower.bak", "key Enter\n"},
      {"name with space.smd", "name with space.bak", "key Enter\n"},
      {"Mixed.Smd", "Mixed.Bak", "key Enter\n"},
      // The alias the selector lists (row 2, below ".."), then OK.
      {"name with space.smd", "name with space.bak", "click left 256 205\nkey Enter\n"},
  };
  for (const Case& c : cases) {
    SaveRun run;
    std::filesystem::create_directories(run.file("ziel"));
    run.write(std::string("ziel/") + c.file, kSmall);
    const std::string script = kRename + kSaveAll + c.choose + "key Enter\nwait 1\nkey Alt+E\n";
    ASSERT_EQ(run.run(script, {"/MD", c.file}).status, 0) << c.file << run.result.output;
    EXPECT_EQ(run.read(std::string("ziel/") + c.file).rfind("PROGRAM KleinX\r\n", 0), 0u) << c.file;
    EXPECT_EQ(run.read(std::string("ziel/") + c.backup), kSmall) << c.file;
    // No second file under an upper-case or alias name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.file("ziel")), {}), 2) << c.file;
  }
}

TEST(EditorSave, ACommandLineFileIsSavedWhereItCameFrom) {
  SaveRun run;
  const std::string elsewhere = fresh_dir("tavo_e2e_elsewhere");
  for (const std::string& given : {elsewhere + "/prog.smd", elsewhere + "/prog"}) {
    std::ofstream(elsewhere + "/prog.smd", std::ios::binary) << kSmall;
    const std::string script = kRename + kSaveAll + "key Enter\nkey Enter\nwait 1\nkey Alt+E\n";
    ASSERT_EQ(run.run(script, {"/MD", given}).status, 0) << given << run.result.output;
    EXPECT_EQ(read_file(elsewhere + "/prog.smd").rfind("PROGRAM KleinX\r\n", 0), 0u) << given;
    EXPECT_EQ(read_file(elsewhere + "/prog.bak"), kSmall) << given;
    EXPECT_FALSE(std::filesystem::exists(run.file("ziel"))) << given;
    EXPECT_FALSE(run.exists("PROG.SMD")) << given;
  }
  std::filesystem::remove_all(elsewhere);
}

TEST(EditorSave, AFailedWriteKeepsTheOldFile) {
  for (const char* knob : {"ENOSPC", "EROFS", "ENOSPC:200"}) {
    SaveRun run;
    std::filesystem::create_directories(run.file("ziel"));
    run.write("ziel/KLEIN.SMD", kSmall);
    const std::string script = kRename + kSaveAll + "key Enter\nkey Enter\nwait 1\nshot after.png\n";
    ASSERT_EQ(run.run(script, {"/MD", "KLEIN"}, {std::string("TAVO_FAIL_WRITE=") + knob}).status, 0) << knob;
    EXPECT_EQ(run.read("ziel/KLEIN.SMD"), kSmall) << knob;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.file("ziel")), {}), 1) << knob;
    const Framebuffer box = test::area_of(run.shot("after.png"), kBoxX, kBoxY, kBoxW, kBoxH);
    const char* golden = std::string(knob) == "EROFS" ? "save_failed_write_protected" : "save_failed_disk_full";
    EXPECT_TRUE(test::matches_golden(box, TAVO_TEST_DATA_DIR, golden)) << knob;
  }
}

}  // namespace
}  // namespace tavo::e2e
