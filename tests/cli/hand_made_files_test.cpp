// Hand-made structogram files past the editor's limits, and a program at the
// nesting limit through every command of the real tavo-cli. (Test names stay
// short: each names a start directory, and DOS paths hold 80 characters.)
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

std::string crlf(const std::string& line) { return line + "\r\n"; }
std::string block(const std::string& text) {
  return crlf("ATTRIBUTE") + crlf("TEXT") + crlf(text) + crlf("TEXTEND") + crlf("ATTR_END");
}
std::string statement(const std::string& text) { return crlf("ANWEISUNG") + block(text); }
std::string structogram(const std::string& name, const std::string& body) {
  return crlf("PROCEDURE " + name) + block("*") + crlf("BEGIN") + body + crlf("END") + crlf("");
}

// A body of `levels` levels: constructs of one kind nested around a
// statement, the deep part in a column that has columns beside it or after
// it where the kind allows.
std::string nested(const std::string& kind, int levels) {
  std::string open, close;
  for (int i = 1; i < levels; ++i) {
    const std::string t = "n" + std::to_string(i);
    if (kind == "WHILE" || kind == "REPEAT" || kind == "FOR") {
      open += crlf(kind) + block(t);
      close = crlf("END") + close;
    } else if (kind == "IF") {
      open += crlf("IF") + block(t) + crlf("XIF") + block("ja") + statement("j") + crlf("ELSE") + crlf("XIF") +
              block("nein");
      close = crlf("END") + close;
    } else if (kind == "CASE") {
      open += crlf("CASE") + block(t) + crlf("BEGIN") + crlf("XCASE") + block("1") + statement("c") +
              crlf("END") + crlf("BEGIN") + crlf("XCASE") + block("2");
      close = crlf("END") + crlf("BEGIN") + crlf("XCASE") + block("3") + statement("d") + crlf("END") +
              crlf("END") + close;
    } else {
      open += crlf("PARALLEL") + block(t) + crlf("BEGIN");
      close = crlf("END") + crlf("BEGIN") + statement("p") + crlf("END") + crlf("END") + close;
    }
  }
  return open + statement("innen") + close;
}

// A body of `levels` levels whose constructs take turns: loops of the
// three kinds, IF, and CASE and PARALLEL with one column each.
std::string mixed(int levels) {
  static const char* const kinds[] = {"WHILE", "IF", "CASE", "REPEAT", "PARALLEL", "FOR"};
  std::string open, close;
  for (int i = 1; i < levels; ++i) {
    const std::string kind = kinds[i % 6];
    const std::string t = "m" + std::to_string(i);
    if (kind == "IF") {
      open += crlf("IF") + block(t) + crlf("XIF") + block("ja") + crlf("ELSE") + crlf("XIF") + block("nein");
    } else if (kind == "CASE") {
      open += crlf("CASE") + block(t) + crlf("BEGIN") + crlf("XCASE") + block("1");
      close = crlf("END") + close;
    } else if (kind == "PARALLEL") {
      open += crlf("PARALLEL") + block(t) + crlf("BEGIN");
      close = crlf("END") + close;
    } else {
      open += crlf(kind) + block(t);
    }
    close = crlf("END") + close;
  }
  return open + statement("innen") + close;
}

std::string program(const std::string& structograms) { return crlf("PROGRAM P") + structograms; }

long lines(const std::string& text) { return static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

std::vector<std::string> names(const nlohmann::json& dump) {
  std::vector<std::string> n;
  for (const auto& s : dump["structograms"]) n.push_back(s["name"]);
  return n;
}

TEST_F(CliTest, TooDeepStructogramsArePassedOver) {
  for (const std::string kind : {"WHILE", "REPEAT", "IF", "CASE", "PARALLEL"}) {
    SCOPED_TRACE(kind);
    const std::string before = structogram("A", statement("a"));
    const std::string deep = structogram("TIEF", nested(kind, 256));
    put("IN.SMD", program(before + deep + structogram("C", statement("c")) + deep + structogram("E", "")));
    const CliRun r = run("dump IN.SMD");
    EXPECT_EQ(r.status, 1) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(names(j), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(j["structograms"][1]["columns"][0][0]["text"][0], "c");
    // Each structogram passed over is told with the line it begins at.
    const long first = 2 + lines(before);
    const long second = first + lines(deep) + lines(structogram("C", statement("c")));
    const std::string told = " TIEF ist tiefer als 255 Ebenen verschachtelt und wird übergangen.\n";
    EXPECT_EQ(r.err, "tavo-cli: IN.SMD: Fehler beim Laden: Das Struktogramm in Zeile " + std::to_string(first) + told +
                         "tavo-cli: IN.SMD: Fehler beim Laden: Das Struktogramm in Zeile " + std::to_string(second) +
                         told);

    // At the limit itself everything loads.
    put("IN.SMD", program(before + structogram("TIEF", nested(kind, 255))));
    const CliRun at_limit = run("dump IN.SMD");
    EXPECT_EQ(at_limit.status, 0) << at_limit.err;
    EXPECT_EQ(names(nlohmann::json::parse(at_limit.out)), (std::vector<std::string>{"A", "TIEF"}));
  }
}

// A CASE or PARALLEL of `n` columns, column i holding the statement "s<i>".
std::string wide(const std::string& kind, int n) {
  std::string text = crlf(kind) + block("w");
  for (int i = 1; i <= n; ++i) {
    text += crlf("BEGIN");
    if (kind == "CASE") text += crlf("XCASE") + block(std::to_string(i));
    text += statement("s" + std::to_string(i)) + crlf("END");
  }
  return text + crlf("END");
}

TEST_F(CliTest, ColumnsBeyondTheTableAreDroppedOnce) {
  // Two wide symbols in one file: one message, for the first one's line.
  const std::string a = structogram("A", wide("CASE", 70) + statement("nach"));
  const std::string b = structogram("B", wide("PARALLEL", 65));
  put("IN.SMD", program(a + b + structogram("C", statement("c"))));
  const CliRun r = run("dump IN.SMD");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err,
            "tavo-cli: IN.SMD: Fehler beim Laden: CASE in Zeile 9 hat mehr als 64 Spalten; nur die ersten 64 werden "
            "geladen.\n");
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(names(j), (std::vector<std::string>{"A", "B", "C"}));
  const auto& body = j["structograms"][0]["columns"][0];
  ASSERT_EQ(body.size(), 2u);
  const auto& columns = body[0]["columns"];
  ASSERT_EQ(columns.size(), 64u);
  EXPECT_EQ(columns[63][0]["text"][0], "64");
  EXPECT_EQ(columns[63][1]["text"][0], "s64");
  EXPECT_EQ(body[1]["text"][0], "nach");
  const auto& parallel = j["structograms"][1]["columns"][0][0]["columns"];
  ASSERT_EQ(parallel.size(), 64u);
  EXPECT_EQ(parallel[63][0]["text"][0], "s64");

  // 64 columns are no fault; what loaded is saved as loaded.
  put("IN.SMD", program(structogram("A", wide("CASE", 64))));
  const CliRun full = run("dump IN.SMD");
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(nlohmann::json::parse(full.out)["structograms"][0]["columns"][0][0]["columns"].size(), 64u);
}

TEST_F(CliTest, TheNestingLimitInEveryCommand) {
  // Every kind of construct, level after level; a structogram of wide
  // columns 255 deep would pass the largest size, which is another limit.
  std::string structograms;
  for (const std::string kind : {"WHILE", "IF"}) structograms += structogram(kind, nested(kind, 255));
  put("DEEP.SMD", program(structograms + structogram("MIXED", mixed(255))));
  const std::string bin = std::string(TAVO_BIN_DIR) + "/";
  const char* commands[] = {
      "dump DEEP.SMD --layout",
      "dump DEEP.SMD --layout --print-image",
      "convert DEEP.SMD OUT.SMD",
      "render DEEP.SMD W.PNG --structogram WHILE",
      "render DEEP.SMD M.PNG --structogram MIXED --print-image",
      "screen DEEP.SMD S.PNG",
      "hierarchy DEEP.SMD",
  };
  for (const char* c : commands) {
    const CliRun r = run(c);
    EXPECT_EQ(r.status, 0) << c << ": " << r.err;
  }
  for (const std::string& c : {"source DEEP.SMD " + bin + "PASCAL.SSD OUT.PAS",
                               "print DEEP.SMD " + bin + "PS.PRT OUT.PS",
                               "print DEEP.SMD " + bin + "PCX.PRT OUT.PCX --active MIXED --scale 0.3"}) {
    const CliRun r = run(c);
    EXPECT_EQ(r.status, 0) << c << ": " << r.err;
  }
  // The file written reads back as the one read.
  EXPECT_EQ(run("dump OUT.SMD").out, run("dump DEEP.SMD").out);
  EXPECT_GT(get("OUT.PAS").size(), 255u * 5);
}

}  // namespace
}  // namespace tavo::cli_test
