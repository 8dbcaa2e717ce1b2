/*
 * Turns a single byte into its Unicode code point under one of four encodings. Bytes below 0x80
 * are the same in all of them; only the upper half depends on the encoding.
 */
#include "files/byte_encodings.h"

#include <array>

#include "platform/cp437.h"

namespace tavo {

namespace {

// Windows-1252 from 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only these eight bytes differ from Latin-1, where the byte value is the code point.
char32_t latin9(unsigned char c) {
  switch (c) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return c;
  }
}

}  // namespace

char32_t code_point_of(unsigned char byte, ByteEncoding encoding) {
  if (byte < 0x80) return byte;
  switch (encoding) {
    case ByteEncoding::kLatin1: return byte;
    case ByteEncoding::kLatin9: return latin9(byte);
    // The table covers 32 bytes: 0x80 reads index 0 and 0x9F index 31; from 0xA0 on the encoding
    // equals Latin-1.
    case ByteEncoding::kWindows1252: return byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
    case ByteEncoding::kCp437: return cp437_to_unicode(byte);
  }
  return byte;
}

}  // namespace tavo
