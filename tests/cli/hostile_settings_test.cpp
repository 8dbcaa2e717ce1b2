// Settings of a structogram file far outside the printer dialog's ranges:
// every print and export refuses the job with error 1006 before a loop uses
// them, and leaves nothing behind; so does a global text factor outside the
// size dialog's range, with error 1007. Values at the edges of the ranges print.
#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

class HostileSettings : public CliTest {
 protected:
  // BASIC.SMD (whose settings block sets DOFF) with one real of its settings
  // block replaced.
  void put_with(const std::string& keyword, const std::string& value) const {
    std::string bytes = slurp(bin_file("BASIC.SMD"));
    const std::string key = keyword + "\r\n";
    const std::size_t at = bytes.find(key);
    ASSERT_NE(at, std::string::npos) << keyword;
    const std::size_t line = at + key.size();
    bytes.replace(line, bytes.find("\r\n", line) - line, " " + value);
    put("IN.SMD", bytes);
  }
};

const std::string kScale = "AUSDRUCKSVERGR\x99\xE1" "ERUNG";  // CP437 in the file

struct Setting {
  std::string keyword;
  const char* value;
  const char* error = "error 1006";
};

TEST_F(HostileSettings, OutOfRangeValuesRefuseEveryJob) {
  const Setting settings[] = {
      {kScale, "1.00000000000000E+0300"},        {kScale, "0.00000000000000E+0000"},
      {kScale, "1.00000000000000E+0002"},        {kScale, "-4.00000000000000E+0000"},
      {"LINIENDICKE", "1.00000000000000E-0300"}, {"LINIENDICKE", "0.00000000000000E+0000"},
      {"LINIENDICKE", "1.00000000000000E+0300"}, {"RAND LINKS", "-1.00000000000000E+0302"},
      {"RAND OBEN", "1.00000000000000E+0302"},   {"ABSTAND", "1.00000000000000E+0300"},
      // A text factor of 1E300 printed on LASER or FX9 for half a minute into
      // some 450 MB.
      {"TEXTFAKTOR", "-1.00000000000000E+0300", "error 1007"},
      {"TEXTFAKTOR", "1.00000000000000E+0300", "error 1007"},
      {"TEXTFAKTOR", "1.00000000000000E+0003", "error 1007"},
      {"TEXTFAKTOR", "0.00000000000000E+0000", "error 1007"},
      {"TEXTFAKTOR", "-3.00000000000000E-0001", "error 1007"},
  };
  const char* jobs[] = {"print IN.SMD " /* device */, "export IN.SMD OUT.pdf", "export IN.SMD OUT.png",
                        "export IN.SMD OUT.svg"};
  const char* devices[] = {"PS.PRT", "LASER.PRT", "PCX.PRT", "FX9.PRT", "HPGL.PRT", "PDF.PRT"};
  for (const Setting& s : settings) {
    put_with(s.keyword, s.value);
    for (const char* job : jobs) {
      const bool print = std::string(job).starts_with("print");
      for (const char* device : devices) {
        const std::string args = print ? std::string(job) + bin_file(device) + " OUT.PRN" : job;
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 1) << s.value << ": " << args << "\n" << r.err;
        EXPECT_NE(r.err.find(s.error), std::string::npos) << s.value << ": " << args << "\n" << r.err;
        EXPECT_EQ(folder().size(), 1u) << s.value << ": " << args;  // IN.SMD alone
        if (!print) break;
      }
    }
  }
}

// Margins that each lie in range but together are wider than the sheet.
TEST_F(HostileSettings, MarginsWiderThanTheSheetRefuseThePrint) {
  put_with("RAND LINKS", "5.00000000000000E+0002");
  const CliRun r = run("print IN.SMD " + bin_file("PS.PRT") + " OUT.PS");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("error 1006"), std::string::npos) << r.err;
  EXPECT_FALSE(exists("OUT.PS"));
}

TEST_F(HostileSettings, TheEdgesOfTheRangesPrint) {
  const Setting settings[] = {{kScale, "9.99900000000000E+0001"},
                              {kScale, "1.00000000000000E-0002"},
                              {"LINIENDICKE", "1.00000000000000E-0002"},
                              {"TEXTFAKTOR", "1.00000000000000E-0002"},
                              {"TEXTFAKTOR", "1.00000000000000E+0002"}};
  for (const Setting& s : settings) {
    put_with(s.keyword, s.value);
    for (const std::string& args : {"print IN.SMD " + bin_file("PS.PRT") + " OUT.PS", std::string("export IN.SMD OUT.svg")}) {
      const CliRun r = run(args);
      EXPECT_EQ(r.status, 0) << s.value << ": " << args << "\n" << r.err;
    }
  }
}

}  // namespace
}  // namespace tavo::cli_test
