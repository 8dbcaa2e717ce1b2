// tavo-cli convert to and from NSD diagrams, run as the real program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

TEST_F(CliTest, NsdFilesOfEveryStructogramConvertBackToTheSameProgram) {
  ASSERT_EQ(run("convert " + example() + " SAME.SMD").status, 0);
  CliRun r = run("convert " + example() + " dia --all");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(exists("dia/Notenrechner.nsd"));
  EXPECT_TRUE(exists("dia/Einlesen.nsd"));
  // The main structogram takes a parameter list: a subroutine for the other
  // editor, TAVO's program all the same.
  EXPECT_NE(get("dia/Notenrechner.nsd").find("type=\"sub\""), std::string::npos);
  EXPECT_NE(get("dia/Notenrechner.nsd").find("tavo:program=\"Notenrechner\""), std::string::npos);
  EXPECT_NE(get("dia/Einlesen.nsd").find("type=\"sub\""), std::string::npos);
  // The sub's file first: the positions put the program back in order; the
  // extension counts in any case.
  std::filesystem::rename(dir_ / "dia/Notenrechner.nsd", dir_ / "dia/Notenrechner.NSD");
  r = run("convert dia/Einlesen.nsd dia/Notenrechner.NSD BACK.SMD");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(get("BACK.SMD"), get("SAME.SMD"));

  r = run("convert " + example() + " ONE.nsd --structogram Einlesen");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(get("ONE.nsd").find("text=\"&#34;Einlesen(VAR Liste VAR Anzahl)&#34;\""), std::string::npos);
}

TEST_F(CliTest, ExportedNsdIsWellFormedXmlForAStrictParser) {
  // A text with a tab, a control character, quotes and markup characters.
  put("CTRL.SMD",
      "PROCEDURE Haupt\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n"
      "a\x01" "b\tc \"q\" <&> \x81\r\nTEXTEND\r\nATTR_END\r\nEND\r\n\r\n");
  ASSERT_EQ(run("convert CTRL.SMD CTRL.nsd").status, 0);
  ASSERT_EQ(run("convert " + example() + " dia --all").status, 0);
  // With --noout xmllint only parses, so status 0 means that all three files are well-formed.
  const CliRun lint = run_program("/usr/bin/xmllint", "--noout CTRL.nsd dia/Notenrechner.nsd dia/Einlesen.nsd");
  EXPECT_EQ(lint.status, 0) << lint.err;
  const std::string xml = get("CTRL.nsd");
  // The tab becomes &#9;, each quote of the text is doubled and escaped, and > stays as it is. The
  // CP437 byte 0x81 comes out as the two UTF-8 bytes of ü.
  EXPECT_NE(xml.find("b&#9;c &#34;&#34;q&#34;&#34; &lt;&amp;> \xC3\xBC"), std::string::npos) << xml;
  // The control character 1 cannot stand in XML 1.0 even as a reference, so tavo:text carries it
  // as the characters \01.
  EXPECT_NE(xml.find("tavo:text=\"&#34;a\\01b&#9;c"), std::string::npos) << xml;
  // The cast matters where char is signed: the UTF-8 bytes of ü would be negative there and count
  // as control characters.
  for (char c : xml) EXPECT_FALSE(static_cast<unsigned char>(c) < 32 && c != '\n') << xml;
}

TEST_F(CliTest, NsdImportTellsLossesAndRefusesBrokenFiles) {
  put("A.nsd",
      "<root text='\"Haupt\"' type='program'><children>"
      "<instruction text='\"x ≠ y\"' comment='\"Notiz\"'/></children></root>");
  CliRun r = run("convert A.nsd OUT.SMD");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "tavo-cli: A.nsd: A.nsd Zeile 1: Kommentare gibt es in SMD nicht, sie fehlen\n"
            "tavo-cli: A.nsd: A.nsd Zeile 1: Zeichen ohne CP437-Form wurden zu ?\n");
  EXPECT_NE(get("OUT.SMD").find("x ? y"), std::string::npos);

  put("BAD.nsd", "<root text='\"Haupt\"'>\n<children>\n<instruction text='x'>\n</children>\n</root>\n");
  r = run("convert A.nsd BAD.nsd NEW.SMD");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavo-cli: BAD.nsd: Fehler im NSD-File »BAD.nsd«, Zeile 4: End-Tag passt nicht zum Start-Tag oder fehlt\n");
  EXPECT_FALSE(exists("NEW.SMD"));
}

TEST_F(CliTest, NsdConversionsRefuseWhatTheyCannotDo) {
  put("A.nsd", "<root text='\"Haupt\"' type='program'><children/></root>");
  const char* usages[] = {
      "convert A.nsd",                            // no output
      "convert A.nsd B.nsd",                      // NSD to NSD
      "convert A.nsd X.SMD OUT.SMD",              // mixed inputs
      "convert A.nsd OUT.SMD --all",              // --all belongs to writing
      "convert IN.SMD OUT.nsd --all",             // --all needs a directory
      "convert IN.SMD OUT.nsd --structogram Nix",  // no such structogram
      "convert IN.SMD dir --all --structogram Einlesen",
  };
  // IN.SMD has to exist, so that status 2 comes from the arguments and not from a missing input.
  std::filesystem::copy_file(example(), dir_ / "IN.SMD");
  for (const char* args : usages) {
    CliRun r = run(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.err;
  }
  EXPECT_FALSE(exists("OUT.nsd"));
  EXPECT_FALSE(exists("dir"));
}

}  // namespace
}  // namespace tavo::cli_test
