#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/strings.h"
#include "ui/boxes/box_layout.h"
#include "ui/dialogs.h"

// The shipped ERROR.MSG, as the build joins it from the fragments.

namespace tavo {
namespace {

void expect_fits_box(std::string_view box, std::string_view entry) {
  const auto lines = split(box, "|");
  EXPECT_LE(lines.size(), static_cast<std::size_t>(kBoxMaxLines)) << entry;
  for (std::string_view part : lines) EXPECT_LE(part.size(), static_cast<std::size_t>(kBoxLineChars)) << entry;
}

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
    // Each line of the box the code is shown in fits: the error box, and for
    // the codes the DOS error box shows (below 1000) that box with its " !".
    expect_fits_box(error_box_text(static_cast<ErrorCode>(code)), line);
    if (code < 1000) expect_fits_box(dos_error_text(static_cast<ErrorCode>(code)), line);
    ++count;
  }
  EXPECT_GT(count, 90);
  set_error_message_dir("");
}

}  // namespace
}  // namespace tavo
