#pragma once
// The text attributes of a symbol, from a right click in the work area:
// turning a text, its relative size, and on the root's name line the page
// placement of the structogram ("Wurzel-Attribute").
#include <functional>
#include <string>

#include "model/struct_object.h"
#include "settings/common/dialog_context.h"

namespace tavo {

// What the hit test found under a point of the screen.
struct AttributeHit {
  StructObject* object = nullptr;  // nullptr: nothing hit
  bool upper = false;  // the name line of a Root, ProcedureCall or Exit; a counted loop's upper half
};

struct TextAttributeHooks {
  std::function<AttributeHit(int x, int y)> hit_test;
  // After a change: measure the changed text box anew (the second one when
  // `second_text`), lay the structogram out with remeasuring, set `modified`.
  std::function<void(StructObject& object, bool second_text)> changed;
};

// The subject line of the question ("|Namen", "|Oberer Text", ...).
std::string attribute_subject(const StructObject& object, bool upper);

// The right-click entry at screen point (x, y). True when something changed
// (the `changed` hook has run then).
bool edit_text_attributes(DialogContext& c, const TextAttributeHooks& hooks, int x, int y);

// "Wurzel-Attribute" at (x, y): placement and orientation of `root`, and
// "Merken" for the defaults of new structograms. True when a flag of the root
// changed.
bool root_attributes_dialog(DialogContext& c, StructObject& root, int x, int y, const std::string& title);

}  // namespace tavo
