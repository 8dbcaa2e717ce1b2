/*
 * Collects the texts a symbol carries into one string, skipping the parts it does not have.
 */
#include "output/vector_output/symbol_title.h"

namespace tavo {

namespace {

// The line feed goes in front of a part only when something precedes it, so empty parts leave no
// blank lines.
void add(std::string& title, std::string_view part) {
  if (part.empty()) return;
  if (!title.empty()) title += '\n';
  title += part;
}

}  // namespace

std::string symbol_title(const StructObject& object) {
  std::string title;
  if (const SymbolName* name = object.name()) add(title, name->view());
  if (const TextLineList* params = object.params()) add(title, join_lines(*params));
  if (const CountedLoopPart* counted = object.counted()) add(title, join_lines(counted->text2));
  add(title, join_lines(object.text));
  return title;
}

}  // namespace tavo
