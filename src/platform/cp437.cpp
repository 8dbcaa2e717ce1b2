/*
 * Converts whole strings between UTF-8 and code page 437, using the tables and the decoder of the
 * header, one character at a time.
 */
#include "platform/cp437.h"

namespace tavo {

void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    // ü (U+00FC) becomes C3 BC: the top bits give 3, the low six 3C.
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string utf8_to_cp437(std::string_view utf8, char replacement, std::size_t* replaced) {
  std::string out;
  // Enough, as each character gives one byte and takes at least one.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const cp437_detail::Utf8Step step = cp437_detail::decode_utf8(utf8.data(), utf8.size(), pos);
    if (step.length == 0) {
      if (replaced != nullptr) ++*replaced;
      out.push_back(replacement);
      // Going on by a single byte lets the next valid character be found again after a broken
      // sequence.
      ++pos;
      continue;
    }
    const int code = unicode_to_cp437(step.ch);
    if (code < 0 && replaced != nullptr) ++*replaced;
    out.push_back(code < 0 ? replacement : static_cast<char>(code));
    pos += step.length;
  }
  return out;
}

std::string cp437_to_utf8(std::string_view cp437) {
  std::string out;
  // Umlauts need two bytes; box-drawing characters need three, for which the string grows.
  out.reserve(cp437.size() * 2);
  for (char c : cp437) append_utf8(out, cp437_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace tavo
