#pragma once
// Small decoders of the printer languages the shipped definitions speak,
// written from the languages (PCL raster graphics, ESC/P bit images), not
// from the program: they rebuild each page as a set of black dots. Beside
// them the comparisons of such dot sets (moved, turned, near each other) and
// a reader of the PBM files that netpbm, Ghostscript and hp2xx write.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavo::testing {

using Dot = std::pair<int, int>;  // x, y in device dots
struct Page {
  std::set<Dot> dots;
};
struct Decoded {
  std::vector<Page> pages;  // every page ended by a form feed, then the open one
  int form_feeds = 0;
  bool valid = true;
  std::string fault;
};

// PCL: ESC E, ESC & l ... , ESC * p # X / Y (cursor in 1/300 inch), ESC * t # R,
// ESC * r # A (start raster at the cursor; 1 keeps its x, 0 starts at the left
// edge), ESC * b # W with # bytes of one row, ESC * r B; FF ejects the page.
inline Decoded decode_pcl(std::string_view s) {
  Decoded out;
  out.pages.emplace_back();
  int cursor_x = 0;
  int cursor_y = 0;
  bool raster = false;
  int raster_x = 0;
  int raster_y = 0;
  std::size_t i = 0;
  const auto fail = [&out](const std::string& why) {
    out.valid = false;
    out.fault = why;
    return out;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\f') {
      ++out.form_feeds;
      out.pages.emplace_back();
      raster = false;
      cursor_x = cursor_y = 0;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\x1B' || i + 1 >= s.size()) return fail("stray byte at " + std::to_string(i));
    if (s[i + 1] == 'E') {
      i += 2;
      cursor_x = cursor_y = 0;
      raster = false;
      continue;
    }
    if (i + 2 >= s.size()) return fail("short escape");
    const char group_char = s[i + 1];
    const char group = s[i + 2];
    i += 3;
    for (;;) {
      const std::size_t start = i;
      bool negative = false;
      if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
      long value = 0;
      const std::size_t digits = start + (negative ? 1 : 0);
      if (i > digits) value = std::stol(std::string(s.substr(digits, i - digits)));
      if (negative) value = -value;
      if (i >= s.size()) return fail("unterminated escape");
      const char p = s[i++];
      const char upper = static_cast<char>(p & ~0x20);
      if (group_char == '*' && group == 'p' && upper == 'X') cursor_x = static_cast<int>(value);
      if (group_char == '*' && group == 'p' && upper == 'Y') cursor_y = static_cast<int>(value);
      if (group_char == '*' && group == 'r' && upper == 'A' && !raster) {
        raster = true;
        raster_x = value == 1 ? cursor_x : 0;
        raster_y = cursor_y;
      }
      if (group_char == '*' && group == 'r' && upper == 'B') {
        raster = false;
        cursor_y = raster_y;
      }
      if (group_char == '*' && group == 'b' && upper == 'W') {
        if (i + static_cast<std::size_t>(value) > s.size()) return fail("short row");
        if (!raster) return fail("row outside raster graphics");
        for (long b = 0; b < value; ++b) {
          const auto byte = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(b)]);
          for (int bit = 0; bit < 8; ++bit) {
            if (byte & (0x80 >> bit)) out.pages.back().dots.insert({raster_x + static_cast<int>(b) * 8 + bit, raster_y});
          }
        }
        i += static_cast<std::size_t>(value);
        ++raster_y;
      }
      if (p >= 'A' && p <= 'Z') break;  // the last parameter of the group
    }
  }
  return out;
}

// ESC/P: ESC @, ESC + n (line spacing n/360), ESC 3 n (n/180 on the 24-pin,
// n/216 on the 9-pin), ESC A n (n/72 on the 9-pin), ESC * m nL nH with n
// columns of bit image (m 40 and 39: 24 pins, 3 bytes, 360 or 180 dpi; m 3
// and 1: 8 pins, 240 or 120 dpi), CR, LF, FF; NUL is ignored. Dots are in
// the finest units: 1/360 inch on the 24-pin printer (x and y), 1/240 x
// 1/216 inch on the 9-pin printer.
inline Decoded decode_escp(std::string_view s, bool nine_pin) {
  Decoded out;
  out.pages.emplace_back();
  int x = 0;
  int y = 0;
  int spacing = nine_pin ? 36 : 60;  // 1/6 inch
  std::size_t i = 0;
  const auto fail = [&out](const std::string& why) {
    out.valid = false;
    out.fault = why;
    return out;
  };
  while (i < s.size()) {
    const auto c = static_cast<std::uint8_t>(s[i]);
    if (c == 0) {
      ++i;
      continue;
    }
    if (c == '\r') {
      x = 0;
      ++i;
      continue;
    }
    if (c == '\n') {
      y += spacing;
      ++i;
      continue;
    }
    if (c == '\f') {
      ++out.form_feeds;
      out.pages.emplace_back();
      x = y = 0;
      ++i;
      continue;
    }
    if (c != 0x1B || i + 1 >= s.size()) return fail("stray byte at " + std::to_string(i));
    const char command = s[i + 1];
    if (command == '@') {
      i += 2;
      continue;
    }
    if (i + 2 >= s.size()) return fail("short command");
    const auto n = static_cast<std::uint8_t>(s[i + 2]);
    if (command == '+' && !nine_pin) {
      spacing = n;
      i += 3;
    } else if (command == '3') {
      spacing = nine_pin ? n : 2 * n;
      i += 3;
    } else if (command == 'A' && nine_pin) {
      spacing = 3 * n;
      i += 3;
    } else if (command == '*') {
      if (i + 4 >= s.size()) return fail("short bit image");
      const int m = n;
      const int columns = static_cast<std::uint8_t>(s[i + 3]) | static_cast<std::uint8_t>(s[i + 4]) << 8;
      int bytes = 0;
      int step = 0;
      if (!nine_pin && (m == 40 || m == 39)) {
        bytes = 3;
        step = m == 40 ? 1 : 2;
      } else if (nine_pin && (m == 3 || m == 1)) {
        bytes = 1;
        step = m == 3 ? 1 : 2;
      } else {
        return fail("unknown bit image mode " + std::to_string(m));
      }
      i += 5;
      if (i + static_cast<std::size_t>(columns * bytes) > s.size()) return fail("short bit image data");
      for (int col = 0; col < columns; ++col) {
        for (int b = 0; b < bytes; ++b) {
          const auto byte = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(col * bytes + b)]);
          for (int bit = 0; bit < 8; ++bit) {
            if (!(byte & (0x80 >> bit))) continue;
            const int pin = b * 8 + bit;
            // 24 pins 1/180 inch apart; 9-pin needles 1/72 inch (3/216) apart.
            const int pin_y = nine_pin ? y + 3 * pin : y + 2 * pin;
            for (int k = 0; k < step; ++k) out.pages.back().dots.insert({x + col * step + k, pin_y});
          }
        }
      }
      x += columns * step;
      i += static_cast<std::size_t>(columns * bytes);
    } else {
      return fail(std::string("unknown command ") + command);
    }
  }
  return out;
}

// The dots of a page moved so that the top-left black dot's row and column
// are 0.
inline std::set<Dot> normalised(const std::set<Dot>& dots) {
  int min_x = 1 << 30;
  int min_y = 1 << 30;
  for (const auto& [x, y] : dots) {
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
  }
  std::set<Dot> out;
  for (const auto& [x, y] : dots) out.insert({x - min_x, y - min_y});
  return out;
}

// The same dots turned by 90 degrees the way a turned structogram is
// printed (the upright top edge becomes the left edge), moved to 0, 0.
inline std::set<Dot> turned(const std::set<Dot>& dots) {
  std::set<Dot> out;
  for (const auto& [x, y] : dots) out.insert({y, -x});
  return normalised(out);
}

// What tells two dot sets apart: how many of each are missing in the other,
// with the first few of them.
inline std::string difference(const std::set<Dot>& actual, const std::set<Dot>& expected) {
  std::string text;
  const auto missing = [&text](const std::set<Dot>& a, const std::set<Dot>& b, const char* what) {
    std::size_t n = 0;
    std::string first;
    for (const Dot& d : a) {
      if (b.count(d) > 0) continue;
      if (++n <= 8) first += " (" + std::to_string(d.first) + "," + std::to_string(d.second) + ")";
    }
    text += std::to_string(n) + " dots " + what + first + "\n";
  };
  missing(actual, expected, "too many:");
  missing(expected, actual, "missing:");
  return text;
}

// The share of the dots of `a` that have a dot of `b` at most one dot away
// in each direction (1.0 for an empty `a`).
inline double near_share(const std::set<Dot>& a, const std::set<Dot>& b) {
  if (a.empty()) return 1.0;
  std::size_t near = 0;
  for (const auto& [x, y] : a) {
    bool found = false;
    for (int dx = -1; dx <= 1 && !found; ++dx) {
      for (int dy = -1; dy <= 1 && !found; ++dy) found = b.count({x + dx, y + dy}) > 0;
    }
    if (found) ++near;
  }
  return static_cast<double>(near) / static_cast<double>(a.size());
}

// The black dots of a binary PBM (P4), header comments allowed.
inline bool read_pbm_dots(const std::filesystem::path& path, std::set<Dot>& dots, int& width, int& height) {
  std::ifstream file(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  const auto skip_blanks = [&] {
    for (;;) {
      while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
      if (at >= data.size() || data[at] != '#') return;
      while (at < data.size() && data[at] != '\n') ++at;
    }
  };
  const auto number = [&] {
    skip_blanks();
    int value = 0;
    while (at < data.size() && data[at] >= '0' && data[at] <= '9') value = value * 10 + (data[at++] - '0');
    return value;
  };
  if (data.compare(0, 2, "P4") != 0) return false;
  at = 2;
  width = number();
  height = number();
  ++at;  // the single blank before the raster
  const int row_bytes = (width + 7) / 8;
  if (width <= 0 || height <= 0 || data.size() < at + static_cast<std::size_t>(row_bytes) * height) return false;
  for (int y = 0; y < height; ++y) {
    for (int b = 0; b < row_bytes; ++b) {
      const auto c = static_cast<unsigned char>(data[at++]);
      if (c == 0) continue;
      for (int bit = 0; bit < 8 && b * 8 + bit < width; ++bit) {
        if (c & (0x80 >> bit)) dots.insert({b * 8 + bit, y});
      }
    }
  }
  return true;
}

}  // namespace tavo::testing
