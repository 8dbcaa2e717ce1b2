#pragma once
// The user's actions in a test: a script fed to the PC on the virtual clock,
// as TAVO_SCRIPT feeds the real program.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/pc.h"

namespace tavo::test {

// Thrown where the program waits for input after the script has run out.
struct ScriptRanOut : std::runtime_error {
  ScriptRanOut() : std::runtime_error("script ran out") {}
};

// From now on the PC's mouse and keyboard follow `text`, with the given press
// timings; a script error throws std::runtime_error.
::testing::AssertionResult play_script(Pc& pc, const std::string& text, int hold_ticks, int double_click_ticks);

}  // namespace tavo::test
