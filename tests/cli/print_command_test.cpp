// tavo-cli print: what it tells on stderr. One message per fault, and the
// job's questions only when their text tells the user something.
#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

class PrintCommand : public CliTest {
 protected:
  static int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }
};

// Without SANS.CHR the start, the file's CHAR_FILE and the job each failed
// to load it and each said so.
TEST_F(PrintCommand, AMissingFontIsReportedOncePerJob) {
  std::filesystem::create_directories(dir_ / "NOFONTS");
  put("TAVO.INI", "FONTS    :NOFONTS\\\r\n");
  const CliRun r = run("print " + bin_file("PASCAL.SMD") + " " + bin_file("LASER.PRT") + " OUT.PCL --active Zinsen");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(occurrences(r.err, "error 2002"), 1) << r.err;
  EXPECT_FALSE(exists("OUT.PCL"));
}

// The image types print the active structogram only: worth saying when the
// program holds others and --active chose none. The choice between all and
// the active one is the command's own and never shown.
TEST_F(PrintCommand, TheImageNoteOnlyWhenItTellsSomething) {
  struct Case {
    const char* file;
    const char* device;
    const char* extra;
    bool note;
  };
  const Case cases[] = {
      {"PASCAL.SMD", "PCX.PRT", "", true},
      {"PASCAL.SMD", "PCX.PRT", "--active Zinsen", false},
      {"PASCAL.SMD", "TIFF.PRT", "--active Suche", false},
      {"KLEIN.SMD", "PCX.PRT", "", false},  // a single structogram
      {"PASCAL.SMD", "PS.PRT", "--active Zinsen", false},
      {"PASCAL.SMD", "PS.PRT", "", false},
  };
  put("KLEIN.SMD",
      "PROGRAM Klein\r\nPROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
      "a := 1\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.device + " " + c.extra);
    std::filesystem::remove(dir_ / "OUT.IMG");
    const std::string in = exists(c.file) ? c.file : bin_file(c.file);
    const CliRun r = run("print " + in + " " + bin_file(c.device) + " OUT.IMG " + c.extra);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(exists("OUT.IMG"));
    EXPECT_EQ(occurrences(r.err, "ist nur das jeweils aktive"), c.note ? 1 : 0) << r.err;
    EXPECT_EQ(occurrences(r.err, "Alternativen zur Verf"), 0) << r.err;
  }
}

}  // namespace
}  // namespace tavo::cli_test
