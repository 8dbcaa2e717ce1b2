/*
 * Converts texts between CP437 and the forms they take in XML attributes. Lists of lines become
 * quoted items separated by commas, and split_text_list undoes join_text_list. Characters go to
 * UTF-8 in one of two ways: to_xml_text replaces what XML cannot hold and reports it, while
 * to_tavo_text escapes it so that from_tavo_text can restore the exact bytes. The functions share
 * no state, and malformed input is taken as far as it goes instead of being refused.
 */
#include "files/nsd/nsd_text.h"

#include <charconv>
#include <cmath>

#include "platform/cp437.h"

namespace tavo::nsd {

namespace {

// Control characters XML 1.0 has no place for (tab, LF and CR it holds).
bool xml_cannot_hold(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::vector<std::string> split_text_list(std::string_view value) {
  std::vector<std::string> items;
  if (value.empty()) return items;
  // A value that does not begin with a quote is a single item, commas included: a,b stays one
  // line.
  if (value.front() != '"') {
    items.emplace_back(value);
    return items;
  }
  std::size_t pos = 0;
  while (pos < value.size()) {
    // Blanks between the items are allowed.
    while (pos < value.size() && value[pos] == ' ') ++pos;
    if (pos >= value.size()) break;
    std::string item;
    if (value[pos] == '"') {
      ++pos;
      for (; pos < value.size(); ++pos) {
        if (value[pos] != '"') {
          item += value[pos];
        } else if (pos + 1 < value.size() && value[pos + 1] == '"') {
          // A doubled quote inside an item stands for one quote, so "say ""hi""" gives say "hi".
          item += '"';
          ++pos;
        } else {
          ++pos;
          break;
        }
      }
      // Anything up to the next comma after the closing quote is kept too.
      while (pos < value.size() && value[pos] != ',') item += value[pos++];
    } else {
      while (pos < value.size() && value[pos] != ',') item += value[pos++];
    }
    // Runs for empty items too, so "a",,"b" gives three. Each pass consumes a comma or reaches the
    // end, which is what ends the loop.
    items.push_back(std::move(item));
    if (pos < value.size() && value[pos] == ',') {
      ++pos;
      // A comma at the very end stands for one more, empty item; the loop would stop before adding
      // it.
      if (pos == value.size()) items.emplace_back();
    }
  }
  return items;
}

std::string join_text_list(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    // Every item is quoted, even an empty one: a list with one empty line becomes "" and stays
    // distinct from the empty list, which gives an empty value.
    out += '"';
    for (char c : items[i]) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::string to_xml_text(std::string_view cp437, bool& exact) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto code = static_cast<unsigned char>(c);
    if (xml_cannot_hold(code)) {
      // The flag is only ever cleared, so a caller sets it to true first and can pass it through
      // several calls.
      exact = false;
      append_utf8(out, kCp437Glyphs[code] == 0 ? U'?' : kCp437Glyphs[code]);
    } else {
      append_utf8(out, cp437_to_unicode(code));
    }
  }
  return out;
}

std::string to_tavo_text(std::string_view cp437) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto code = static_cast<unsigned char>(c);
    // The backslash is escaped as well, since a plain one before two hex digits would be read as
    // an escape: a\b becomes a\5Cb.
    if (code == '\\' || xml_cannot_hold(code)) {
      out += '\\';
      out += kHex[code >> 4];
      out += kHex[code & 15];
    } else {
      append_utf8(out, cp437_to_unicode(code));
    }
  }
  return out;
}

std::string from_tavo_text(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  std::size_t plain = 0;  // start of the stretch of plain UTF-8 not yet taken
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash without two hex digits after it is no escape and stays in the plain stretch.
    if (value[i] != '\\' || i + 2 >= value.size()) continue;
    const int high = hex_digit(value[i + 1]);
    const int low = hex_digit(value[i + 2]);
    if (high < 0 || low < 0) continue;
    // The stretch is converted as a whole because a UTF-8 character can span several bytes. The
    // escaped byte is CP437 already and must bypass the conversion: \5C gives 5 * 16 + 12 = 92.
    out += utf8_to_cp437(value.substr(plain, i - plain));
    out += static_cast<char>(high * 16 + low);
    i += 2;
    plain = i + 1;
  }
  out += utf8_to_cp437(value.substr(plain));
  return out;
}

std::string real_text(double value) {
  // to_chars would write infinity and NaN as words, not as a number.
  if (!std::isfinite(value)) value = 0.0;
  char buffer[32];
  // Gives the shortest digits that read back as the same double, with a point in every locale.
  // That takes at most 24 characters, so the buffer suffices; no terminator is written, hence the
  // end pointer below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace tavo::nsd
