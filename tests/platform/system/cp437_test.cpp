/*
 * Checks the conversion between UTF-8 and code page 437 in both directions, for literals converted
 * by the compiler and for strings at run time, including input that has no counterpart.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo {
namespace {

using namespace literals;

TEST(Cp437, LiteralBecomesCodePageBytesAtCompileTime) {
  // The split keeps the b, a hex digit, out of the \x9A escape.
  static_assert(std::string_view("Übung"_cp437) == "\x9A" "bung");
  EXPECT_EQ(std::string("Größe änderbar"_cp437), "Gr\x94\xE1" "e \x84nderbar");
  EXPECT_EQ(std::string("ÄÖÜäöüß"_cp437), "\x8E\x99\x9A\x84\x94\x81\xE1");
  EXPECT_EQ(std::string("┌─┐│└┘═║"_cp437), "\xDA\xC4\xBF\xB3\xC0\xD9\xCD\xBA");
  EXPECT_EQ(std::string(""_cp437), "");
}

TEST(Cp437, EveryCodeRoundTripsThroughUtf8) {
  std::string all;
  // Appending byte by byte brings code 0 in as well, where a C string would end.
  for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
  const std::string utf8 = cp437_to_utf8(all);
  EXPECT_EQ(utf8_to_cp437(utf8), all);
}

TEST(Cp437, TableHasNoDuplicateGlyphs) {
  // Two codes with one glyph could not be told apart on the way back. Code 0 is left out.
  for (int a = 1; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      EXPECT_NE(kCp437Glyphs[a], kCp437Glyphs[b]) << a << " " << b;
    }
  }
}

TEST(Cp437, ControlCodesStayControlCodesInText) {
  EXPECT_EQ(cp437_to_utf8("a\tb\r\n"), "a\tb\r\n");
  // The PC's symbols for the control codes are read back as those codes.
  EXPECT_EQ(utf8_to_cp437("\u263A\u2302"), "\x01\x7F");
}

TEST(Cp437, MissingCharactersAndBrokenSequencesAreReplaced) {
  // A broken sequence gives one replacement per byte, a well-formed character without a
  // counterpart just one.
  EXPECT_EQ(utf8_to_cp437("a\u20ACb"), "a?b");         // euro sign
  EXPECT_EQ(utf8_to_cp437("x\xC3"), "x?");              // cut sequence
  EXPECT_EQ(utf8_to_cp437("\xC0\xAF"), "??");           // overlong slash
  EXPECT_EQ(utf8_to_cp437("\xED\xA0\x80", '_'), "___"); // surrogate
  EXPECT_EQ(utf8_to_cp437("\xF0\x9F\x98\x80"), "?");    // outside the BMP
}

}  // namespace
}  // namespace tavo
