// tavo-cli hierarchy prints the report the editor shows, from a real file.
#include <gtest/gtest.h>

#include <string>

#include "editor_run.h"

namespace tavo::e2e {
namespace {

TEST(HierarchyCli, TheReportOfAFileWithASelfCallAndAMissingName) {
  EditorRun run;
  // A call has a NAME entry and no BEGIN and END, which sets it apart from a definition that also
  // starts with PROCEDURE.
  auto call = [](const std::string& name) {
    return "PROCEDURE " + name + "\r\nATTRIBUTE\r\nTEXT\r\n*\r\nTEXTEND\r\nNAME\r\n" + name + "\r\nATTR_END\r\n";
  };
  // Haupt calls Rek and Weg; Rek calls itself once and Weg twice; Weg is defined nowhere.
  run.write("P.SMD", "PROGRAM Test\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n" + call("Rek") +
                         call("Weg") + "END\r\n\r\nPROCEDURE Rek\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n" + call("Rek") +
                         call("Weg") + call("Weg") + "END\r\n\r\n");
  Launch l;
  l.args = {std::string(TAVO_BIN_DIR) + "/tavo-cli", "hierarchy", "P.SMD"};
  l.dir = run.dir;
  const Finished f = run_program(l);
  EXPECT_EQ(f.status, 0) << f.output;
  // Each name is listed once per heading, so the two calls of Weg in Rek give one line. Rek
  // appears among its own callers, and Haupt keeps its caller heading with nothing below it.
  EXPECT_NE(f.output.find("Programm : Test\n\nProzedur : Haupt\n\twird aufgerufen von :\n\truft auf :\n\t\tRek\n"
                          "\truft unbekannte Prozeduren auf :\n\t\tWeg\n\n"
                          "Prozedur : Rek\n\twird aufgerufen von :\n\t\tHaupt\n\t\tRek\n\truft auf :\n\t\tRek\n"
                          "\truft unbekannte Prozeduren auf :\n\t\tWeg\n\n"),
            std::string::npos)
      << f.output;
  // Without the file name the command must end with the usage status 2.
  const Finished usage = run_program(Launch{{std::string(TAVO_BIN_DIR) + "/tavo-cli", "hierarchy"}, {}, {}, run.dir});
  EXPECT_EQ(usage.status, 2);
}

}  // namespace
}  // namespace tavo::e2e
