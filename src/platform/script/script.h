#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/bios_keys.h"

// A script of a scripted run, one command a line (see script_player.h).

namespace tavo {

enum class ScriptOp { kMove, kPress, kRelease, kClick, kDblClick, kHold, kDrag, kKey, kType, kShift, kCtrl, kWait, kShot };

struct ScriptCommand {
  ScriptOp op = ScriptOp::kWait;
  int line = 0;               // line number in the file, from 1
  unsigned button = 0;        // mouse button bit
  bool has_position = false;  // click, dblclick, hold with X Y
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  BiosKey key;                // key
  unsigned modifiers = 0;     // key: Alt+ Ctrl+ Shift+
  std::string text;           // type: CP437; shot: the host path
  bool on = false;            // shift, ctrl
  long ticks = 0;             // wait
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// Parses a whole script. On an unknown command or a malformed line returns
// false with `error` holding "line N: ..." and what was wrong.
bool parse_script(std::string_view text, Script& out, std::string& error);
// Reads and parses a script file; a missing file is an error too.
bool load_script(const std::string& path, Script& out, std::string& error);

}  // namespace tavo
