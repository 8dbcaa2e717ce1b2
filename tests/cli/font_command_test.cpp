// tavo-cli font: measuring with a vector font, and the errors of damaged
// font files.
#include <regex>
#include <string>

#include "cli_fixture.h"
#include "platform/cp437.h"
#include "render/fonts/font_file.h"
#include "render/fonts/text_measure.h"
#include "render/fonts/text_size.h"

namespace tavo::cli_test {
namespace {

// The -1 defaults mean that nothing was parsed.
struct Measure {
  int width = -1;
  int line_height = -1;
};

// "WIDTH LINE_HEIGHT\n" as the command prints it.
Measure parse_measure(const std::string& out) {
  std::smatch m;
  Measure result;
  // regex_match must cover the whole output, so extra text or a missing newline leaves both fields
  // at -1. The pattern allows a minus sign for the width only.
  if (std::regex_match(out, m, std::regex("(-?[0-9]+) ([0-9]+)\n"))) {
    result.width = std::stoi(m[1]);
    result.line_height = std::stoi(m[2]);
  }
  return result;
}

// The measure the editor's own code gives, with the print image on.
Measure library_measure(const std::string& utf8, double factor, double text_factor) {
  VectorFont font;
  EXPECT_EQ(read_font_file(font, bin_file("SANS.CHR")), kOk);
  TextSizeState size;
  TextSizeSettings settings;
  settings.print_image = true;
  settings.text_factor = text_factor;
  // Must run before the return line, which reads the line height from size and measures the text
  // with it.
  set_text_size(size, font, settings, factor);
  return {text_width(size, font, utf8_to_cp437(utf8)), size.line_height};
}

class FontTest : public CliTest {
 protected:
  Measure measure(const std::string& args) {
    const CliRun r = run("font " + bin_file("SANS.CHR") + " " + args);
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    const Measure m = parse_measure(r.out);
    // The line height, not the width, shows whether parsing worked: its pattern takes no sign, so
    // a negative value can only be the default.
    EXPECT_GE(m.line_height, 0) << args << ": " << r.out;
    return m;
  }
};

TEST_F(FontTest, PrintsWidthAndLineHeightAsTheEditorMeasures) {
  struct Case {
    const char* args;
    const char* text;  // UTF-8; the umlauts are one CP437 glyph each
    double factor;
    double text_factor;
  };
  // The last case passes an empty text as an argument of its own; leaving the text out altogether
  // is a usage error, as the Usage test checks.
  const Case cases[] = {
      {"'Größe'", "Größe", 1.0, 1.0},
      {"--factor 2 'Größe'", "Größe", 2.0, 1.0},
      {"--text-factor 0.5 'Größe'", "Größe", 1.0, 0.5},
      {"--factor 1.5 --text-factor 0.3 'a b'", "a b", 1.5, 0.3},
      {"''", "", 1.0, 1.0},
  };
  for (const Case& c : cases) {
    const Measure m = measure(c.args);
    const Measure expected = library_measure(c.text, c.factor, c.text_factor);
    EXPECT_EQ(m.width, expected.width) << c.args;
    EXPECT_EQ(m.line_height, expected.line_height) << c.args;
  }
  const Measure one = measure("'Größe'");
  // Without this check the next one would accept failed parses: -1 against 2 * -1 differs by only
  // 1.
  EXPECT_GT(one.width, 0);
  // Widths are whole numbers, so doubling the factor need not double them exactly. For a width of
  // 40, results from 78 to 82 pass.
  EXPECT_NEAR(measure("--factor 2 'Größe'").width, 2 * one.width, 2);
}

TEST_F(FontTest, DamagedFontFilesAreErrors) {
  const std::string sans = slurp(bin_file("SANS.CHR"));
  // Makes sure that the first 150 bytes used below are a real truncation and not the whole font.
  ASSERT_GT(sans.size(), 200u);
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  // A file that starts as a real font but breaks off gives 2004; one without a font's beginning,
  // even an empty one, gives 2003.
  const Case cases[] = {
      {"CUT.CHR", sans.substr(0, 150), "error 2004: "},
      {"NOCHR.CHR", "PK\x03\x04 not a font at all", "error 2003: "},
      {"EMPTY.CHR", "", "error 2003: "},
  };
  for (const Case& c : cases) {
    put(c.name, c.bytes);
    const CliRun r = run(std::string("font ") + c.name + " Text");
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_TRUE(r.err.starts_with("tavo-cli: " + std::string(c.name) + ": " + c.error)) << c.name << ": " << r.err;
  }
  const CliRun missing = run("font FEHLT.CHR Text");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "tavo-cli: FEHLT.CHR: error 2002: Die Zeichensatzdatei kann nicht geöffnet werden\n");
}

TEST_F(FontTest, Usage) {
  // In order: no arguments, no text, no font, a factor that is no number, a factor without its
  // value, an unknown option, and one text too many. Status 2 sets these apart from font files
  // that fail to load, which give 1.
  for (const char* args : {"", "SANS.CHR", "--factor 2 Text", "SANS.CHR --factor x Text", "SANS.CHR --factor",
                           "SANS.CHR --size 3 Text", "SANS.CHR eins zwei"}) {
    const CliRun r = run(std::string("font ") + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage: tavo-cli font"), std::string::npos) << args << ": " << r.err;
  }
}

}  // namespace
}  // namespace tavo::cli_test
