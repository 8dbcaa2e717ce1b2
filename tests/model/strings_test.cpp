/*
 * Checks the text and number helpers against tables of literal results, with characters outside
 * ASCII written as single-byte escapes. Writing and reading of reals are tested separately and
 * then joined in a round trip. The tests share no state and can run in any order.
 */
#include "model/strings.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(Strings, UpperCaseMapsLettersAndTheThreeUmlauts) {
  // The byte 0x82 has no mapping and must pass unchanged. The "!" also ends its escape: a hex
  // digit standing there would be read as part of the number.
  const std::string text = std::string("abz\x84\x94\x81\x82!") + "Z";
  EXPECT_EQ(upper_case(text), std::string("ABZ\x8E\x99\x9A\x82!Z"));
}

TEST(Strings, TrimAndSplitKeepEmptyParts) {
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trim_left("\t x"), "\t x");  // only blanks are trimmed
  EXPECT_EQ(skip_control_prefix("\t\x01x\t"), "x\t");
  // Four separators make five parts: "", "a", "", "b", "". Empty text still gives one empty part.
  auto parts = split("|a||b|", "|");
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[1], "a");
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(split("", "|").size(), 1u);
}

// The width is sign 1, digit 1, point 1, decimals 14, E 1, exponent sign 1 and exponent digits 4,
// together 23. Positive numbers and both zeros have a blank as sign. The largest double would
// round up to 1.79769313486232E+0308, which is out of range, so the last digit stays at 1.
TEST(Strings, ScientificFieldOfTwentyThreeCharacters) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.5, " 1.50000000000000E+0000"},     {0.5, " 5.00000000000000E-0001"},
      {0.0, " 0.00000000000000E+0000"},     {-0.0, " 0.00000000000000E+0000"},
      {-2.25, "-2.25000000000000E+0000"},   {20.0, " 2.00000000000000E+0001"},
      {0.3, " 3.00000000000000E-0001"},     {1e-300, " 1.00000000000000E-0300"},
      {123456.789, " 1.23456789000000E+0005"}, {1.0 / 3.0, " 3.33333333333333E-0001"},
      // Rounded to fifteen digits the largest doubles would pass the range:
      // they are clamped to the largest form that reads back; their
      // neighbours below and the smallest subnormal are written as they are.
      {1.7976931348623157e308, " 1.79769313486231E+0308"},
      {-1.7976931348623157e308, "-1.79769313486231E+0308"},
      {1.797693134862315e308, " 1.79769313486231E+0308"},
      {1.79769313486231e308, " 1.79769313486231E+0308"},
      {1.7976931348623e308, " 1.79769313486230E+0308"},
      {4.9406564584124654e-324, " 4.94065645841247E-0324"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(real_to_scientific(c.value), c.text) << c.value;
    EXPECT_EQ(real_to_scientific(c.value).size(), 23u);
  }
}

TEST(Strings, ScientificTextReadsBackToTheSameValue) {
  for (double v : {0.3, 1.0 / 3.0, 2.0, 4.0, 1.25, 1e10, -7.75, 1.7976931348623157e308, -1.797693134862315e308,
                   4.9406564584124654e-324, 2.2250738585072014e-308}) {
    double back = 0;
    ASSERT_TRUE(text_to_real(real_to_scientific(v), back));
    // Fifteen digits cannot hold every double, so a relative error of 1e-14 is allowed, which also
    // covers the clamped largest values. For the smallest subnormal this product underflows to 0,
    // so that value must come back exactly.
    EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << v;
  }
}

// Blanks around the number are accepted, but a decimal comma, trailing letters, empty text and the
// words inf and nan are refused. For refused text only the return value is checked.
TEST(Strings, RealsInAnyDecimalNotation) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},   {"1.5E0", true, 1.5}, {"  2", true, 2.0},  {"-0.25", true, -0.25},
      {"+3", true, 3.0},    {"1.5 ", true, 1.5},  {"", false, 0},     {"abc", false, 0},
      {"1.5x", false, 0},   {"inf", false, 0},    {"nan", false, 0},  {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(text_to_real(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Strings, RoundingHalvesToEvenAndTruncation) {
  const double in[] = {0.5, 1.5, 2.5, -0.5, -1.5, 2.4, 2.6, -2.6};
  const double out[] = {0, 2, 2, -0, -2, 2, 3, -3};
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2. The comparison treats 0 and -0 as
  // equal.
  for (std::size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(round_half_even(in[i]), out[i]) << in[i];
  EXPECT_EQ(truncate_real(-2.7), -2.0);
  // Width 8 puts four blanks before "3.14". The width is a minimum: "-1.5" needs four characters
  // and is not cut to 1.
  EXPECT_EQ(real_to_text(3.14159, 8, 2), "    3.14");
  EXPECT_EQ(real_to_text(-1.5, 1, 1), "-1.5");
}

}  // namespace
}  // namespace tavo
