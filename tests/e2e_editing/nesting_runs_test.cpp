// The nesting limit in the real editor: an insertion or a paste that would
// nest deeper than 255 levels is refused with a box and changes nothing; one
// that reaches the limit exactly is done, saved and read back.
#include <gtest/gtest.h>

#include <string>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

std::string crlf(const std::string& line) { return line + "\r\n"; }
std::string block(const std::string& text) {
  return crlf("ATTRIBUTE") + crlf("TEXT") + crlf(text) + crlf("TEXTEND") + crlf("ATTR_END");
}

// One structogram DEEP whose body is a tower of 254 loops w0 ... w253 around
// one statement: 255 levels, the most there may be.
std::string tower_file() {
  std::string file = crlf("PROGRAM T") + crlf("PROCEDURE DEEP") + block("*") + crlf("BEGIN");
  for (int i = 0; i < 254; ++i) file += crlf("WHILE") + block("w" + std::to_string(i));
  file += crlf("ANWEISUNG") + block("innen");
  for (int i = 0; i < 254; ++i) file += crlf("END");
  return file + crlf("END") + crlf("");
}

std::size_t count_lines(const std::string& file, const std::string& line) {
  std::size_t n = 0;
  for (std::size_t at = file.find("\r\n" + line + "\r\n"); at != std::string::npos;
       at = file.find("\r\n" + line + "\r\n", at + 1)) {
    ++n;
  }
  return n;
}

std::string icon(int k) { return std::to_string(command_icon_x(k)) + " " + std::to_string(kRowY); }
const std::string kWhileIcon = "19 56";
const std::string kStatementIcon = "19 19";
const std::string kClipboard = icon(3);
// The headers of the two outer loops, and the innermost statement once the
// work area has jumped to the bottom right corner (field 30).
const std::string kLoop0 = "200 51";
const std::string kLoop1 = "200 65";
const std::string kJumpToEnd = "click left 627 424\n";
const std::string kInnermost = "605 402";
// Saves "Alles" over DEEP.SMD (the overwrite question answered "Ja") and ends.
const std::string kSaveAndEnd = "click left " + icon(6) + "\nclick left " + box_button(0, 3, 160, 304) +
                                "\nkey Enter\nkey Enter\nwait 2\nkey Alt+E\n";
// The box of the refusal, at the default place.
void expect_refusal_box(const EditorRun& run, const std::string& shot) {
  const Framebuffer fb = run.shot(shot);
  EXPECT_TRUE(test::matches_golden(test::area_of(fb, 159, 184, 320, 110), TAVO_TEST_DATA_DIR, "NESTING_REFUSED"))
      << shot;
}

struct Counts {
  std::size_t loops, statements;
};

void expect_saved(EditorRun& run, const Counts& expected) {
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  ASSERT_TRUE(run.exists("DEEP.BAK")) << "not saved: " << run.result.output;
  const std::string saved = run.read("DEEP.SMD");
  EXPECT_EQ(count_lines(saved, "WHILE"), expected.loops);
  EXPECT_EQ(count_lines(saved, "ANWEISUNG"), expected.statements);
  // What the editor saved, its reader takes back whole.
  Launch dump;
  dump.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "dump", "DEEP.SMD"};
  dump.dir = run.dir;
  const Finished f = run_program(dump);
  EXPECT_EQ(f.status, 0) << f.output;
}

TEST(NestingRuns, ALoopBelowTheDeepestLevelIsRefusedAndAStatementThereIsTaken) {
  EditorRun run;
  run.write("DEEP.SMD", tower_file());
  const std::string script = "wait 1\n" + kJumpToEnd + "drag left " + kWhileIcon + " " + kInnermost +
                             "\nwait 1\nshot refused.png\nkey Enter\n" + "drag left " + kStatementIcon + " " +
                             kInnermost + "\n" + kSaveAndEnd;
  run.run(script, {"/MD", "DEEP.SMD"});
  expect_refusal_box(run, "refused.png");
  expect_saved(run, {254, 2});
}

TEST(NestingRuns, APasteThatWouldPassTheLimitIsRefusedAndTheClipboardStays) {
  // The whole tower goes to the clipboard; pasted inside its first loop it
  // would reach 256 levels, beside it exactly 255.
  EditorRun run;
  run.write("DEEP.SMD", tower_file());
  const std::string script = "wait 1\ndrag left " + kLoop0 + " " + kClipboard + "\ndrag left " + kClipboard + " " +
                             kLoop1 + "\nwait 1\nshot refused.png\nkey Enter\ndrag left " + kClipboard + " " +
                             kLoop0 + "\n" + kSaveAndEnd;
  run.run(script, {"/MD", "DEEP.SMD"});
  expect_refusal_box(run, "refused.png");
  expect_saved(run, {2 * 254, 2});
}

}  // namespace
}  // namespace tavo::e2e
