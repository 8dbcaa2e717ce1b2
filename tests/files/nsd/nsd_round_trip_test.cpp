// SMD -> NSD -> SMD gives the same SMD bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "nsd_fixture.h"

namespace tavo {
namespace {

using test::dos_text;
using test::NsdTest;

// Adds the trip through NSD files and back to the NSD fixture. Both helpers work on the fixture's
// program and recorded dialogs, so a test loads an SMD file, saves it, and compares that save with
// what through_nsd() returns.
class NsdRoundTrip : public NsdTest {
 protected:
  // Every structogram into its own NSD file, then all of them imported as
  // new in reversed file order: the positions put them back in order.
  std::string through_nsd(const std::function<void()>& before_import = {}) {
    std::vector<std::string> files;
    int n = 0;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
      // Numbers start at zero in every call, so a second call in one test writes S0.NSD and its
      // followers over the earlier files.
      const std::string name = "S" + std::to_string(n++) + ".NSD";
      EXPECT_EQ(write_nsd_file(context, root, path(name)), kOk);
      // Three structograms give the list S2, S1, S0. An import that kept the list's order would
      // save them in the wrong sequence.
      files.insert(files.begin(), path(name));
    }
    // Runs after the last export and before the import, so what the hook changes can affect the
    // reading side only.
    if (before_import) before_import();
    EXPECT_EQ(import_nsd_files(context, files, true), kOk) << boxes();
    return save("BACK.SMD");
  }
  // The boxes other than the questions before a file is replaced.
  std::string told() const {
    std::string all;
    for (const std::string& b : dialogs.boxes) {
      // A recorded box starts with its kind and a colon; kind 1 is the one that asks before a file
      // is replaced.
      if (!b.starts_with("1:")) all += b + "\n";
    }
    return all;
  }
};

TEST_F(NsdRoundTrip, TheShippedExamplesComeBackByteForByte) {
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TAVO_SOURCE_DIR) + "/data/examples")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    ASSERT_EQ(load(dos_text(s.str())), kOk) << entry.path();
    // The program is the structogram named like it, wherever it stands;
    // the example whose main structogram takes a class list has none.
    std::vector<std::string> programs;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
      if (nsd_document(context, root).find("type=\"program\"") != std::string::npos) {
        programs.push_back(root->object->root()->name.str());
      }
    }
    const bool takes_list = entry.path().filename() == "BEISPIEL.SMD";
    EXPECT_EQ(programs, takes_list ? std::vector<std::string>{} : std::vector<std::string>{program.program_name.str()})
        << entry.path();
    const std::string smd = save();
    EXPECT_EQ(through_nsd(), smd) << entry.path();
    EXPECT_EQ(told(), "");
    ++examples;
  }
  EXPECT_GE(examples, 9);
}

TEST_F(NsdRoundTrip, WhatNsdCannotSayTravelsInTavoAttributes) {
  // Every kind with its attributes away from the defaults, texts that the
  // standard attributes cannot carry, and fields that derive wrongly.
  const std::string file = dos_text(
      "PROGRAM Alles (mit Klammer)\nATTRIBUTE\nTHCENTER\nPREVIEW\nTEXTFAKTOR\n0.1\nCHAR_FILE\nSANS.CHR\n"
      "AUSDRUCKSVERGRÖßERUNG\n3\nANPASSUNG\nIMMER\nLINIENDICKE\n1.25\nRAND LINKS\n1\nRAND RECHTS\n2\n"
      "RAND OBEN\n3\nRAND UNTEN\n4\nNEUE SEITE\nTRUE\nABSTAND\n0.3\nATTR_END\n"
      "PROCEDURE Haupt(x)\nATTRIBUTE\nTEXT\nKopf\n\tzweite\nTEXTEND\nROTATE\nGROESSE\n1.1\nGROESSE_ROOTNAME\n3\n"
      "CENTER_ROOT\nROTATE_ROOT\nATTR_END\nBEGIN\n"
      "UNDEFINED\nATTRIBUTE\nTEXT\nPlatzhalter\nTEXTEND\nROTATE\nATTR_END\n"
      "ANWEISUNG\nATTRIBUTE\nTEXT\nmit \x01 Steuer\\zeichen\n\"Anführung\", Komma\nTEXTEND\nGROESSE\n0.7\nATTR_END\n"
      "UNDEFINED\nATTRIBUTE\nTEXT\n*\nTEXTEND\nATTR_END\n"
      "PROCEDURE Name\nATTRIBUTE\nTEXT\nanderer(Text)\nTEXTEND\nROTATE\nNAME\nName\nGROESSE_NAME\n2\n"
      "PARAMETER\n\nTEXTEND\nATTR_END\n"
      "PROCEDURE Ohne\nATTRIBUTE\nTEXT\nOhne(a)\nTEXTEND\nNAME\nOhne\nATTR_END\n"
      "EXIT Haupt(x)\nATTRIBUTE\nTEXT\nreturn 1\nTEXTEND\nNAME\nHaupt(x)\nPARAMETER\nP\nTEXTEND\nATTR_END\n"
      "EXIT falsch\nATTRIBUTE\nTEXT\nleave\nTEXTEND\nNAME\nfalsch\nATTR_END\n"
      "WHILE\nATTRIBUTE\nTEXT\nendlos\nTEXTEND\nROTATE\nATTR_END\nEND\n"
      "REPEAT\nATTRIBUTE\nTEXT\nbis\nfertig\nTEXTEND\nATTR_END\nEND\n"
      "FOR\nATTRIBUTE\nTEXT\ni := 1\nTEXTEND\nTEXT2\nn step 1\nTEXTEND\nROTATE2\nGROESSE2\n2\nATTR_END\nEND\n"
      "FOR\nATTRIBUTE\nTEXT\nfrei\nTEXTEND\nTEXT2\nTEXTEND\nATTR_END\nEND\n"
      "IF\nATTRIBUTE\nTEXT\nc\nTEXTEND\nATTR_END\nXIF\nATTRIBUTE\nTEXT\nja\nTEXTEND\nROTATE\nGROESSE\n2\nATTR_END\n"
      "ELSE\nXIF\nATTRIBUTE\nTEXT\n-\nTEXTEND\nATTR_END\nANWEISUNG\nATTRIBUTE\nTEXT\nnein\nTEXTEND\nATTR_END\nEND\n"
      "CASE\nATTRIBUTE\nTEXT\nwahl\nzweite Zeile\nTEXTEND\nATTR_END\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\n%\nTEXTEND\nATTR_END\nEND\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\nzwei\nZeilen\nTEXTEND\nROTATE\nATTR_END\nUNDEFINED\nATTRIBUTE\nTEXT\n*\n"
      "TEXTEND\nGROESSE\n3\nATTR_END\nEND\nEND\n"
      "PARALLEL\nATTRIBUTE\nTEXT\n1\nTEXTEND\nATTR_END\nBEGIN\nEND\nEND\n"
      "PARALLEL\nATTRIBUTE\nTEXT\n2\nTEXTEND\nATTR_END\nBEGIN\nEND\nBEGIN\nEND\nEND\n"
      "END\n\nPROCEDURE Teil\nATTRIBUTE\nTEXT\n*\nTEXTEND\nATTR_END\nBEGIN\nEND\n");
  ASSERT_EQ(load(file), kOk);
  const std::string smd = save();
  // Defaults and settings that differ on the importing side change nothing.
  EXPECT_EQ(through_nsd([&] {
              settings.symbol_defaults.texts.texts[DefaultTexts::kYesBranch] = "Y";
              settings.symbol_defaults.default_centred = true;
              settings.THCENTER = false;
              printer.gap_mm = 9;
            }),
            smd);
  EXPECT_EQ(told(), "");

  // The standard attributes say what other readers need.
  const std::string xml = nsd_document(context, program.first);
  // The loop texts i := 1 and n step 1 become variable i, start 1, end n and step 1. The character
  // of code 1 appears as its glyph in the standard text, while tavo:text keeps it as \01 and the
  // backslash as \5C. The two-line label is joined with a space to zwei Zeilen.
  for (const char* expected :
       {"type=\"program\"", "text=\"&#34;Haupt(x)&#34;\"", "<forever ", "&#9;zweite",
        "mit \xE2\x98\xBA Steuer\\zeichen", "tavo:text=\"&#34;mit \\01 Steuer\\5Czeichen&#34;",
        "&#34;&#34;Anf\xC3\xBChrung&#34;&#34;, Komma", "counterVar=\"i\" startValue=\"1\" endValue=\"n\" stepConst=\"1\"",
        "&#34;wahl&#34;,&#34;%&#34;,&#34;zwei Zeilen&#34;,&#34;%&#34;", "tavo:kind=\"undefined\""}) {
    EXPECT_NE(xml.find(expected), std::string::npos) << expected << "\n" << xml;
  }
  EXPECT_EQ(nsd_document(context, program.first->next).find("tavo:program"), std::string::npos);
}

TEST_F(NsdRoundTrip, TheStandardAttributesSayWhatTheOtherEditorReads) {
  // The main structogram comes last, as in a Pascal or C program; a
  // header with a result type, a call whose text is a comment, a default
  // branch and a counter stepping down.
  const std::string file = dos_text(
      "PROGRAM Zinsen\nATTRIBUTE\nATTR_END\n"
      "PROCEDURE Drucken\nATTRIBUTE\nTEXT\nDrucken(Jahr: Integer): Boolean\nTEXTEND\n"
      "PARAMETER\nJahr: Integer\nTEXTEND\nATTR_END\nBEGIN\nEND\n\n"
      "PROCEDURE Suche\nATTRIBUTE\nTEXT\nohne Parameter\nTEXTEND\nATTR_END\nBEGIN\nEND\n\n"
      "PROCEDURE Zinsen\nATTRIBUTE\nTEXT\n*\nTEXTEND\nATTR_END\nBEGIN\n"
      "PROCEDURE Drucken\nATTRIBUTE\nTEXT\nEine Zeile drucken\nTEXTEND\nNAME\nDrucken\n"
      "PARAMETER\njahr, kapital\nTEXTEND\nATTR_END\n"
      "PROCEDURE Suche\nATTRIBUTE\nTEXT\nx := Suche()\nTEXTEND\nNAME\nSuche\nPARAMETER\n\nTEXTEND\nATTR_END\n"
      "CASE\nATTRIBUTE\nTEXT\nwahl\nTEXTEND\nATTR_END\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\n1\nTEXTEND\nATTR_END\nEND\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\nsonst\nTEXTEND\nATTR_END\nEND\nEND\n"
      "FOR\nATTRIBUTE\nTEXT\ni := 10\nTEXTEND\nTEXT2\n1 step -2\nTEXTEND\nATTR_END\nEND\n"
      "FOR\nATTRIBUTE\nTEXT\nj := 1\nTEXTEND\nTEXT2\nn by 2\nTEXTEND\nATTR_END\nEND\n"
      "END\n");
  ASSERT_EQ(load(file), kOk);
  const TreeNode* drucken = program.first;
  const TreeNode* suche = drucken->next;
  const TreeNode* zinsen = suche->next;
  struct Case {
    const TreeNode* root;
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      {drucken,
       {"text=\"&#34;Drucken(Jahr: Integer): Boolean&#34;\"", "type=\"sub\"", "preFor=\"for\" postFor=\"to\" stepFor=\"by\""}},
      {suche, {"text=\"&#34;Suche&#34;\"", "type=\"sub\"", "tavo:text=\"&#34;ohne Parameter&#34;\""}},
      {zinsen,
       {"text=\"&#34;Zinsen&#34;\"", "type=\"program\"", "tavo:program=\"Zinsen\"",
        "<call text=\"&#34;Drucken(jahr, kapital)&#34;\"", "tavo:text=\"&#34;Eine Zeile drucken&#34;\"",
        "<call text=\"&#34;x := Suche()&#34;\"", "text=\"&#34;wahl&#34;,&#34;1&#34;,&#34;sonst&#34;\"",
        "text=\"&#34;for i &lt;- 10 to 1 by -2&#34;\" counterVar=\"i\" startValue=\"10\" endValue=\"1\" "
        "stepConst=\"-2\"",
        "tavo:text2=\"&#34;1 step -2&#34;\"", "text=\"&#34;for j &lt;- 1 to n by 2&#34;\""}},
  };
  for (const Case& c : cases) {
    const std::string xml = nsd_document(context, c.root);
    for (const char* expected : c.expected) EXPECT_NE(xml.find(expected), std::string::npos) << expected << "\n" << xml;
    EXPECT_EQ(xml.find("tavo:program") != std::string::npos, c.root == zinsen);
  }
  const std::string zinsen_xml = nsd_document(context, zinsen);
  EXPECT_EQ(zinsen_xml.find("%"), std::string::npos) << zinsen_xml;
  EXPECT_EQ(zinsen_xml.find("tavo:text2=\"&#34;n by 2"), std::string::npos) << zinsen_xml;

  const std::string smd = save();
  EXPECT_EQ(through_nsd(), smd);
  EXPECT_EQ(told(), "");
  EXPECT_EQ(program.program_name.view(), "Zinsen");

  // Without a structogram of the program's name the first is the main one;
  // the main one with parameters is a subroutine all the same.
  // An empty parameter list or C's "void" names no parameter.
  for (const char* none : {"", "void"}) {
    ASSERT_TRUE(set_single_line(none, program.first->next->next->object->root()->params));
    EXPECT_NE(nsd_document(context, program.first->next->next).find("type=\"program\""), std::string::npos);
  }
  program.program_name.assign("Anders");
  EXPECT_NE(nsd_document(context, program.first).find("tavo:program=\"Anders\""), std::string::npos);
  EXPECT_NE(nsd_document(context, program.first).find("type=\"sub\""), std::string::npos);
  EXPECT_NE(nsd_document(context, program.first->next->next).find("type=\"sub\""), std::string::npos);
}

}  // namespace
}  // namespace tavo
