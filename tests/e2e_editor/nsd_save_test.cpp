// NSD in the editor: a save into a name ending in .nsd writes NSD
// diagrams (one, or one per structogram side by side after a question),
// never SMD bytes; an import that fails leaves the program and its file
// name as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSmall =
    "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
    "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";
// Two structograms; the second one's name holds a character no file name takes.
constexpr const char* kTwo =
    "PROGRAM Zwei\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nPROCEDURE Unter/x\r\nATTRIBUTE\r\n"
    "NAME\r\nUnter/x\r\nATTR_END\r\nEND\r\n\r\nPROCEDURE Unter/x\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\n"
    "ATTRIBUTE\r\nTEXT\r\nb := 2\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n";

const std::string kSaveIcon = "click left " + std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) + "\n";
// The file selector of saving at its VGA place: the extension box, then
// the name box, each typed into.
std::string save_as(int button, const std::string& name, const std::string& extension) {
  return kSaveIcon + "click left " + box_button(button, 3, 160, 304) + "\nwait 1\nclick left 410 243\ntype " +
         extension + "\nkey Enter\nwait 1\nclick left 390 257\ntype " + name + "\nkey Enter\nwait 2\n";
}
const std::string kRename = "click left 300 8\ntype X\nkey Enter\n";

// What tavo-cli reads from a file of the run's folder, as JSON.
std::string dump(const EditorRun& run, const std::string& name) {
  Launch l;
  l.dir = run.dir;
  l.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "dump", name};
  return run_program(l).output;
}

std::vector<std::string> folder(const EditorRun& run) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(run.dir)) {
    const std::string n = e.path().filename().string();
    if (n != "run.script" && n != "sound.log" && n != "TAVO.INI") names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(NsdSave, ANameEndingInNsdGetsDiagramsNeverSmdBytes) {
  struct Case {
    const char* name;
    const char* program;   // KLEIN or ZWEI
    int button;            // 0 "Alles", 1 "Aktives"
    std::string answer;    // to the question about several files
    std::vector<std::string> files;  // in the folder afterwards, besides the program
    bool saved;            // the changed mark is cleared: Alt+X ends without asking
  };
  const Case cases[] = {
      {"one structogram", "KLEIN", 0, "", {"KLEIN.NSD"}, true},
      {"several, side by side", "ZWEI", 0, "key Enter\nwait 2\n", {"Haupt.nsd", "Unter_x.nsd"}, true},
      {"several, declined", "ZWEI", 0, "click left " + box_button(1, 2) + "\nwait 1\n", {}, false},
      {"the active structogram of several", "ZWEI", 1, "", {"ZWEI.NSD"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRun run;
    const std::string program = std::string(c.program) == "KLEIN" ? kSmall : kTwo;
    const std::string smd = std::string(c.program) + ".SMD";
    run.write(smd, program);
    const std::string script =
        kRename + save_as(c.button, c.program, "NSD") + c.answer + "key Alt+X\nwait 1\nshot asked.png\nkey Alt+E\n";
    ASSERT_EQ(run.run(script, {"/MD", c.program}).status, 0) << run.result.output;
    std::vector<std::string> expected = c.files;
    expected.push_back(smd);
    if (!c.saved) expected.push_back("asked.png");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder(run), expected);
    EXPECT_EQ(run.read(smd), program);
    for (const std::string& file : c.files) {
      const std::string xml = run.read(file);
      EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << file << ": " << xml.substr(0, 80);
      EXPECT_EQ(xml.find("PROCEDURE"), std::string::npos) << file;
    }
    if (std::string(c.name) == "one structogram") {
      // The diagram is the program: read back, it is what was saved.
      const std::string back = dump(run, "KLEIN.NSD");
      EXPECT_NE(back.find("\"program\":\"KleinX\""), std::string::npos) << back;
      EXPECT_NE(back.find("\"a := 1\""), std::string::npos) << back;
    }
    if (std::string(c.name) == "several, side by side") {
      EXPECT_NE(dump(run, "Unter_x.nsd").find("\"b := 2\""), std::string::npos);
    }
    if (std::string(c.name) == "the active structogram of several") {
      // The structogram read last is the active one.
      const std::string back = dump(run, "ZWEI.NSD");
      EXPECT_NE(back.find("\"b := 2\""), std::string::npos) << back;
      EXPECT_EQ(back.find("\"name\":\"Haupt\""), std::string::npos) << back;
    }
  }
}

// An NSD diagram nested past the limit, read after a program: the program,
// its file name and its changed mark stay as they were, so the next save
// goes into the program's own file with the program in it.
TEST(NsdSave, AFailedImportLeavesTheProgramAndItsFileName) {
  EditorRun run;
  run.write("KLEIN.SMD", kSmall);
  std::string deep = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root text=\"&#34;Tief&#34;\" type=\"program\"><children>";
  for (int i = 0; i < 300; ++i) deep += "<while text=\"&#34;x&#34;\"><qWhile>";
  deep += "<instruction text=\"&#34;innen&#34;\"></instruction>";
  for (int i = 0; i < 300; ++i) deep += "</qWhile></while>";
  deep += "</children></root>\n";
  run.write("TIEF.NSD", deep);
  // The error boxes of the import, then: not changed, so Alt+X asks nothing.
  const std::string script = "wait 1\nkey Enter\nwait 1\nkey Enter\nwait 1\nkey Enter\nwait 1\nshot loaded.png\n" +
                             kSaveIcon + "click left " + box_button(0, 3, 160, 304) +
                             "\nkey Enter\nkey Enter\nwait 2\nkey Alt+X\nwait 1\nshot asked.png\n";
  ASSERT_EQ(run.run(script, {"/MD", "KLEIN", "TIEF.NSD"}).status, 0) << run.result.output;
  EXPECT_EQ(run.read("TIEF.NSD"), deep);
  // Saved into KLEIN.SMD: the program as it was loaded.
  EXPECT_EQ(dump(run, "KLEIN.SMD"), dump(run, "KLEIN.BAK"));
  EXPECT_EQ(run.read("KLEIN.BAK"), kSmall);
  EXPECT_FALSE(run.exists("TIEF.SMD"));
  EXPECT_FALSE(run.exists("asked.png"));
}

}  // namespace
}  // namespace tavo::e2e
