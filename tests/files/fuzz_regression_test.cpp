// Inputs the fuzzer once found troublesome load without a crash or a leak,
// and what they load writes and reads back to the same bytes.
#include <gtest/gtest.h>

#include "smd_fixture.h"

namespace tavo {
namespace {

using test::SmdTest;

TEST_F(SmdTest, FuzzerFindingsLoadAndRoundTrip) {
  const std::filesystem::path dir = std::filesystem::path(TAVO_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::size_t baseline = heap_budget().used_bytes();
    (void)load(s.str());  // a damaged input may fail; what was read is saved
    const std::string first = save("A.SMD");
    ASSERT_EQ(load_as_new(context, path("A.SMD")), kOk) << entry.path();
    EXPECT_EQ(save("B.SMD"), first) << entry.path();
    ASSERT_EQ(load(""), kOk);
    EXPECT_EQ(heap_budget().used_bytes(), baseline) << entry.path();
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace tavo
