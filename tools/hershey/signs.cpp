#include "signs.h"

#include <algorithm>

namespace hershey {

namespace {

// Where the letters of the set stand (y downwards).
struct Lettering {
  int cap_top;     // top of the capitals
  int x_top;       // top of the small letters
  int digit_width; // advance of the digits
};

Lettering lettering_of(const std::vector<Glyph>& latin) {
  const Glyph& zero = ascii(latin, '0');
  return Lettering{bounds(ascii(latin, 'H')).min_y, bounds(ascii(latin, 'x')).min_y, zero.right - zero.left};
}

Glyph with_advance(Glyph g, int left, int right) {
  g.present = true;
  g.left = left;
  g.right = right;
  return g;
}

// A sign of the math set in the font's weight, with its own advance.
Glyph math_sign(const FontSource& src, char key) {
  const Glyph& m = ascii(src.math, key);
  return with_advance(weighted(m.strokes, src.weight), m.left, m.right);
}

// `g` moved so that its box starts at x and its top is at y.
Glyph placed(const Glyph& g, int x, int y) {
  const Box b = bounds(g);
  return translated(g, x - b.min_x, y - b.min_y);
}

// A smaller glyph raised to the top of the capitals, as wide as its box
// and a little room.
Glyph superscript(const Glyph& g, const Lettering& l) {
  const Glyph small = placed(scaled(g, 3, 5), 1, l.cap_top);
  const Box b = bounds(small);
  return with_advance(small, 0, b.max_x + 2);
}

// ª and º: the small letter underlined.
Glyph ordinal(const Glyph& letter, const Lettering& l) {
  Glyph g = superscript(letter, l);
  const Box b = bounds(g);
  g.strokes.push_back({{b.min_x, b.max_y + 2}, {b.max_x, b.max_y + 2}});
  return g;
}

// A fraction: the numerator up left, the denominator down right, half size,
// and the stroke between them rising to the right.
Glyph fraction(const std::vector<Glyph>& latin, char numerator, char denominator, const Lettering& l) {
  const int half = l.digit_width / 2;
  Glyph g;
  const Glyph top = scaled(ascii(latin, numerator), 1, 2);
  const Glyph bottom = scaled(ascii(latin, denominator), 1, 2);
  add_strokes(g, placed(top, 2 + (half - (bounds(top).max_x - bounds(top).min_x)) / 2, l.cap_top));
  const Box bb = bounds(bottom);
  add_strokes(g, translated(bottom, half + 2 + (half - (bb.max_x - bb.min_x)) / 2 - bb.min_x, kBaseline - bb.max_y));
  g.strokes.push_back({{2, kBaseline}, {2 * half + 2, l.cap_top}});
  return with_advance(g, 0, 2 * half + 4);
}

// Two glyphs side by side, the second moved in by `overlap` units.
Glyph side_by_side(const Glyph& a, const Glyph& b, int overlap) {
  Glyph g = a;
  const int dx = a.right - b.left - overlap;
  add_strokes(g, translated(b, dx, 0));
  g.right = b.right + dx;
  return g;
}

// Æ: the left half of the A, its apex on the stem of the E.
Glyph a_e_capital(const std::vector<Glyph>& latin) {
  const Glyph& a = ascii(latin, 'A');
  const Glyph& e = ascii(latin, 'E');
  const Box ab = bounds(a);
  const int apex = (ab.min_x + ab.max_x) / 2;
  Glyph g = a;
  g.strokes = cut_lines(a.strokes, Axis::x, apex);
  const Box eb = bounds(e);
  const int dx = apex - eb.min_x - 1;
  add_strokes(g, translated(e, dx, 0));
  g.right = e.right + dx;
  return g;
}

// ≈: the tilde twice, one above the other.
Glyph double_tilde(const FontSource& src) {
  const Glyph tilde = math_sign(src, '\x7f');  // the wave; '~' holds the therefore sign
  const Box b = bounds(tilde);
  const int gap = (b.max_y - b.min_y) / 2 + 2;
  Glyph g = translated(tilde, 0, -gap);
  add_strokes(g, translated(tilde, 0, gap));
  return g;
}

// A line across the cell at the height of the minus sign with a short end
// bent down on the right (¬) or on the left (⌐).
Glyph not_sign(const FontSource& src, bool reversed) {
  const Glyph& minus = ascii(src.math, '-');
  const Box b = bounds(minus);
  const int end = reversed ? b.min_x : b.max_x;
  const std::vector<Polyline> shape = {{{reversed ? b.max_x : b.min_x, b.min_y}, {end, b.min_y}, {end, b.min_y + 5}}};
  return with_advance(weighted(shape, src.weight), minus.left, minus.right);
}

Glyph drawn(const std::vector<Polyline>& shape, int weight, int left, int right) {
  return with_advance(weighted(shape, weight), left, right);
}

}  // namespace

void add_signs(std::array<Glyph, 256>& out, const FontSource& src) {
  const Lettering l = lettering_of(src.latin);
  const int w = src.weight;
  const auto at = [&out](int code) -> Glyph& { return out[static_cast<std::size_t>(code)]; };

  if (src.math.size() >= 96) {
    const std::pair<int, char> kMath[] = {{236, '_'}, {239, 'g'}, {240, '@'}, {241, '!'}, {242, '\''},
                                          {243, '&'}, {246, 'x'}, {249, '$'}, {251, 'b'}};
    for (const auto& [code, key] : kMath) at(code) = math_sign(src, key);
    at(247) = double_tilde(src);
    if (!at(248).present && src.math.size() > 95) at(248) = math_sign(src, '`');
    at(169) = not_sign(src, true);
    at(170) = not_sign(src, false);
  }

  at(145) = side_by_side(ascii(src.latin, 'a'), ascii(src.latin, 'e'), 4);
  at(146) = a_e_capital(src.latin);
  {
    // ¢: the c struck through; ¥: the Y with two bars; ₧: P and t.
    Glyph cent = ascii(src.latin, 'c');
    const Box c = bounds(cent);
    const int cx = (c.min_x + c.max_x) / 2;
    add_strokes(cent, weighted({{{cx + 1, c.min_y - 3}, {cx - 1, c.max_y + 3}}}, w));
    at(155) = cent;

    Glyph yen = ascii(src.latin, 'Y');
    const Box y = bounds(yen);
    const int yx = (y.min_x + y.max_x) / 2;
    const int reach = (y.max_x - y.min_x) / 3;
    for (const int bar : {kBaseline - 8, kBaseline - 5}) yen.strokes.push_back({{yx - reach, bar}, {yx + reach, bar}});
    at(157) = yen;

    at(158) = side_by_side(ascii(src.latin, 'P'), ascii(src.latin, 't'), 2);
  }
  // £ and ƒ in the simplex design.
  at(156) = drawn({{{6, -9}, {5, -11}, {3, -12}, {0, -12}, {-2, -11}, {-3, -9}, {-3, 5}, {-4, 7}, {-7, 9}, {7, 9}},
                   {{-7, -2}, {3, -2}}},
                  w, -9, 9);
  at(159) = drawn({{{6, -11}, {5, -12}, {3, -12}, {1, -11}, {0, -8}, {-2, 8}, {-3, 11}, {-5, 12}, {-7, 11}},
                   {{-4, -5}, {4, -5}}},
                  w, -8, 8);
  // ⌂: a house standing on the baseline.
  at(127) = drawn({{{-6, kBaseline}, {-6, 0}, {0, l.x_top - 3}, {6, 0}, {6, kBaseline}, {-6, kBaseline}}}, w, -9, 9);

  at(166) = ordinal(ascii(src.latin, 'a'), l);
  at(167) = ordinal(ascii(src.latin, 'o'), l);
  at(252) = superscript(ascii(src.latin, 'n'), l);
  at(253) = superscript(ascii(src.latin, '2'), l);
  at(171) = fraction(src.latin, '1', '2', l);
  at(172) = fraction(src.latin, '1', '4', l);
  {
    // « and »: the angle brackets at half size, twice, on the middle of the small letters.
    const int middle = (l.x_top + kBaseline) / 2;
    for (const auto& [code, key] : {std::pair<int, char>{174, '<'}, std::pair<int, char>{175, '>'}}) {
      const Glyph small = scaled(ascii(src.latin, key), 1, 2);
      const Box b = bounds(small);
      const int width = b.max_x - b.min_x;
      const Glyph first = placed(small, 2, middle - (b.max_y - b.min_y) / 2);
      Glyph g = first;
      add_strokes(g, translated(first, width + 2, 0));
      at(code) = with_advance(g, 0, 2 * width + 6);
    }
  }
}

}  // namespace hershey
