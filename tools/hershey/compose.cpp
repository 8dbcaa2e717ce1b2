#include "compose.h"

#include <algorithm>
#include <cmath>

#include "box_drawing.h"
#include "signs.h"

namespace hershey {

namespace {

enum class Accent { acute, grave, circumflex, dieresis, ring, tilde, cedilla };

struct Composed {
  int code;
  char base;
  Accent accent;
};

// The accented letters of code page 437.
constexpr Composed kComposed[] = {
    {128, 'C', Accent::cedilla},    {129, 'u', Accent::dieresis},   {130, 'e', Accent::acute},
    {131, 'a', Accent::circumflex}, {132, 'a', Accent::dieresis},   {133, 'a', Accent::grave},
    {134, 'a', Accent::ring},       {135, 'c', Accent::cedilla},    {136, 'e', Accent::circumflex},
    {137, 'e', Accent::dieresis},   {138, 'e', Accent::grave},      {139, 'i', Accent::dieresis},
    {140, 'i', Accent::circumflex}, {141, 'i', Accent::grave},      {142, 'A', Accent::dieresis},
    {143, 'A', Accent::ring},       {144, 'E', Accent::acute},      {147, 'o', Accent::circumflex},
    {148, 'o', Accent::dieresis},   {149, 'o', Accent::grave},      {150, 'u', Accent::circumflex},
    {151, 'u', Accent::grave},      {152, 'y', Accent::dieresis},   {153, 'O', Accent::dieresis},
    {154, 'U', Accent::dieresis},   {160, 'a', Accent::acute},      {161, 'i', Accent::acute},
    {162, 'o', Accent::acute},      {163, 'u', Accent::acute},      {164, 'n', Accent::tilde},
    {165, 'N', Accent::tilde},
};

// Greek letters of code page 437 and the Latin key of the Greek set that
// holds them (the sets put the Greek alphabet in Latin order: C is gamma,
// H theta, R sigma, U phi, X omega).
constexpr std::pair<int, char> kGreek[] = {
    {224, 'a'}, {226, 'C'}, {227, 'p'}, {228, 'R'}, {229, 'r'}, {230, 'l'},
    {231, 's'}, {232, 'U'}, {233, 'H'}, {234, 'X'}, {235, 'd'}, {237, 'u'}, {238, 'e'},
};

// Accent strokes with their bottom at y = 0, centred on x = 0 (y downwards).
std::vector<Polyline> accent_shape(Accent a) {
  switch (a) {
    case Accent::acute: return {{{-1, 0}, {2, -3}}};
    case Accent::grave: return {{{-2, -3}, {1, 0}}};
    case Accent::circumflex: return {{{-3, 0}, {0, -3}, {3, 0}}};
    case Accent::tilde: return {{{-4, 0}, {-3, -2}, {-1, -2}, {1, 0}, {3, 0}, {4, -2}}};
    case Accent::ring: return {{{-1, -4}, {1, -4}, {2, -3}, {2, -1}, {1, 0}, {-1, 0}, {-2, -1}, {-2, -3}, {-1, -4}}};
    case Accent::cedilla: return {{{0, 0}, {0, 2}, {1, 2}, {2, 3}, {2, 4}, {1, 5}, {-2, 5}}};
    case Accent::dieresis: break;
  }
  return {};
}

// Horizontal centre of the glyph's upper part, where an accent sits (slanted
// letters lean right at the top).
int upper_centre(const Glyph& g) {
  const Box b = bounds(g);
  const int limit = b.min_y + std::max(2, (b.max_y - b.min_y) / 3);
  int lo = b.max_x, hi = b.min_x;
  for (const Polyline& line : g.strokes) {
    for (const Point& p : line) {
      if (p.y > limit) continue;
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
  }
  return lo <= hi ? (lo + hi) / 2 : (b.min_x + b.max_x) / 2;
}

// i and j lose their dot (the strokes wholly above the x-height) before they
// take an accent.
Glyph dotless(const Glyph& g, int x_height_top) {
  Glyph out = g;
  out.strokes.clear();
  for (const Polyline& line : g.strokes) {
    const bool above_stem = std::all_of(line.begin(), line.end(), [&](const Point& p) { return p.y < x_height_top; });
    if (!above_stem) out.strokes.push_back(line);
  }
  return out;
}

Glyph compose(const FontSource& src, char base_char, Accent accent) {
  Glyph base = ascii(src.latin, base_char);
  if (base_char == 'i' || base_char == 'j') base = dotless(base, bounds(ascii(src.latin, 'x')).min_y);
  const Box b = bounds(base);
  const int cx = upper_centre(base);
  constexpr int kGap = 2;
  Glyph out = base;
  if (accent == Accent::cedilla) {
    add_strokes(out, translated(weighted(accent_shape(accent), src.weight), (b.min_x + b.max_x) / 2, kBaseline));
    return out;
  }
  if (accent == Accent::dieresis) {
    const Glyph& dot = ascii(src.latin, '.');
    const Box d = bounds(dot);
    const int spread = (b.max_x - b.min_x + 2) / 4;
    const int dot_cx = (d.min_x + d.max_x) / 2;
    const int dy = b.min_y - kGap - d.max_y;
    add_strokes(out, translated(dot, cx - spread - dot_cx, dy));
    add_strokes(out, translated(dot, cx + spread - dot_cx, dy));
    return out;
  }
  add_strokes(out, translated(weighted(accent_shape(accent), src.weight), cx, b.min_y - kGap));
  return out;
}

// An upright sharp s in the simplex design: stem, upper bowl, lower bowl.
Glyph drawn_sharp_s(int weight) {
  const std::vector<Polyline> shape = {
      {{-6, 9}, {-6, -5}, {-5, -9}, {-4, -11}, {-2, -12}, {1, -12}, {3, -11}, {4, -10}, {5, -8},
       {5, -6}, {4, -4}, {2, -3}, {0, -3}},
      {{2, -3}, {5, -2}, {6, -1}, {7, 1}, {7, 4}, {6, 7}, {4, 9}, {1, 9}, {-1, 8}},
  };
  Glyph g = weighted(shape, weight);
  g.present = true;
  g.left = -10;
  g.right = 10;
  return g;
}

// Slanted sets (script) lean their l.
bool slanted(const std::vector<Glyph>& latin) {
  const Glyph& l = ascii(latin, 'l');
  Point top{0, 99}, bottom{0, -99};
  for (const Polyline& line : l.strokes) {
    for (const Point& p : line) {
      if (p.y < top.y) top = p;
      if (p.y > bottom.y) bottom = p;
    }
  }
  return top.x - bottom.x > 2;
}

// Turned by half a circle about the middle of its box.
Glyph upside_down(const Glyph& g) {
  const Box b = bounds(g);
  Glyph out = g;
  for (Polyline& line : out.strokes) {
    for (Point& p : line) {
      p.x = b.min_x + b.max_x - p.x;
      p.y = b.min_y + b.max_y - p.y;
    }
  }
  return out;
}

}  // namespace

std::array<Glyph, 256> compose_cp437(const FontSource& src) {
  std::array<Glyph, 256> out;
  for (int c = 32; c <= 126; ++c) out[static_cast<std::size_t>(c)] = src.latin[static_cast<std::size_t>(c - 32)];
  for (const Composed& k : kComposed) out[static_cast<std::size_t>(k.code)] = compose(src, k.base, k.accent);

  const bool has_greek = src.greek.size() >= 95;
  if (has_greek) {
    // Slanted sets take the Greek beta cut at the baseline, which leans like
    // them; upright sets get a drawn sharp s of their weight.
    if (slanted(src.latin)) {
      Glyph sharp_s = ascii(src.greek, 'b');
      sharp_s.strokes = cut_lines(sharp_s.strokes, Axis::y, kBaseline);
      out[225] = sharp_s;
    } else {
      out[225] = drawn_sharp_s(src.weight);
    }
    for (const auto& [code, key] : kGreek) out[static_cast<std::size_t>(code)] = ascii(src.greek, key);
  }
  out[168] = upside_down(ascii(src.latin, '?'));
  out[173] = upside_down(ascii(src.latin, '!'));
  // The 96th glyph of most sets is the degree sign; 12345 is the sets' filler.
  if (src.latin.size() > 95 && src.latin[95].number != 12345) out[248] = src.latin[95];
  {
    Glyph middle_dot = ascii(src.latin, '.');
    const Box d = bounds(middle_dot);
    const Box x = bounds(ascii(src.latin, 'x'));
    middle_dot = translated(middle_dot, 0, (x.min_y + x.max_y) / 2 - (d.min_y + d.max_y) / 2);
    out[250] = middle_dot;
  }

  // The cell of the letters, taken before the signs and the box drawing
  // characters are added, which stay inside it so that the font's height does
  // not change.
  Cell cell;
  cell.width = ascii(src.latin, '0').right - ascii(src.latin, '0').left;
  cell.weight = src.weight;
  for (const Glyph& g : out) {
    const Box b = bounds(g);
    if (b.empty) continue;
    cell.top = std::min(cell.top, b.min_y);
    cell.bottom = std::max(cell.bottom, b.max_y);
  }
  add_signs(out, src);
  add_box_drawing(out, cell);

  const Glyph& space = ascii(src.latin, ' ');
  for (int c = 32; c < 256; ++c) {
    Glyph& g = out[static_cast<std::size_t>(c)];
    if (!g.present) {
      g = space;
      g.strokes.clear();
    }
    // A few glyphs of the sets have no advance (the triplex J): they get
    // their box with a little room on either side.
    const Box b = bounds(g);
    if (g.right <= g.left && !b.empty) {
      g.left = b.min_x - 3;
      g.right = b.max_x + 3;
    }
  }
  return out;
}

}  // namespace hershey
