#pragma once
#include <string>

namespace tavo {

// A fatal end of the program: its code, the ERROR.MSG text and the place
// ("XXXX:XXXX", nine characters) where it happened.
struct FatalState {
  std::string fatal_message;  // at most 80 characters
  std::string fatal_place;    // at most 9 characters
  int fatal_code = 0;
};

}  // namespace tavo
