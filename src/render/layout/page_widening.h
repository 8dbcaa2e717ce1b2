#pragma once
#include "model/struct_object.h"
#include "render/layout/layout_context.h"

namespace tavo {

// ANPASSUNG = BLATT with the print image on: a root narrower than the page
// (its height, when it is printed turned) is widened to the printable width
// at the current print scale, in both metrics. Nothing happens without a
// printer definition or with a scale that is not positive.
void widen_to_page(const LayoutContext& context, StructObject& root, ErrorCode& error);

}  // namespace tavo
