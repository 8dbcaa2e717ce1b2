// Builds the 8x8 code page 437 character set as a C++ source.
//
//   font8x8_gen FONT.psf.gz OUT.cpp
//
// Each code takes the glyph that the PSF1 console font's Unicode table gives
// for the code's Unicode character, unless the project draws it itself below:
// the console font lacks some characters, draws every double and mixed box
// line as a single one and has the wrong picture for most Greek letters, and
// gives the triangles the pictures of the arrows.
#include <zlib.h>

#include "platform/cp437.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The project's own glyphs, row by row from the top ('#' set). Box lines:
// single vertical in columns 3-4, double in 2-3 and 5-6; single horizontal in
// row 4, double in rows 2 and 4, as the console font draws its single lines.
struct OwnGlyph {
  int code;
  const char* rows[8];
};

constexpr OwnGlyph kOwnGlyphs[] = {
    {0x10, {"#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......", "........"}},  // ►
    {0x11, {"......#.", "....###.", "..#####.", "#######.", "..#####.", "....###.", "......#.", "........"}},  // ◄
    {0x1E, {"........", "...##...", "...##...", "..####..", ".######.", "########", "........", "........"}},  // ▲
    {0x1F, {"........", "........", "########", ".######.", "..####..", "...##...", "...##...", "........"}},  // ▼
    {0x9E, {"####....", "##.##...", "##.##.#.", "####.###", "##....#.", "##....#.", "##.....#", "........"}},  // ₧
    {0xA9, {"........", "........", "........", ".######.", ".##.....", ".##.....", "........", "........"}},  // ⌐
    {0xB5, {"...##...", "...##...", "#####...", "...##...", "#####...", "...##...", "...##...", "...##..."}},  // ╡
    {0xB6, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "####.##.", "..##.##.", "..##.##.", "..##.##."}},  // ╢
    {0xB7, {"........", "........", "........", "........", "#######.", "..##.##.", "..##.##.", "..##.##."}},  // ╖
    {0xB8, {"........", "........", "#####...", "...##...", "#####...", "...##...", "...##...", "...##..."}},  // ╕
    {0xB9, {"..##.##.", "..##.##.", "####.##.", ".....##.", "####.##.", "..##.##.", "..##.##.", "..##.##."}},  // ╣
    {0xBA, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##."}},  // ║
    {0xBB, {"........", "........", "#######.", ".....##.", "####.##.", "..##.##.", "..##.##.", "..##.##."}},  // ╗
    {0xBC, {"..##.##.", "..##.##.", "####.##.", ".....##.", "#######.", "........", "........", "........"}},  // ╝
    {0xBD, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "#######.", "........", "........", "........"}},  // ╜
    {0xBE, {"...##...", "...##...", "#####...", "...##...", "#####...", "........", "........", "........"}},  // ╛
    {0xC6, {"...##...", "...##...", "...#####", "...##...", "...#####", "...##...", "...##...", "...##..."}},  // ╞
    {0xC7, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.###", "..##.##.", "..##.##.", "..##.##."}},  // ╟
    {0xC8, {"..##.##.", "..##.##.", "..##.###", "..##....", "..######", "........", "........", "........"}},  // ╚
    {0xC9, {"........", "........", "..######", "..##....", "..##.###", "..##.##.", "..##.##.", "..##.##."}},  // ╔
    {0xCA, {"..##.##.", "..##.##.", "####.###", "........", "########", "........", "........", "........"}},  // ╩
    {0xCB, {"........", "........", "########", "........", "####.###", "..##.##.", "..##.##.", "..##.##."}},  // ╦
    {0xCC, {"..##.##.", "..##.##.", "..##.###", "..##....", "..##.###", "..##.##.", "..##.##.", "..##.##."}},  // ╠
    {0xCD, {"........", "........", "########", "........", "########", "........", "........", "........"}},  // ═
    {0xCE, {"..##.##.", "..##.##.", "####.###", "........", "####.###", "..##.##.", "..##.##.", "..##.##."}},  // ╬
    {0xCF, {"...##...", "...##...", "########", "........", "########", "........", "........", "........"}},  // ╧
    {0xD0, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "########", "........", "........", "........"}},  // ╨
    {0xD1, {"........", "........", "########", "........", "########", "...##...", "...##...", "...##..."}},  // ╤
    {0xD2, {"........", "........", "........", "........", "########", "..##.##.", "..##.##.", "..##.##."}},  // ╥
    {0xD3, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "..######", "........", "........", "........"}},  // ╙
    {0xD4, {"...##...", "...##...", "...#####", "...##...", "...#####", "........", "........", "........"}},  // ╘
    {0xD5, {"........", "........", "...#####", "...##...", "...#####", "...##...", "...##...", "...##..."}},  // ╒
    {0xD6, {"........", "........", "........", "........", "..######", "..##.##.", "..##.##.", "..##.##."}},  // ╓
    {0xD7, {"..##.##.", "..##.##.", "..##.##.", "..##.##.", "########", "..##.##.", "..##.##.", "..##.##."}},  // ╫
    {0xD8, {"...##...", "...##...", "########", "...##...", "########", "...##...", "...##...", "...##..."}},  // ╪
    {0xE0, {"........", "........", ".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.", "........"}},  // α
    {0xE2, {"#######.", "##...##.", "##......", "##......", "##......", "##......", "##......", "........"}},  // Γ
    {0xE3, {"........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..", ".##.##..", "........"}},  // π
    {0xE4, {"#######.", "##...##.", ".##.....", "..##....", ".##.....", "##...##.", "#######.", "........"}},  // Σ
    {0xE5, {"........", "........", ".######.", "##.##...", "##.##...", "##.##...", ".###....", "........"}},  // σ
    {0xE7, {"........", ".######.", "##.##...", "...##...", "...##...", "...##...", "...##...", "........"}},  // τ
    {0xE8, {"######..", "..##....", ".######.", "##.##.##", "##.##.##", ".######.", "..##....", "######.."}},  // Φ
    {0xE9, {"..###...", ".##.##..", "##...##.", "#######.", "##...##.", ".##.##..", "..###...", "........"}},  // Θ
    {0xEA, {"..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..", "###.###.", "........"}},  // Ω
    {0xEB, {"..####..", ".##.....", "..##....", ".#####..", "##..##..", "##..##..", ".####...", "........"}},  // δ
    {0xEC, {"........", "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..", "........", "........"}},  // ∞
    {0xED, {"...##...", "...##...", ".######.", "##.##.##", "##.##.##", ".######.", "...##...", "...##..."}},  // φ
    {0xEE, {"..####..", ".##.....", "##......", "#####...", "##......", ".##.....", "..####..", "........"}},  // ε
    {0xEF, {"........", "..####..", ".##..##.", ".##..##.", ".##..##.", ".##..##.", ".##..##.", "........"}},  // ∩
    {0xF0, {"........", ".######.", "........", ".######.", "........", ".######.", "........", "........"}},  // ≡
};

bool read_gzip(const char* path, std::vector<std::uint8_t>& out) {
  gzFile f = gzopen(path, "rb");
  if (!f) return false;
  std::uint8_t buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return n == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: font8x8_gen FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  std::vector<std::uint8_t> psf;
  if (!read_gzip(argv[1], psf) || psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) {
    std::fprintf(stderr, "font8x8_gen: %s is no PSF1 font\n", argv[1]);
    return 1;
  }
  const int mode = psf[2];
  const int height = psf[3];
  const std::size_t glyph_count = (mode & 1) ? 512 : 256;
  const std::size_t table_start = 4 + glyph_count * static_cast<std::size_t>(height);
  if (height != 8 || !(mode & 2) || psf.size() < table_start) {
    std::fprintf(stderr, "font8x8_gen: %s is not an 8-line font with a Unicode table\n", argv[1]);
    return 1;
  }
  // The Unicode table: per glyph a list of 16-bit characters ended by 0xFFFF;
  // 0xFFFE starts sequences, which are of no use here.
  std::map<char16_t, std::size_t> glyph_of;
  std::size_t glyph = 0;
  bool in_sequence = false;
  for (std::size_t pos = table_start; pos + 1 < psf.size() && glyph < glyph_count; pos += 2) {
    const auto u = static_cast<char16_t>(psf[pos] | (psf[pos + 1] << 8));
    if (u == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (u == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      glyph_of.emplace(u, glyph);
    }
  }

  std::array<std::uint8_t, 256 * 8> font{};
  std::array<bool, 256> done{};
  for (const OwnGlyph& own : kOwnGlyphs) {
    for (int r = 0; r < 8; ++r) {
      if (std::string(own.rows[r]).size() != 8) {
        std::fprintf(stderr, "font8x8_gen: own glyph %d row %d is not 8 wide\n", own.code, r);
        return 1;
      }
      std::uint8_t bits = 0;
      for (int c = 0; c < 8; ++c)
        if (own.rows[r][c] == '#') bits = static_cast<std::uint8_t>(bits | (0x80 >> c));
      font[static_cast<std::size_t>(own.code * 8 + r)] = bits;
    }
    done[static_cast<std::size_t>(own.code)] = true;
  }
  int missing = 0;
  for (int code = 1; code < 256; ++code) {
    if (done[static_cast<std::size_t>(code)]) continue;
    auto it = glyph_of.find(tavo::kCp437Glyphs[static_cast<std::size_t>(code)]);
    if (it == glyph_of.end()) {
      std::fprintf(stderr, "font8x8_gen: no glyph for code %d (U+%04X)\n", code,
                   static_cast<unsigned>(tavo::kCp437Glyphs[static_cast<std::size_t>(code)]));
      ++missing;
      continue;
    }
    for (int r = 0; r < 8; ++r)
      font[static_cast<std::size_t>(code * 8 + r)] = psf[4 + it->second * 8 + static_cast<std::size_t>(r)];
  }
  if (missing) return 1;

  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "font8x8_gen: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out,
               "// Generated by tools/font8x8 from %s; do not edit.\n"
               "#include <array>\n#include <cstdint>\n\n"
               "namespace tavo {\n\n"
               "extern const std::array<std::uint8_t, 2048> kFont8x8Glyphs;\n"
               "const std::array<std::uint8_t, 2048> kFont8x8Glyphs = {\n",
               argv[1]);
  for (int code = 0; code < 256; ++code) {
    std::fprintf(out, "   ");
    for (int r = 0; r < 8; ++r) std::fprintf(out, " 0x%02X,", font[static_cast<std::size_t>(code * 8 + r)]);
    std::fprintf(out, "  // %d\n", code);
  }
  std::fprintf(out, "};\n\n}  // namespace tavo\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
