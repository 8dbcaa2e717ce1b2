#pragma once
// What a symbol says, for the title of its group in an SVG: the name of a
// root, call or exit with its parameters, the upper text of a counted loop,
// then the text, one line each (CP437).
#include <string>

#include "model/struct_object.h"

namespace tavo {

std::string symbol_title(const StructObject& object);

}  // namespace tavo
