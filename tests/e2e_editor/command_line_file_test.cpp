// `tavo prog.smd`: the structogram directory first; a file that is not there
// but lies in the current directory is read from there and saved back there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

std::string small_program(const std::string& name) {
  return "PROGRAM " + name +
         "\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\na := 1\r\n"
         "TEXTEND\r\nATTR_END\r\nEND\r\n\r\n";
}

// Renames the program (a change, so the saved file is new: PROGRAM <name>X),
// saves "Alles" under the name the selector offers, overwriting, and ends.
const std::string kRenameSaveAndEnd = "click left 300 8\ntype X\nkey Enter\nclick left " +
                                      std::to_string(command_icon_x(6)) + " " + std::to_string(kRowY) +
                                      "\nclick left " + box_button(0, 3, 160, 304) +
                                      "\nkey Enter\nkey Enter\nwait 1\nkey Alt+E\n";

TEST(CommandLineFile, TheStructogramDirectoryFirstThenTheCurrentDirectory) {
  struct Case {
    const char* given;
    bool in_smd_dir;    // ziel/PROG.SMD exists
    bool in_start_dir;  // prog.smd in the start directory
    const char* saved;  // the file that gets the new content
  };
  const Case cases[] = {
      {"prog", false, true, "prog.smd"},
      {"prog.smd", false, true, "prog.smd"},
      {"prog", true, true, "ziel/PROG.SMD"},
      {"prog", true, false, "ziel/PROG.SMD"},
  };
  for (const Case& c : cases) {
    EditorRun run;
    std::filesystem::create_directories(run.file("ziel"));
    std::string ini = run.read("TAVO.INI");
    const std::string key = "SMD      :";
    const std::size_t at = ini.find(key) + key.size();
    ini.replace(at, ini.find("\r\n", at) - at, dos_dir(run.file("ziel")));
    run.write("TAVO.INI", ini);
    if (c.in_smd_dir) run.write("ziel/PROG.SMD", small_program("Ziel"));
    if (c.in_start_dir) run.write("prog.smd", small_program("Hier"));

    ASSERT_EQ(run.run(kRenameSaveAndEnd, {"/MD", c.given}).status, 0) << c.given << run.result.output;
    const bool saved_here = std::string(c.saved) == "prog.smd";
    EXPECT_EQ(run.read(c.saved).rfind(saved_here ? "PROGRAM HierX\r\n" : "PROGRAM ZielX\r\n", 0), 0u)
        << c.given << ": " << run.read(c.saved);
    // The other file is left as it was, and nothing new appears beside it.
    if (saved_here) {
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.file("ziel")), {}), c.in_smd_dir ? 1 : 0);
      EXPECT_EQ(run.read("prog.bak"), small_program("Hier"));
    } else if (c.in_start_dir) {
      EXPECT_EQ(run.read("prog.smd"), small_program("Hier")) << c.given;
    }
    EXPECT_FALSE(run.exists("PROG.SMD") && !run.exists("prog.smd")) << c.given;
  }
}

}  // namespace
}  // namespace tavo::e2e
