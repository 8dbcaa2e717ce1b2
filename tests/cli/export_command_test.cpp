// tavo-cli export: the print image as PDF, SVG and PNG, checked with the
// real consumers (poppler, librsvg, libxml2, netpbm) and against the
// 300-dpi PCX print of the same structogram.
//
// ALLKINDS.SMD holds "Alle" (every symbol kind, texts with < and &),
// "Gedreht" (printed turned) and "Mitte" (printed centred).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <regex>
#include <unistd.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

constexpr int kMarginDots = 236;  // 20 mm at 300 dpi, the default document margins

std::string data_file(const std::string& name) { return std::string(TAVO_TEST_DATA_DIR) + "/" + name; }

// A netpbm picture (P4, P5 or P6) as grey levels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey;
  bool black(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && grey[static_cast<std::size_t>(y) * width + x] < 128;
  }
  int count_black() const {
    return static_cast<int>(std::count_if(grey.begin(), grey.end(), [](std::uint8_t g) { return g < 128; }));
  }
};

Picture read_pnm(const std::string& bytes) {
  Picture p;
  std::size_t at = 0;
  const auto token = [&] {
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    const std::size_t start = at;
    while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    return bytes.substr(start, at - start);
  };
  const std::string magic = token();
  p.width = std::stoi(token());
  p.height = std::stoi(token());
  const int maxval = magic != "P4" ? std::stoi(token()) : 1;
  ++at;
  const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
  p.grey.resize(n);
  // Greys of fewer bits (a 4-bit PNG has 15 for white) as 0 to 255.
  const auto level = [maxval](int v) { return static_cast<std::uint8_t>(v * 255 / std::max(maxval, 1)); };
  if (magic == "P5") {
    for (std::size_t i = 0; i < n; ++i) p.grey[i] = level(static_cast<std::uint8_t>(bytes[at + i]));
  } else if (magic == "P6") {
    for (std::size_t i = 0; i < n; ++i) {
      int sum = 0;
      for (int c = 0; c < 3; ++c) sum += static_cast<std::uint8_t>(bytes[at + 3 * i + c]);
      p.grey[i] = level(sum / 3);
    }
  } else if (magic == "P4") {
    const std::size_t row = (static_cast<std::size_t>(p.width) + 7) / 8;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + y * row + x / 8]);
        p.grey[static_cast<std::size_t>(y) * p.width + x] = (byte >> (7 - x % 8)) & 1 ? 0 : 255;
      }
    }
  } else {
    ADD_FAILURE() << "no netpbm picture: " << magic;
  }
  return p;
}

// The share of black pixels of `a` that have a black pixel of `b` within
// one pixel, `b` read shifted by (dx, dy).
double share_near(const Picture& a, const Picture& b, int dx, int dy) {
  long black = 0;
  long near = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.black(x, y)) continue;
      ++black;
      bool found = false;
      for (int j = -1; j <= 1 && !found; ++j) {
        for (int i = -1; i <= 1 && !found; ++i) found = b.black(x + i + dx, y + j + dy);
      }
      if (found) ++near;
    }
  }
  return black > 0 ? static_cast<double>(near) / black : 0.0;
}

class ExportTest : public CliTest {
 protected:
  void expect_clean(const CliRun& r, const std::string& what) const {
    EXPECT_EQ(r.status, 0) << what << ": " << r.err;
    EXPECT_EQ(r.err, "") << what;
  }
  // tavo-cli export ARGS, which must succeed without a word on stderr.
  void export_ok(const std::string& args) const { expect_clean(run("export " + args), "export " + args); }

  CliRun tool(const std::string& program, const std::string& args) const {
    return run_program("/usr/bin/" + program, args);
  }
  // The PDF's pages rendered by poppler at `dpi` into PREFIX-N.pgm.
  Picture pdf_page(const std::string& pdf, int dpi, int page = 1) const {
    const std::string prefix = "page" + std::to_string(dpi);
    expect_clean(tool("pdftoppm", "-r " + std::to_string(dpi) + " -gray -f " + std::to_string(page) + " -l " +
                                      std::to_string(page) + " -singlefile " + pdf + " " + prefix),
                 "pdftoppm " + pdf);
    return read_pnm(get(prefix + ".pgm"));
  }
  int pdf_pages(const std::string& pdf) const {
    const CliRun r = tool("pdfinfo", pdf);
    std::smatch m;
    if (!std::regex_search(r.out, m, std::regex("Pages: +([0-9]+)"))) return -1;
    return std::stoi(m[1]);
  }
  // The structogram's print image in dots as the 300-dpi print has it at
  // the scale of 4: truncated 4 x (layout size + 1), turned when printed so.
  std::pair<int, int> print_dots(const std::string& smd, const std::string& name) const {
    const CliRun r = run("dump " + smd + " --layout --print-image");
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json program = nlohmann::json::parse(r.out);
    for (const auto& s : program["structograms"]) {
      if (s["name"] != name) continue;
      const int w = 4 * (s["print"][0].get<int>() + 1);
      const int h = 4 * (s["print"][1].get<int>() + 1);
      return s["turned"].get<bool>() ? std::pair{h, w} : std::pair{w, h};
    }
    ADD_FAILURE() << "no structogram " << name;
    return {0, 0};
  }
  std::pair<double, double> pdf_points(const std::string& pdf) const {
    const CliRun r = tool("pdfinfo", pdf);
    std::smatch m;
    if (!std::regex_search(r.out, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) return {0, 0};
    return {std::stod(m[1]), std::stod(m[2])};
  }
  // The PCX print; its rows may be padded to whole 16 dots with white.
  Picture pcx_print(const std::string& smd, const std::string& name) const {
    const CliRun r = run("print " + smd + " " + bin_file("PCX.PRT") + " print.pcx --active " + name);
    EXPECT_EQ(r.status, 0) << r.err;
    const CliRun converted = tool("pcxtoppm", "print.pcx");
    EXPECT_EQ(converted.status, 0) << converted.err;
    return read_pnm(converted.out);
  }
};

std::vector<std::string> examples() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TAVO_SOURCE_DIR) + "/data/examples")) {
    if (entry.path().extension() == ".SMD") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ExampleExportTest : public ExportTest, public ::testing::WithParamInterface<std::string> {};

// Each example, every structogram: a PDF page, an SVG and a PNG, which
// poppler, librsvg, libxml2 and netpbm take without a warning.
TEST_P(ExampleExportTest, RendersInPopplerLibrsvgAndNetpbmWithoutWarnings) {
  const std::string name = GetParam();
  const std::string stem = name.substr(0, name.size() - 4);
  export_ok(bin_file(name) + " " + stem + ".pdf --all");
  export_ok(bin_file(name) + " " + stem + ".svg --all");
  export_ok(bin_file(name) + " " + stem + "png.png --all --dpi 40");
  std::vector<std::string> svgs;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / stem)) svgs.push_back(entry.path().string());
  ASSERT_FALSE(svgs.empty());
  EXPECT_EQ(pdf_pages(stem + ".pdf"), static_cast<int>(svgs.size())) << "one page per structogram";
  expect_clean(tool("pdftoppm", "-r 40 -gray " + stem + ".pdf " + stem), "pdftoppm");
  for (const std::string& svg : svgs) {
    expect_clean(tool("rsvg-convert", "-z 0.5 '" + svg + "' -o svg.png"), "rsvg-convert " + svg);
    expect_clean(tool("xmllint", "--noout '" + svg + "'"), "xmllint " + svg);
  }
  int pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / (stem + "png"))) {
    const CliRun r = tool("pngtopnm", "'" + entry.path().string() + "'");
    EXPECT_EQ(r.status, 0) << entry.path();
    EXPECT_EQ(r.err, "") << entry.path();
    ++pngs;
  }
  EXPECT_EQ(pngs, static_cast<int>(svgs.size()));
}

// Every text line the print draws, in UTF-8: the structograms' names and
// texts (a parallel construct's text is not drawn), tabs as blanks.
std::vector<std::string> drawn_lines(const nlohmann::json& program) {
  std::vector<std::string> lines;
  const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
    for (const char* key : {"name", "text", "text2"}) {
      if (!o.contains(key) || o[key].is_null() || (o["kind"] == 10 && std::string(key) == "text")) continue;
      const nlohmann::json& v = o[key];
      for (const auto& line : v.is_string() ? nlohmann::json::array({v}) : v) {
        std::string text = std::regex_replace(line.get<std::string>(), std::regex("\\s+"), " ");
        text = std::regex_replace(text, std::regex("^ | $"), "");
        if (!text.empty() && text != "*") lines.push_back(text);
      }
    }
    if (o.contains("columns")) {
      for (const auto& column : o["columns"]) {
        for (const auto& child : column) walk(child);
      }
    }
  };
  for (const auto& s : program["structograms"]) walk(s);
  return lines;
}

// The PDF's text through poppler, MuPDF and Ghostscript: every line the
// structograms draw is one line of each extractor's text, with exactly its
// characters (umlauts and ß too), upright and with every structogram
// turned; frame lines are no characters.
TEST_P(ExampleExportTest, PdfTextLinesAreFoundByPopplerMupdfAndGhostscript) {
  const std::string name = GetParam();
  std::string smd = slurp(bin_file(name));
  put("UPRIGHT.SMD", smd);
  // Every structogram turned: ROTATE_ROOT first in its attributes.
  put("TURNED.SMD", std::regex_replace(smd, std::regex("((PROGRAM|PROCEDURE|FUNCTION)[^\r\n]*\r\nATTRIBUTE\r\n)"),
                                       "$1ROTATE_ROOT\r\n"));
  for (const char* variant : {"UPRIGHT", "TURNED"}) {
    SCOPED_TRACE(variant);
    const std::string in = std::string(variant) + ".SMD";
    const CliRun dump = run("dump " + in);
    ASSERT_EQ(dump.status, 0) << dump.err;
    const nlohmann::json program = nlohmann::json::parse(dump.out);
    if (std::string(variant) == "TURNED") {
      for (const auto& s : program["structograms"]) EXPECT_TRUE(s["turned"].get<bool>()) << s["name"];
    }
    const std::vector<std::string> wanted = drawn_lines(program);
    ASSERT_GT(wanted.size(), 5u);
    export_ok(in + " text.pdf --all");
    const struct {
      const char* extractor;
      std::string program;
      std::string args;
    } extractors[] = {
        {"poppler", "pdftotext", "-enc UTF-8 text.pdf -"},
        {"MuPDF", "mutool", "draw -q -F txt text.pdf"},
        {"Ghostscript", "gs", "-q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- text.pdf"},
    };
    for (const auto& e : extractors) {
      const CliRun text = tool(e.program, e.args);
      ASSERT_EQ(text.status, 0) << e.extractor << ": " << text.err;
      EXPECT_EQ(text.out.find("\xEF\xBF\xBD"), std::string::npos) << e.extractor << ": a glyph without a character";
      std::vector<std::string> lines;
      std::stringstream in_text(text.out);
      for (std::string line; std::getline(in_text, line);) {
        lines.push_back(std::regex_replace(line, std::regex("\\s+"), " "));
      }
      int missing = 0;
      for (const std::string& w : wanted) {
        if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(w) != std::string::npos; })) {
          ++missing;
          ADD_FAILURE() << e.extractor << " has no line with \"" << w << "\"";
        }
      }
      std::printf("%s %s, %s: %zu lines, %d not found\n", name.c_str(), variant, e.extractor, wanted.size(), missing);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleExportTest, ::testing::ValuesIn(examples()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return param.param.substr(0, param.param.size() - 4);
                         });

// The PDF page and the SVG at 300 dpi are the PCX print framed by the
// margins: the same size, and nearly every black pixel of each near one of
// the other.
TEST_F(ExportTest, PdfAndSvgAt300DpiMatchThePcxPrint) {
  struct Case {
    std::string smd;
    std::string structogram;
  };
  const Case cases[] = {
      {bin_file("BEISPIEL.SMD"), "Notenrechner"},  // every symbol kind
      {data_file("ALLKINDS.SMD"), "Alle"},
      {data_file("ALLKINDS.SMD"), "Gedreht"},
      {data_file("ALLKINDS.SMD"), "Mitte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structogram);
    const Picture print = pcx_print(c.smd, c.structogram);
    export_ok(c.smd + " out.pdf --structogram " + c.structogram);
    const Picture page = pdf_page("out.pdf", 300);
    // W dots of the print make W/300 inch on the page, inside the margins.
    const auto [w, h] = print_dots(c.smd, c.structogram);
    const auto [width_pt, height_pt] = pdf_points("out.pdf");
    EXPECT_NEAR(width_pt, (w + 2 * kMarginDots) * 72.0 / 300, 0.01);
    EXPECT_NEAR(height_pt, (h + 2 * kMarginDots) * 72.0 / 300, 0.01);
    EXPECT_EQ(print.width / 16, (w + 15) / 16);
    EXPECT_EQ(print.height, h);
    const double print_in_pdf = share_near(print, page, kMarginDots, kMarginDots);
    const double pdf_in_print = share_near(page, print, -kMarginDots, -kMarginDots);
    std::printf("%s: %d black dots in the PCX, %d in the PDF; %.5f of the PCX's near the PDF's, %.5f the other way\n",
                c.structogram.c_str(), print.count_black(), page.count_black(), print_in_pdf, pdf_in_print);
    EXPECT_GT(print.count_black(), 1000);
    EXPECT_GE(print_in_pdf, 0.995);
    EXPECT_GE(pdf_in_print, 0.995);

    export_ok(c.smd + " out.svg --structogram " + c.structogram);
    expect_clean(tool("rsvg-convert", "-d 300 -p 300 -b white out.svg -o svg300.png"), "rsvg-convert");
    const CliRun svg_run = tool("pngtopnm", "svg300.png");
    ASSERT_EQ(svg_run.status, 0);
    const Picture svg = read_pnm(svg_run.out);
    EXPECT_NEAR(svg.width, page.width, 1);
    EXPECT_NEAR(svg.height, page.height, 1);
    const double print_in_svg = share_near(print, svg, kMarginDots, kMarginDots);
    const double svg_in_print = share_near(svg, print, -kMarginDots, -kMarginDots);
    std::printf("%s: %d black dots in the SVG; %.5f of the PCX's near the SVG's, %.5f the other way\n",
                c.structogram.c_str(), svg.count_black(), print_in_svg, svg_in_print);
    EXPECT_GE(print_in_svg, 0.995);
    EXPECT_GE(svg_in_print, 0.995);
  }
}

// The PDF's characters are text: a reader finds and copies it.
TEST_F(ExportTest, PdfTextIsTheStructogramsText) {
  export_ok(bin_file("BEISPIEL.SMD") + " noten.pdf --structogram Notenrechner");
  const CliRun text = tool("pdftotext", "noten.pdf -");
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* line : {"Durchschnittsnote einer Klasse", "Summe := Summe + Note[i]", "Sch\xC3\xBClerdaten einlesen"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << " in\n" << text.out;
  }
}

TEST_F(ExportTest, TurnedStructogramLiesAcrossThePage) {
  // "Mitte" and "Gedreht" hold the same symbols; only their root texts
  // differ a little.
  export_ok(data_file("ALLKINDS.SMD") + " upright.pdf --structogram Mitte");
  export_ok(data_file("ALLKINDS.SMD") + " turned.pdf --structogram Gedreht");
  const Picture upright = pdf_page("upright.pdf", 100);
  const Picture turned = pdf_page("turned.pdf", 100);
  EXPECT_NEAR(turned.width, upright.height, 2);
  EXPECT_NEAR(turned.height, upright.width, 2);
  ASSERT_NE(upright.width, upright.height);
  // Nothing is cut off: the turned picture has as much ink as the upright,
  // counted at the export's own 300 dpi, where every line covers whole
  // pixels (at 100 dpi a viewer's rounding of lines a third of a pixel wide
  // differs between rows and columns).
  const int upright_ink = pdf_page("upright.pdf", 300).count_black();
  EXPECT_NEAR(pdf_page("turned.pdf", 300).count_black(), upright_ink, upright_ink / 20);
  // The left frame of the upright structogram is the turned one's bottom
  // frame: a black row along the whole picture just above the bottom margin.
  const int margin = 79;  // 20 mm at 100 dpi
  int longest = 0;
  for (int y = turned.height - margin - 3; y < turned.height - margin + 3; ++y) {
    int run = 0;
    for (int x = margin; x < turned.width - margin; ++x) run += turned.black(x, y) ? 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GT(longest, (turned.width - 2 * margin) * 9 / 10);
}

TEST_F(ExportTest, SvgSymbolsAreGroupsTitledWithTheirTexts) {
  export_ok(data_file("ALLKINDS.SMD") + " alle.svg --structogram Alle");
  const std::string svg = get("alle.svg");
  // Each <g> opened before a title deepens the nesting, each </g> ends one.
  const auto depth_at = [&](const std::string& title) {
    const std::size_t at = svg.find("<title>" + title + "</title>");
    EXPECT_NE(at, std::string::npos) << title;
    int depth = 0;
    for (std::size_t i = svg.find("<g"); i < at && i != std::string::npos; i = svg.find("<", i + 1)) {
      if (svg.compare(i, 3, "<g>") == 0 || svg.compare(i, 3, "<g ") == 0) ++depth;
      if (svg.compare(i, 4, "</g>") == 0) --depth;
    }
    return depth;
  };
  const int root = depth_at("Alle\nn: Integer\njede Symbolart");
  EXPECT_EQ(depth_at("a := 1; { a &lt; b &amp; c }"), root + 1);
  EXPECT_EQ(depth_at("a &lt; 10"), root + 1);
  EXPECT_EQ(depth_at("a := a + 1"), root + 2) << "the loop's body inside the loop";
  EXPECT_EQ(depth_at("bis n\ni := 1"), root + 1) << "a counted loop's upper text first";
  EXPECT_EQ(depth_at("Rechne\ni\nRechne(i)"), root + 2);
  EXPECT_EQ(depth_at("Fertig\nraus"), root + 2) << "beside its branch label, inside the alternative";
  // 23 symbols, every one with its title, and every path in a symbol.
  std::size_t titles = 0;
  for (std::size_t at = svg.find("<title>"); at != std::string::npos; at = svg.find("<title>", at + 1)) ++titles;
  EXPECT_EQ(titles, 23u);
  // The characters' pictures are definitions; the drawing after them
  // begins with the outermost symbol's group.
  EXPECT_LT(svg.find("<title>"), svg.find("<path", svg.find("</defs>")));
  EXPECT_LT(svg.find("<title>"), svg.find("<use"));
  expect_clean(tool("xmllint", "--noout alle.svg"), "xmllint");
}

TEST_F(ExportTest, PngIsTheAntiAliasedPrintImageOnWhite) {
  export_ok(example() + " out.pdf");
  export_ok(example() + " out.png");
  export_ok(example() + " half.png --dpi 150");
  const auto [w, h] = print_dots(example(), "Einlesen");
  const Picture page = pdf_page("out.pdf", 300);
  const CliRun full_run = tool("pngtopnm", "out.png");
  const CliRun half_run = tool("pngtopnm", "half.png");
  ASSERT_EQ(full_run.status, 0);
  const Picture full = read_pnm(full_run.out);
  const Picture half = read_pnm(half_run.out);
  // The 300-dpi print's size: W dots make W/300 inch.
  EXPECT_EQ(full.width, w + 2 * kMarginDots);
  EXPECT_EQ(full.height, h + 2 * kMarginDots);
  EXPECT_EQ(half.width, (full.width + 1) / 2);
  EXPECT_EQ(half.height, (full.height + 1) / 2);
  EXPECT_EQ(full.grey[0], 255) << "white paper";
  EXPECT_GT(full.count_black(), 1000);
  const long shades = std::count_if(half.grey.begin(), half.grey.end(), [](std::uint8_t g) { return g > 0 && g < 255; });
  EXPECT_GT(shades, 1000) << "edges anti-aliased";
  EXPECT_GE(share_near(full, page, 0, 0), 0.995);
}

TEST_F(ExportTest, ScaleAndLineWidthAsGiven) {
  export_ok(example() + " four.pdf");
  export_ok(example() + " eight.pdf --scale 8");
  export_ok(example() + " thick.pdf --line-width 3");
  export_ok(example() + " thin.pdf --line-width 0.4");
  const Picture four = pdf_page("four.pdf", 150);
  const Picture eight = pdf_page("eight.pdf", 150);
  const int margins = 2 * 118;  // at 150 dpi
  EXPECT_NEAR(eight.width - margins, 2 * (four.width - margins), 3);
  EXPECT_NEAR(eight.height - margins, 2 * (four.height - margins), 3);

  const int thin_dots = pdf_page("thin.pdf", 300).count_black();
  const int normal_dots = pdf_page("four.pdf", 300).count_black();
  const int thick_dots = pdf_page("thick.pdf", 300).count_black();
  // A factor of 0.4 draws nothing in the raster print; here it stays one dot.
  EXPECT_GT(thin_dots, normal_dots / 3);
  EXPECT_GT(thick_dots, normal_dots * 3 / 2);
}

TEST_F(ExportTest, AllNamesFilesAfterTheStructograms) {
  put("NAMES.SMD",
      "PROGRAM Teil/1\r\nPROCEDURE Teil/1\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nEND\r\n\r\n"
      "PROCEDURE teil_1\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nEND\r\n\r\n"
      "PROCEDURE \x84:*?\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nEND\r\n");
  export_ok("NAMES.SMD figures.svg --all");
  EXPECT_TRUE(exists("figures/Teil_1.svg"));
  EXPECT_TRUE(exists("figures/teil_1-2.svg")) << "a clash by case";
  EXPECT_TRUE(exists("figures/\xC3\xA4___.svg")) << "UTF-8, refused characters as _";
  export_ok("NAMES.SMD figures.pdf --all");
  EXPECT_EQ(pdf_pages("figures.pdf"), 3);
  export_ok("NAMES.SMD one.svg --structogram teil_1");
  EXPECT_TRUE(exists("one.svg"));
}

TEST_F(ExportTest, TenThousandSymbols) {
  // A parallel construct of 50 columns with 200 statements each, every
  // hundredth with a text; thick pens keep the files small.
  std::string smd = "PROGRAM Gross\r\nPROCEDURE Gross\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nPARALLEL\r\nATTRIBUTE\r\n"
                    "ATTR_END\r\n";
  for (int column = 0; column < 50; ++column) {
    smd += "BEGIN\r\n";
    for (int i = 0; i < 200; ++i) {
      const int n = column * 200 + i;
      smd += "ANWEISUNG\r\nATTRIBUTE\r\n";
      if (n % 100 == 99) smd += "TEXT\r\nx" + std::to_string(n) + "\r\nTEXTEND\r\n";
      smd += "ATTR_END\r\n";
    }
    smd += "END\r\n";
  }
  smd += "END\r\nEND\r\n";
  put("BIG.SMD", smd);
  export_ok("BIG.SMD big.pdf --line-width 4");
  export_ok("BIG.SMD big.svg --line-width 4");
  EXPECT_EQ(pdf_pages("big.pdf"), 1);
  expect_clean(tool("pdftoppm", "-r 10 -gray big.pdf big"), "pdftoppm");
  const std::string svg = get("big.svg");
  std::size_t titles = 0;
  for (std::size_t at = svg.find("<title>"); at != std::string::npos; at = svg.find("<title>", at + 1)) ++titles;
  EXPECT_EQ(titles, 10002u);
  EXPECT_NE(svg.find("<title>x9999</title>"), std::string::npos);
  expect_clean(tool("rsvg-convert", "-z 0.05 big.svg -o big.png"), "rsvg-convert");
}

// A structogram of `statements` statements "zeileN": one column ("tall"),
// or a parallel construct of `columns` columns ("wide"), turned or not.
std::string generated_smd(const std::string& name, int statements, int columns, bool turned,
                          const std::string& tail = "") {
  const auto statement = [&tail](int n) {
    return "ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nzeile" + std::to_string(n) + tail + "\r\nTEXTEND\r\nATTR_END\r\n";
  };
  std::string smd = "PROCEDURE " + name + "\r\nATTRIBUTE\r\n" + (turned ? "ROTATE_ROOT\r\n" : "") + "ATTR_END\r\nBEGIN\r\n";
  if (columns <= 1) {
    for (int i = 0; i < statements; ++i) smd += statement(i);
  } else {
    smd += "PARALLEL\r\nATTRIBUTE\r\nATTR_END\r\n";
    for (int c = 0; c < columns; ++c) {
      smd += "BEGIN\r\n";
      for (int i = 0; i < statements / columns; ++i) smd += statement(c * (statements / columns) + i);
      smd += "END\r\n";
    }
    smd += "END\r\n";
  }
  return smd + "END\r\n";
}

// The different statements "zeileN" a text holds.
std::size_t statements_in(const std::string& text) {
  std::vector<std::string> found;
  const std::regex statement("zeile[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), statement); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  std::sort(found.begin(), found.end());
  return static_cast<std::size_t>(std::unique(found.begin(), found.end()) - found.begin());
}

// Past 65,535 dots (1,100 statements are some 70,000 dots tall) the PDF,
// the SVG and the PDF printer hold the whole structogram, tall, wide or
// turned; a PNG that cairo cannot hold is refused with what fits.
TEST_F(ExportTest, LargeStructogramsAreWholeOrRefusedWithWhatFits) {
  struct Case {
    const char* name;
    int statements;
    int columns;
    bool turned;
    std::string tail;
  };
  const Case cases[] = {{"Lang", 1100, 1, false, ""},
                        {"Breit", 384, 64, false, " und ein noch viel laengerer Text dahinter, breit"},
                        {"Quer", 1100, 1, true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("BIG.SMD",
        "PROGRAM " + std::string(c.name) + "\r\n" + generated_smd(c.name, c.statements, c.columns, c.turned, c.tail));
    export_ok("BIG.SMD big.pdf");
    const auto [width_pt, height_pt] = pdf_points("big.pdf");
    EXPECT_GT(std::max(width_pt, height_pt), 65535 * 72.0 / 300) << "not clamped";
    EXPECT_EQ(statements_in(tool("pdftotext", "big.pdf -").out), static_cast<std::size_t>(c.statements));
    export_ok("BIG.SMD big.svg");
    const std::string svg = get("big.svg");
    EXPECT_EQ(statements_in(svg), static_cast<std::size_t>(c.statements));
    expect_clean(tool("rsvg-convert", "-z 0.02 big.svg -o small.png"), "rsvg-convert");
    const CliRun print = run("print BIG.SMD " + bin_file("PDF.PRT") + " printed.pdf");
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(statements_in(tool("pdftotext", "printed.pdf -").out), static_cast<std::size_t>(c.statements));

    // The PNG's refusal is the same for each; told once.
    if (std::string(c.name) != "Lang") continue;
    const CliRun png = run("export BIG.SMD big.png");
    EXPECT_EQ(png.status, 1);
    EXPECT_FALSE(exists("big.png"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(png.err, m,
                                  std::regex("big.png: the picture is too large for a PNG: structogram \"" + std::string(c.name) +
                                             "\" is [0-9]+ x [0-9]+ pixels.*--dpi ([0-9]+) or --scale ([0-9.]+) fits")))
        << png.err;
    EXPECT_EQ(png.err.find("cairo fehlt"), std::string::npos) << "no missing library";
    // What the message offers fits.
    export_ok("BIG.SMD dpi.png --dpi " + m[1].str());
    export_ok("BIG.SMD scale.png --scale " + m[2].str());
    EXPECT_NE(run("export BIG.SMD larger.png --dpi " + std::to_string(std::stoi(m[1]) + 1)).status, 0);
  }
}

// --all goes on past a structogram its format cannot hold and names, at the
// end, what it did not write.
TEST_F(ExportTest, AllWritesWhatFitsAndNamesWhatItDidNot) {
  put("TWO.SMD", "PROGRAM Klein\r\n" + generated_smd("Lang", 1500, 1, false) + "\r\n" + generated_smd("Klein", 3, 1, false));
  const CliRun r = run("export TWO.SMD pictures.png --all --dpi 150");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(exists("pictures/Klein.png"));
  EXPECT_FALSE(exists("pictures/Lang.png"));
  EXPECT_NE(r.err.find("tavo-cli: pictures/: not written: pictures/Lang.png"), std::string::npos) << r.err;
  export_ok("TWO.SMD both.pdf --all");
  EXPECT_EQ(pdf_pages("both.pdf"), 2);
}

// The PCX print refuses a picture its 16-bit header cannot describe to
// netpbm, with the largest magnification that fits, and leaves no file;
// TIFF, whose fields are 32 bits, holds a tall one whole.
TEST_F(ExportTest, ImagePrintersRefuseOrHoldPicturesPastSixteenBits) {
  put("BIG.SMD", "PROGRAM Lang\r\n" + generated_smd("Lang", 1500, 1, false));
  const CliRun pcx = run("print BIG.SMD " + bin_file("PCX.PRT") + " big.pcx");
  EXPECT_EQ(pcx.status, 1);
  EXPECT_FALSE(exists("big.pcx"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pcx.err, m, std::regex("big.pcx: Das Bild ist zu gro\xC3\x9F f\xC3\xBCr PCX: Struktogramm Lang "
                                                       "[0-9]+ x [0-9]+ Punkte.*Vergr\xC3\xB6\xC3\x9F" "erung: ([0-9.]+)")))
      << pcx.err;
  const CliRun fitting = run("print BIG.SMD " + bin_file("PCX.PRT") + " fits.pcx --scale " + m[1].str());
  EXPECT_EQ(fitting.status, 0) << fitting.err;
  EXPECT_EQ(tool("pcxtoppm", "fits.pcx").status, 0);

  const CliRun tiff = run("print BIG.SMD " + bin_file("TIFF.PRT") + " big.tif");
  EXPECT_EQ(tiff.status, 0) << tiff.err;
  const CliRun pnm = tool("tifftopnm", "big.tif");
  ASSERT_EQ(pnm.status, 0);
  EXPECT_GT(read_pnm(pnm.out).height, 65535);
}

// The PDF printer sends each sheet only the symbols on it: the file and
// every page's text grow with the sheets, not with the structogram on
// every sheet.
TEST_F(ExportTest, PdfPrinterSheetsHoldOnlyTheirOwnPart) {
  struct Case {
    const char* name;
    int statements;
    int columns;
    bool turned;
  };
  const Case cases[] = {{"Lang", 1200, 1, false}, {"Breit", 1200, 40, false}, {"Quer", 1200, 1, true},
                        {"Breitquer", 1200, 40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("BIG.SMD", "PROGRAM " + std::string(c.name) + "\r\n" + generated_smd(c.name, c.statements, c.columns, c.turned));
    const CliRun print = run("print BIG.SMD " + bin_file("PDF.PRT") + " printed.pdf");
    ASSERT_EQ(print.status, 0) << print.err;
    const int pages = pdf_pages("printed.pdf");
    ASSERT_GT(pages, 3);
    std::size_t on_pages = 0;
    std::size_t most = 0;
    for (int page = 1; page <= pages; ++page) {
      const std::size_t here =
          statements_in(tool("pdftotext", "-f " + std::to_string(page) + " -l " + std::to_string(page) + " printed.pdf -").out);
      on_pages += here;
      most = std::max(most, here);
    }
    // A statement on a sheet's edge is on both sheets.
    EXPECT_GE(on_pages, static_cast<std::size_t>(c.statements));
    EXPECT_LT(on_pages, static_cast<std::size_t>(c.statements) * 3 / 2);
    EXPECT_LT(most, static_cast<std::size_t>(c.statements) / 2);
    std::printf("%s: %d sheets, %zu statements on them, %zu at most on one, %ju bytes\n", c.name, pages, on_pages,
                most, static_cast<std::uintmax_t>(std::filesystem::file_size(dir_ / "printed.pdf")));
  }
}

// PNG: grey, its resolution recorded, lines dark and on whole pixels at a
// screen's resolution; 300 dpi unless told, black and white there as the
// print.
TEST_F(ExportTest, PngIsGreyWithItsResolutionAndDarkLinesAtScreenSize) {
  const auto chunk = [](const std::string& png, const std::string& type) {
    const std::size_t at = png.find(type);
    return at == std::string::npos ? std::string() : png.substr(at + 4, type == "IHDR" ? 13 : 9);
  };
  const auto number = [](const std::string& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  for (const int dpi : {300, 96}) {
    SCOPED_TRACE(dpi);
    export_ok(example() + " out.png --margins 0,0,0,0" + (dpi == 300 ? std::string() : " --dpi " + std::to_string(dpi)));
    const std::string png = get("out.png");
    const std::string header = chunk(png, "IHDR");
    ASSERT_EQ(header.size(), 13u);
    // At the print's 300 dpi the print's own dots; coarser, sixteen greys.
    EXPECT_EQ(header[8], dpi == 300 ? 1 : 4) << "bits";
    EXPECT_EQ(header[9], 0) << "grey";
    const std::string phys = chunk(png, "pHYs");
    ASSERT_EQ(phys.size(), 9u);
    EXPECT_EQ(number(phys, 0), static_cast<std::uint32_t>(std::lround(dpi / 0.0254)));
    EXPECT_EQ(phys[8], 1) << "per metre";
    const CliRun converted = tool("pngtopnm", "out.png");
    ASSERT_EQ(converted.status, 0);
    const Picture picture = read_pnm(converted.out);
    // Tight: the print image, scaled to the resolution.
    const auto [w, h] = print_dots(example(), "Einlesen");
    EXPECT_EQ(picture.width, static_cast<int>(std::ceil(w * dpi / 300.0)));
    EXPECT_EQ(picture.height, static_cast<int>(std::ceil(h * dpi / 300.0)));
    // Most ink is black: lines a pixel wide or more, on whole pixels.
    std::vector<std::uint8_t> ink;
    for (const std::uint8_t g : picture.grey) {
      if (g < 255) ink.push_back(g);
    }
    ASSERT_GT(ink.size(), 500u);
    std::nth_element(ink.begin(), ink.begin() + ink.size() / 2, ink.end());
    EXPECT_EQ(ink[ink.size() / 2], 0) << "the median of the ink";
    // The frame's rows and columns are black from end to end.
    int black_rows = 0;
    for (int y = 0; y < picture.height; ++y) {
      int run = 0;
      for (int x = 0; x < picture.width; ++x) run += picture.grey[static_cast<std::size_t>(y) * picture.width + x] == 0;
      if (run > picture.width * 9 / 10) ++black_rows;
    }
    EXPECT_GE(black_rows, 2) << "top and bottom frame";
  }
  const CliRun help = run("help export");
  EXPECT_NE(help.out.find("300 dpi"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--dpi 96"), std::string::npos) << help.out;
}

// Standard output, margins, the PDF's title and outline, the same bytes
// for the same input, and the reason a file cannot be written.
TEST_F(ExportTest, StandardOutputMarginsTitleOutlineAndTheSameBytes) {
  for (const char* format : {"pdf", "svg", "png"}) {
    SCOPED_TRACE(format);
    export_ok(example() + " file." + format);
    const CliRun out = run("export " + example() + " - --format " + format);
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, get(std::string("file.") + format)) << "standard output holds the file";
    export_ok(example() + " again." + format);
    EXPECT_EQ(get(std::string("again.") + format), get(std::string("file.") + format)) << "the same bytes";
  }
  put("piped.pdf", run("export " + example() + " - --format pdf").out);
  expect_clean(tool("pdftoppm", "-r 20 piped.pdf piped"), "poppler reads it");
  put("piped.svg", run("export " + example() + " - --format svg").out);
  expect_clean(tool("rsvg-convert", "piped.svg -o piped_svg.png"), "librsvg reads it");
  EXPECT_EQ(run("export " + example() + " -").status, 2) << "standard output needs a format";
  EXPECT_EQ(run("export " + example() + " dir.svg --all --format svg").status, 0);

  // No date unless SOURCE_DATE_EPOCH gives one.
  EXPECT_EQ(tool("pdfinfo", "file.pdf").out.find("CreationDate"), std::string::npos);
  const CliRun dated = run_program("/usr/bin/env", "SOURCE_DATE_EPOCH=1700000000 " + bin_file("tavo-cli") + " export " +
                                                       example() + " dated.pdf");
  EXPECT_EQ(dated.status, 0) << dated.err;
  EXPECT_NE(tool("pdfinfo", "dated.pdf").out.find("Nov 14 22:13:20 2023"), std::string::npos)
      << tool("pdfinfo", "dated.pdf").out;

  // The title is the program's name; each structogram has its bookmark.
  export_ok(bin_file("BEISPIEL.SMD") + " all.pdf --all");
  EXPECT_NE(tool("pdfinfo", "all.pdf").out.find("Title:           Notenrechner"), std::string::npos);
  const CliRun outline = tool("mutool", "show all.pdf outline");
  EXPECT_NE(outline.out.find("\"Notenrechner\"\t#page=1"), std::string::npos) << outline.out;
  EXPECT_NE(outline.out.find("\"Einlesen\"\t#page=2"), std::string::npos) << outline.out;

  // --margins L,R,T,B in millimetres: 10 mm are 118 dots at 300 dpi.
  export_ok(example() + " tight.png --margins 0,0,0,0");
  export_ok(example() + " framed.png --margins 10,0,20,0");
  const Picture tight = read_pnm(tool("pngtopnm", "tight.png").out);
  const Picture framed = read_pnm(tool("pngtopnm", "framed.png").out);
  EXPECT_EQ(framed.width - tight.width, 118);
  EXPECT_EQ(framed.height - tight.height, 236);
  EXPECT_EQ(run("export " + example() + " m.pdf --margins 1,2,3").status, 2);

  // Error 6703 names the file and why.
  std::filesystem::create_directory(dir_ / "folder.pdf");
  const struct {
    std::string out;
    std::string reason;
  } unwritable[] = {{"no/such/folder/out.pdf", "der Ordner no/such/folder fehlt"}, {"folder.pdf", "ist ein Ordner"}};
  for (const auto& u : unwritable) {
    const CliRun r = run("export " + example() + " " + u.out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tavo-cli: " + u.out + ": error 6703: Die Datei der Druckumlenkung kann nicht angelegt werden: " +
                         u.reason + "\n");
  }
  // A folder the user may not write in (root may write anywhere: the run is
  // made as nobody).
  if (::geteuid() == 0 && std::filesystem::exists("/usr/bin/setpriv")) {
    std::filesystem::create_directory(dir_ / "locked");
    std::filesystem::permissions(dir_ / "locked", std::filesystem::perms(0555));
    const CliRun r = run_program("/usr/bin/setpriv", "--reuid=65534 --regid=65534 --clear-groups " + bin_file("tavo-cli") +
                                                         " export " + example() + " locked/out.pdf");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("locked/out.pdf: error 6703: Die Datei der Druckumlenkung kann nicht angelegt werden: "
                         "keine Schreibrechte dort"),
              std::string::npos)
        << r.err;
  }
}

// The SVG's text lines are text too: headless Chromium finds each of them in
// the page, upright and turned; librsvg draws the same picture.
TEST_F(ExportTest, SvgTextIsFoundByChromium) {
  const std::string smd = slurp(bin_file("BEISPIEL.SMD"));
  put("UPRIGHT.SMD", smd);
  put("TURNED.SMD", std::regex_replace(smd, std::regex("((PROGRAM|PROCEDURE|FUNCTION)[^\\r\\n]*\\r\\nATTRIBUTE\\r\\n)"),
                                       "$1ROTATE_ROOT\r\n"));
  const CliRun dump = run("dump UPRIGHT.SMD");
  ASSERT_EQ(dump.status, 0);
  nlohmann::json program = nlohmann::json::parse(dump.out);
  program["structograms"] = nlohmann::json::array({program["structograms"][0]});
  std::vector<std::string> wanted = drawn_lines(program);
  wanted.push_back("nicht im Bild");
  ASSERT_GT(wanted.size(), 10u);
  std::string flags = "--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking "
                      "--disable-component-update --disable-sync --user-data-dir=" + (dir_ / "chromium").string();
  if (::geteuid() == 0) flags += " --no-sandbox";
  for (const char* variant : {"UPRIGHT", "TURNED"}) {
    SCOPED_TRACE(variant);
    export_ok(std::string(variant) + ".SMD noten.svg --structogram Notenrechner");
    const std::string svg = get("noten.svg");
    EXPECT_EQ(svg.find("rotate(-90") != std::string::npos, std::string(variant) == "TURNED");
    put("find.html", "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + svg.substr(svg.find("<svg")) +
                         "<pre id=\"found\"></pre><script>const lines = " + nlohmann::json(wanted).dump() +
                         ";\ndocument.getElementById('found').textContent = 'FOUND ' + JSON.stringify(lines.map(t => {"
                         "getSelection().removeAllRanges(); return window.find(t, true) ? 1 : 0; }));</script></body></html>");
    const CliRun page = tool("chromium", flags + " --dump-dom file://" + (dir_ / "find.html").string());
    ASSERT_EQ(page.status, 0) << page.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(page.out, m, std::regex("FOUND \\[([01,]*)\\]"))) << page.out.substr(0, 2000);
    const std::string found = m[1];
    ASSERT_EQ(found.size(), 2 * wanted.size() - 1);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      EXPECT_EQ(found[2 * i], i + 1 < wanted.size() ? '1' : '0') << wanted[i];
    }
    // The text is transparent: librsvg's picture is the strokes' alone.
    std::string without = std::regex_replace(svg, std::regex("<text [^>]*>[^<]*</text>\n"), "");
    ASSERT_LT(without.size(), svg.size());
    put("without.svg", without);
    expect_clean(tool("rsvg-convert", "-b white noten.svg -o with.png"), "rsvg-convert");
    expect_clean(tool("rsvg-convert", "-b white without.svg -o without.png"), "rsvg-convert");
    EXPECT_EQ(tool("pngtopnm", "with.png").out, tool("pngtopnm", "without.png").out);
  }
}

TEST_F(ExportTest, MistakesAreRefused) {
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {example() + " out.eps", 2},
      {example() + " out.pdf --all --structogram Einlesen", 2},
      {example() + " out.pdf --structogram Nirgends", 2},
      {example() + " out.png --dpi 0", 2},
      {example() + " out.pdf --scale x", 2},
      // Past the printer dialog's 99.99, which the job would refuse.
      {example() + " out.pdf --scale 100", 2},
      {example() + " out.pdf --line-width", 2},
      {example() + " out.pdf --colour", 2},
      {example(), 2},
      {"MISSING.SMD out.pdf", 1},
      {example() + " no/such/dir/out.pdf", 1},
  };
  for (const Case& c : cases) {
    const CliRun r = run("export " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    EXPECT_NE(r.err, "") << c.args;
    EXPECT_FALSE(exists("out.pdf") || exists("out.png")) << c.args;
  }
}

}  // namespace
}  // namespace tavo::cli_test
