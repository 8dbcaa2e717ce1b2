#pragma once
// Small decoders of the printer languages the shipped definitions speak,
// written from the languages (PCL raster graphics, ESC/P bit images), not
// from the program: they rebuild each page as a set of black dots.
#include <cstdint>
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

}  // namespace tavo::testing
