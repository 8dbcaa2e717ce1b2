/*
 * Gives shared access to the name, parameters and name size that RootPart and CallPart both hold,
 * so callers need not ask for the kind; other parts and a missing part yield nullptr.
 */
#include "model/struct_object.h"

namespace tavo {

SymbolName* StructObject::name() {
  if (RootPart* r = root()) return &r->name;
  if (CallPart* c = call()) return &c->name;
  return nullptr;
}

const SymbolName* StructObject::name() const { return const_cast<StructObject*>(this)->name(); }

TextLineList* StructObject::params() {
  if (RootPart* r = root()) return &r->params;
  if (CallPart* c = call()) return &c->params;
  return nullptr;
}

const TextLineList* StructObject::params() const { return const_cast<StructObject*>(this)->params(); }

double* StructObject::name_size() {
  if (RootPart* r = root()) return &r->name_size;
  if (CallPart* c = call()) return &c->name_size;
  return nullptr;
}

}  // namespace tavo
