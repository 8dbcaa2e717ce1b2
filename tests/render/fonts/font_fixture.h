#pragma once
#include <utility>

#include "font_builder.h"
#include "render/fonts/vector_font.h"

namespace tavo::test {

// A font taken straight from bytes built by the test.
inline VectorFont loaded(const TestFont& f) {
  VectorFont font;
  if (take_font_bytes(font, build_chr(f), "TEST.CHR") != kOk) font.loaded = false;
  return font;
}

}  // namespace tavo::test
