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
  if (magic != "P4") token();  // maxval
  ++at;
  const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
  p.grey.resize(n);
  if (magic == "P5") {
    for (std::size_t i = 0; i < n; ++i) p.grey[i] = static_cast<std::uint8_t>(bytes[at + i]);
  } else if (magic == "P6") {
    for (std::size_t i = 0; i < n; ++i) {
      int sum = 0;
      for (int c = 0; c < 3; ++c) sum += static_cast<std::uint8_t>(bytes[at + 3 * i + c]);
      p.grey[i] = static_cast<std::uint8_t>(sum / 3);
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
