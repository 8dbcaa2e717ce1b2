/*
 * Checks the two steps that turn a written printer sequence into bytes to send: decoding the
 * notation, then putting a number in place of a marker. Both tests are tables of input and
 * expected output.
 */
#include <gtest/gtest.h>

#include "output/control_sequence.h"
#include "output_test_support.h"

namespace tavo {
namespace {

using testing::bytes;

TEST(ControlSequence, DecodesTheNotation) {
  const std::pair<const char*, std::string> cases[] = {
      {"#27E", bytes({27, 'E'})},
      {" #27E", bytes({' ', 27, 'E'})},
      {"^[", bytes({27})},
      {"^@^A^Z^\\^]^_", bytes({0, 1, 26, 28, 29, 31})},
      {"^a", "^a"},
      {"^^", "^"},
      {"^^[", "^["},
      {"^", "^"},
      {"a^ b", "a^ b"},
      {"#", "#"},
      {"#x", "#x"},
      {"#255", bytes({255})},
      {"#0", bytes({0})},
      {"#027#0", bytes({27, 0})},
      {"&&&&", "&&&&"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    const auto decoded = decode_sequence(text);
    ASSERT_TRUE(decoded.has_value()) << text;
    EXPECT_EQ(*decoded, expected) << text;
  }
  // A decimal code must fit in one byte; a larger one, even far beyond integer range, makes the
  // whole decoding fail.
  EXPECT_FALSE(decode_sequence("#256").has_value());
  EXPECT_FALSE(decode_sequence("#300").has_value());
  EXPECT_FALSE(decode_sequence("x#99999999999999999999").has_value());
}

TEST(ControlSequence, ExpandsTheFirstMarker) {
  struct Case {
    const char* seq;
    std::uint16_t number;
    std::string expected;
  };
  const Case cases[] = {
      {"\x1B*p&&&&X", 120, "\x1B*p120X"},
      {"&&&&", 0, "0"},
      {"%%%%", 7, "0007"},
      {"%%%%", 12345, "12345"},
      {"$$$$", 1000, bytes({232, 3})},
      {"####", 4711, "0.00"},
      {"a&&&&b&&&&", 5, "a5b&&&&"},
      {"%%%%$$$$", 1, std::string("%%%%") + bytes({1, 0})},
      {"&&&&&", 3, "3&"},
      {"\x1B&a0C", 99, ""},
      {"", 1, ""},
  };
  // The kind of marker decides, not its position: in %%%%$$$$ the second is filled. $$$$ puts the
  // low byte first, so 1000 becomes 232, 3 (3 x 256 + 232). Text without a marker gives an empty
  // result.
  for (const Case& c : cases) EXPECT_EQ(expand_placeholder(c.seq, c.number), c.expected) << c.seq;
}

}  // namespace
}  // namespace tavo
