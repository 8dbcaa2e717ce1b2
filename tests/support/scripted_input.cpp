/*
 * Parses a script and installs its player as the PC's event source on the virtual clock, turning
 * the script's end and its errors into exceptions.
 */
#include "support/scripted_input.h"

#include <memory>
#include <utility>

#include "platform/script/script_player.h"

namespace tavo::test {

::testing::AssertionResult play_script(Pc& pc, const std::string& text, int hold_ticks, int double_click_ticks) {
  Script s;
  std::string error;
  if (!parse_script(text, s, error)) return ::testing::AssertionFailure() << error;
  pc.clock.is_virtual = true;
  auto player = std::make_unique<ScriptPlayer>(std::move(s));
  player->set_hold_ticks(hold_ticks);
  player->set_double_click_ticks(double_click_ticks);
  player->on_end = [] { throw ScriptRanOut(); };
  player->on_error = [](const std::string& m) { throw std::runtime_error(m); };
  // The plain pointer is taken before the move, which leaves player null; pc.events owns the
  // player afterwards.
  pc.script = player.get();
  pc.events = std::move(player);
  return ::testing::AssertionSuccess();
}

}  // namespace tavo::test
