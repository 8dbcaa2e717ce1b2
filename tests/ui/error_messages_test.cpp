#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/strings.h"
#include "ui/dialogs.h"

// The shipped ERROR.MSG, as the build joins it from the fragments.

namespace tavo {
namespace {

TEST(ErrorMessageFile, EveryCodeFindsItsOwnLineAndFitsTheBox) {
  const std::string dir = std::string(TAVO_BIN_DIR) + "/";
  std::ifstream in(dir + "ERROR.MSG", std::ios::binary);
  ASSERT_TRUE(in) << "ERROR.MSG not built";
  set_error_message_dir(dir);
  std::string line;
  int count = 0;
  long previous = -100000;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty() || line.back() != '\r') << "CR LF expected: " << line;
    line.pop_back();
    const std::size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const long code = std::stol(line.substr(0, colon));
    EXPECT_GT(code, previous) << "not sorted: " << line;
    previous = code;
    const std::string text(trim_left(std::string_view(line).substr(colon + 1)));
    EXPECT_EQ(error_text(static_cast<ErrorCode>(code)), text) << "code " << code;
    // The texts of the toolkit's own codes (DOS, run time, graphics, start)
    // take two box lines at most, each leaving room for the " !" of the DOS box.
    if (code < 1000) {
      const auto parts = split(text, "|");
      EXPECT_LE(parts.size(), 2u) << line;
      for (std::string_view part : parts) EXPECT_LE(part.size(), 30u) << line;
    }
    ++count;
  }
  EXPECT_GT(count, 90);
  set_error_message_dir("");
}

}  // namespace
}  // namespace tavo
