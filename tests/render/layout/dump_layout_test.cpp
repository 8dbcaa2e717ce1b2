// tavo-cli dump --layout on the shipped example: the fields are there and
// agree with each other (each element as wide as its column's area, the
// column's heights summing to the area, the root holding its body).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace tavo {
namespace {

using Json = nlohmann::json;

// Returns what the command writes to standard output, read in blocks until none is left. If the
// pipe cannot be opened the result is empty, and the JSON parse then fails the test. The smart
// pointer closes the pipe on both ways out and drops the exit status.
std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
  return out;
}

// Checks one symbol and goes down into its columns. In "screen" the width comes first and the
// height second; an area starts with width, height and x. The counter is shared by the whole walk.
void expect_consistent(const Json& symbol, const std::string& path, int& checked) {
  ASSERT_TRUE(symbol.contains("screen")) << path;
  ASSERT_TRUE(symbol.contains("print")) << path;
  ASSERT_EQ(symbol["box"].size(), 4u) << path;
  if (symbol["kind"] == 7) {
    EXPECT_EQ(symbol["box2"].size(), 4u) << path;
  }
  if (!symbol.contains("columns")) {
    EXPECT_FALSE(symbol.contains("areas")) << path;
    return;
  }
  const Json& columns = symbol["columns"];
  const Json& areas = symbol["areas"];
  // Stops this symbol when the counts differ, as the loop below uses one index for both arrays.
  ASSERT_EQ(areas.size(), columns.size()) << path;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Json& area = areas[i];
    ASSERT_EQ(area.size(), 6u) << path;
    // Stacked elements share a border line, so each adds its height less one to a starting 1:
    // heights 20 and 30 give 1 + 19 + 29 = 49.
    int sum = 1;
    for (const Json& element : columns[i]) {
      EXPECT_EQ(element["screen"][0], area[0]) << path << " column " << i;
      sum += element["screen"][1].get<int>() - 1;
      expect_consistent(element, path + "/" + std::to_string(i), checked);
      ++checked;
    }
    EXPECT_EQ(sum, area[1].get<int>()) << path << " column " << i;
    EXPECT_LE(area[2].get<int>() + area[0].get<int>(), symbol["screen"][0].get<int>()) << path;
  }
}

TEST(DumpLayout, FieldsOfTheExampleAgree) {
  const std::string cli = std::string(TAVO_BIN_DIR) + "/tavo-cli";
  const std::string example = std::string(TAVO_SOURCE_DIR) + "/data/examples/BEISPIEL.SMD";
  if (!std::filesystem::exists(cli)) GTEST_SKIP() << "tavo-cli not built";
  for (const char* flags : {"", " --print-image"}) {
    // The last argument turns off exceptions, so output that is not JSON gives a discarded value
    // for the next line to catch.
    const Json dump = Json::parse(run(cli + " dump " + example + " --layout" + flags + " 2>/dev/null"), nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << flags;
    ASSERT_FALSE(dump["structograms"].empty());
    int checked = 0;
    for (const Json& root : dump["structograms"]) {
      expect_consistent(root, root["name"].get<std::string>(), checked);
      if (std::string(flags).empty()) {
        EXPECT_EQ(root["areas"][0][2], 16);  // the body's x
      } else {
        EXPECT_EQ(root["screen"], root["print"]);  // the print image: one metric
      }
    }
    // Guards against a dump with hardly any nested elements, for which the checks above would pass
    // without testing much.
    EXPECT_GT(checked, 10);
  }
  // without --layout none of the fields
  const std::string plain = run(cli + " dump " + example + " 2>/dev/null");
  EXPECT_EQ(plain.find("\"areas\""), std::string::npos);
}

}  // namespace
}  // namespace tavo
