// tavo-cli is a batch tool: neither its own NEEDED entries nor the libraries
// the loader brings in with them hold a display or audio library.
#include <string>

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

TEST_F(CliTest, LinksNoDisplayOrAudioLibrary) {
  const std::string program = bin_file("tavo-cli");
  const CliRun needed = run_program("readelf", "-d '" + program + "'");
  ASSERT_EQ(needed.status, 0) << needed.err;
  ASSERT_NE(needed.out.find("(NEEDED)"), std::string::npos) << needed.out;
  const CliRun loaded = run_program("ldd", "'" + program + "'");
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  for (const char* library : {"libSDL2", "libX11", "libxcb", "libwayland", "libpulse", "libasound", "libdbus"}) {
    EXPECT_EQ(needed.out.find(library), std::string::npos) << library << " in\n" << needed.out;
    EXPECT_EQ(loaded.out.find(library), std::string::npos) << library << " in\n" << loaded.out;
  }
  // The editor still has its window.
  EXPECT_NE(run_program("readelf", "-d '" + bin_file("tavo") + "'").out.find("libSDL2"), std::string::npos);
}

}  // namespace
}  // namespace tavo::cli_test
