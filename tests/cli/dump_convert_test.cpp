// tavo-cli dump and convert, run as the real program.
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

TEST_F(CliTest, DumpShowsTheProgramAsJson) {
  CliRun r = run("dump " + example());
  // Asserted before parsing, because parse throws on output that is not JSON and the message on
  // stderr would be lost.
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["program"], "Notenrechner");
  ASSERT_EQ(j["settings"].size(), 16u);
  EXPECT_EQ(j["settings"]["AUSDRUCKSVERGRÖßERUNG"], 4.0);
  EXPECT_EQ(j["settings"]["PREVIEW"], false);
  EXPECT_EQ(j["settings"]["NEUE SEITE"], false);
  EXPECT_EQ(j["settings"]["ANPASSUNG"], "NIE");
  ASSERT_EQ(j["structograms"].size(), 2u);
  const auto& root = j["structograms"][0];
  EXPECT_EQ(root["kind"], 1);
  EXPECT_EQ(root["name"], "Notenrechner");
  ASSERT_EQ(root["columns"].size(), 1u);
  // A column is a list of symbols, and a symbol may have columns of its own:
  // body[2]["columns"][1][0] is the first symbol in the second column of the third symbol.
  const auto& body = root["columns"][0];
  EXPECT_EQ(body[1]["text"][0], "Schülerdaten einlesen");
  EXPECT_EQ(body[2]["kind"], 8);
  EXPECT_EQ(body[2]["columns"].size(), 2u);
  EXPECT_EQ(body[2]["columns"][1][0]["kind"], 11);
  // A symbol without columns leaves the key out instead of giving an empty list; walk below tests
  // for the key in the same way.
  EXPECT_FALSE(body[0].contains("columns"));
  EXPECT_EQ(j["structograms"][1]["params"][0], "VAR Liste");
  // Every kind of symbol is in the example.
  std::set<int> kinds;
  // A std::function, because the lambda has to call itself for nested symbols. The set keeps each
  // kind once, so its size at the end is the number of different kinds, however often one occurs.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
    kinds.insert(o["kind"].get<int>());
    if (o.contains("columns")) {
      for (const auto& c : o["columns"]) {
        for (const auto& s : c) walk(s);
      }
    }
  };
  for (const auto& s : j["structograms"]) walk(s);
  EXPECT_EQ(kinds.size(), 13u);
}

// Both options show up as settings in the JSON: PREVIEW, false in the plain dump above, becomes
// true. An unknown option and a missing file name are usage mistakes with status 2, unlike the
// status 1 of a file that cannot be read.
TEST_F(CliTest, DumpOptionsAndUsage) {
  CliRun r = run("dump " + example() + " --print-image --font GOTH.CHR");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["settings"]["PREVIEW"], true);
  EXPECT_EQ(j["settings"]["CHAR_FILE"], "GOTH.CHR");
  EXPECT_EQ(run("dump " + example() + " --nonsense").status, 2);
  EXPECT_EQ(run("dump").status, 2);
}

TEST_F(CliTest, ConvertGivesTheSameBytesBack) {
  CliRun r = run("convert " + example() + " OUT.SMD");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(dir_ / "OUT.SMD"), slurp(example()));
  // Overwriting answers the question with its default, shown only with
  // --verbose, and keeps a backup.
  r = run("convert OUT.SMD OUT.SMD");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  r = run("--verbose convert OUT.SMD OUT.SMD");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "tavo-cli: OUT.SMD: Das File »OUT.SMD« existiert schon! Wollen Sie es überschreiben?\n");
  // OUT.SMD was source and target of both overwrites, so the backup and the result must still
  // equal the example byte for byte.
  EXPECT_EQ(slurp(dir_ / "OUT.BAK"), slurp(example()));
  EXPECT_EQ(slurp(dir_ / "OUT.SMD"), slurp(example()));
}

// Three sizes at the limits of a double go through convert: the largest, one just below it with a
// minus sign, and the smallest above zero. The second procedure, Danach, shows that reading goes
// on past the body that holds them.
TEST_F(CliTest, RealsAtTheEdgeOfTheRangeReadBackAfterConvert) {
  // Reals a hand-made file may hold; rounded to the written fifteen digits
  // the largest would pass the range, and the written file lost its body.
  const std::string program =
      "PROGRAM Rand\r\nPROCEDURE Gross\r\nATTRIBUTE\r\nGROESSE\r\n1.7976931348623157e308\r\nATTR_END\r\n"
      "BEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\na := 1\r\nTEXTEND\r\nGROESSE\r\n-1.797693134862315e308\r\n"
      "ATTR_END\r\nANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nb := 2\r\nTEXTEND\r\nGROESSE\r\n4.9406564584124654e-324\r\n"
      "ATTR_END\r\nEND\r\n\r\nPROCEDURE Danach\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nEND\r\n\r\n";
  put("RAND.SMD", program);
  ASSERT_EQ(run("convert RAND.SMD OUT.SMD").status, 0);
  const std::string written = get("OUT.SMD");
  // Rounding 1.7976931348623157 to fifteen digits would give 1.79769313486232E+0308, which is
  // above the largest double; the last digit therefore has to stay 1.
  EXPECT_NE(written.find("GROESSE\r\n 1.79769313486231E+0308\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("GROESSE\r\n-1.79769313486231E+0308\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("GROESSE\r\n 4.94065645841247E-0324\r\n"), std::string::npos) << written;
  const CliRun back = run("dump OUT.SMD");
  ASSERT_EQ(back.status, 0) << back.err;
  const auto j = nlohmann::json::parse(back.out);
  ASSERT_EQ(j["structograms"].size(), 2u);
  const auto& body = j["structograms"][0]["columns"][0];
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0]["text"][0], "a := 1");
  EXPECT_EQ(body[1]["text"][0], "b := 2");
  // Doubles this small are whole multiples of the smallest one, so the shortened
  // 4.94065645841247E-0324 still reads back as exactly the same number.
  EXPECT_EQ(body[1]["size"], 4.9406564584124654e-324);
  // Written again, the file stays as it is.
  ASSERT_EQ(run("convert OUT.SMD AGAIN.SMD").status, 0);
  EXPECT_EQ(get("AGAIN.SMD"), written);
}

TEST_F(CliTest, ConvertOneStructogram) {
  CliRun r = run("convert " + example() + " ONE.SMD --active Einlesen");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string one = slurp(dir_ / "ONE.SMD");
  // The 24 characters are two empty lines (4), the words (18) and the line end (2). With --active
  // the file starts at the procedure and has no PROGRAM line.
  EXPECT_EQ(one.substr(0, 24), "\r\n\r\nPROCEDURE Einlesen\r\n");
  EXPECT_EQ(one.find("PROGRAM"), std::string::npos);
  EXPECT_EQ(run("convert " + example() + " TWO.SMD --active Keiner").status, 2);
  // An unknown name must be refused before the output file is created.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TWO.SMD"));
}

TEST_F(CliTest, ErrorsGiveStatusOneAndADamagedFileDumpsNothing) {
  CliRun r = run("convert FEHLT.SMD OUT.SMD");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavo-cli: FEHLT.SMD: Ein File unter dem Namen »FEHLT.SMD« existiert nicht!\n");

  // KAPUTT follows a complete statement, so the damage comes after part of the program could
  // already be read.
  put("BAD.SMD", "PROCEDURE Teil\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nANWEISUNG\r\nATTRIBUTE\r\nATTR_END\r\n"
                 "KAPUTT\r\n");
  r = run("dump BAD.SMD");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "tavo-cli: BAD.SMD: error 1285: Abbruch: fehlerhafter Inhalt oder Abbruch durch den Benutzer\n"
            "tavo-cli: BAD.SMD: Inhalt der aktuellen Zeile: Zeile:PROCEDURE Teil - Inhalt:\n");
  // Nothing of the readable part may reach stdout, or a consumer would get half a JSON document.
  EXPECT_EQ(r.out, "");
}

TEST_F(CliTest, ASmallHeapIsAnErrorNotACrash) {
  CliRun r = run("--heap 8000 dump " + example());
  EXPECT_EQ(r.status, 1);
  // Only the code is compared here, not its text; as with the damaged file, stdout has to stay
  // empty.
  EXPECT_NE(r.err.find("error 1421: "), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace tavo::cli_test
