/*
 * Maps the kind of a message box to six rows of eight characters through a single switch. The
 * _cp437 literals turn each block or line character into one byte, so every row is also eight
 * bytes long.
 */
#include "box_symbols.h"

#include "platform/cp437.h"

namespace tavo::installer {

using namespace tavo::literals;

std::array<std::string, kSymbolHeight> box_symbol(int kind) {
  switch (kind) {
    case 0:  // exclamation mark
      return {"   ██   "_cp437, "   ██   "_cp437, "   ██   "_cp437, "   ██   "_cp437, "        ", "   ██   "_cp437};
    case 1:  // question mark
      return {" ▄████▄ "_cp437, " ██  ██ "_cp437, "    ▄█▀ "_cp437, "   ██   "_cp437, "        ", "   ██   "_cp437};
    case 2:  // STOP sign
      return {" ▄████▄ "_cp437, "████████"_cp437, "█ STOP █"_cp437, "████████"_cp437, " ▀████▀ "_cp437, "   ██   "_cp437};
    case 3:  // information
      return {"   ██   "_cp437, "        ", "  ███   "_cp437, "   ██   "_cp437, "   ██   "_cp437, "  ████  "_cp437};
    case 4:  // diskette
      return {"╔══════╗"_cp437, "║ ████ ║"_cp437, "║      ║"_cp437, "║┌────┐║"_cp437, "║│    │║"_cp437, "╚╧════╧╝"_cp437};
    default:
      // Blank rows rather than empty strings, so an unknown kind has the same shape as a picture.
      return {"        ", "        ", "        ", "        ", "        ", "        "};
  }
}

}  // namespace tavo::installer
