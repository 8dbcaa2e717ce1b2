#pragma once
#include "model/struct_object.h"
#include "render/layout/layout_math.h"
#include "render/layout/text_box.h"

namespace tavo::layout {

// Height of a root's name line in metric m (passes 2 to 4).
inline void root_name_heights(LayoutContext& context, const StructObject& root, Length nl[2]) {
  const RootPart* part = root.root();
  const NameLine n = part ? measure_name(context, part->name.view(), part->name_size) : NameLine{};
  nl[kScreen] = n.h_s;
  nl[kPrint] = n.h_p;
}

}  // namespace tavo::layout
