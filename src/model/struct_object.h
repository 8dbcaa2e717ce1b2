#pragma once
// The symbol record: the fields every symbol has, and a part that depends on
// its kind. Sizes and areas are written by the layout; this file only keeps
// them.
#include <array>
#include <cstdint>
#include <variant>

#include "model/budget_alloc.h"
#include "model/default_texts.h"
#include "model/object_kind.h"
#include "model/symbol_name.h"
#include "model/text_lines.h"

namespace tavo {

inline constexpr int kMaxColumns = 64;

// The area of one child sequence: its size in both metrics and its offset
// (screen metric) inside the symbol.
struct LayoutArea {
  std::uint16_t w_s = 0;
  std::uint16_t h_s = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t w_p = 0;
  std::uint16_t h_p = 0;
};
using ColumnEntry = LayoutArea;
using ColumnTable = std::array<ColumnEntry, kMaxColumns>;

inline constexpr double kRootNameSize = 2.0;
inline constexpr double kCallNameSize = 1.5;
inline constexpr double kHeaderSlope = 3.0;

struct RootPart {
  SymbolName name;
  double name_size = kRootNameSize;  // GROESSE_ROOTNAME
  TextLineList params;               // PARAMETER
  LayoutArea body;                   // the layout's words for the body
  bool centred = false;              // CENTER_ROOT: printed centred on the page
  bool turned = false;               // ROTATE_ROOT: printed turned by 90 degrees
  bool selected = false;             // the stack window's mark; never stored
};

// ProcedureCall (the called procedure) and Exit (the target of the exit).
struct CallPart {
  SymbolName name;
  double name_size = kCallNameSize;  // GROESSE_NAME
  TextLineList params;               // PARAMETER
};

// PreTestLoop and PostTestLoop.
struct LoopPart {
  LayoutArea body;
};

struct CountedLoopPart {
  LayoutArea body;
  BoxSize box2;        // the second (upper) text's box
  TextLineList text2;  // TEXT2
  double size2 = 1.0;  // GROESSE2
  bool rotated2 = false;  // ROTATE2
};

struct AlternativePart {
  std::array<LayoutArea, 2> branches;
};

// MultipleAlternative and Parallel.
struct ColumnsPart {
  BudgetPtr<ColumnTable> columns;  // nil until the symbol gets its children
  std::int16_t count = 0;
  double slope = kHeaderSlope;
};

using KindPart = std::variant<RootPart, CallPart, LoopPart, CountedLoopPart, AlternativePart, ColumnsPart>;

struct StructObject {
  BoxSize box;         // the main text's box
  TextLineList text;   // TEXT; nil only after a failed allocation
  double size = 1.0;   // GROESSE: the text size factor
  BoxSize overall;     // the whole symbol including its children
  bool rotated = false;  // ROTATE: the main text is turned by 90 degrees
  ObjectKind kind = ObjectKind::Undefined;
  // The kind's own fields; nil for kinds that have none.
  BudgetPtr<KindPart> part;

  RootPart* root() { return part ? std::get_if<RootPart>(part.get()) : nullptr; }
  const RootPart* root() const { return part ? std::get_if<RootPart>(part.get()) : nullptr; }
  CallPart* call() { return part ? std::get_if<CallPart>(part.get()) : nullptr; }
  const CallPart* call() const { return part ? std::get_if<CallPart>(part.get()) : nullptr; }
  LoopPart* loop() { return part ? std::get_if<LoopPart>(part.get()) : nullptr; }
  const LoopPart* loop() const { return part ? std::get_if<LoopPart>(part.get()) : nullptr; }
  CountedLoopPart* counted() { return part ? std::get_if<CountedLoopPart>(part.get()) : nullptr; }
  const CountedLoopPart* counted() const { return part ? std::get_if<CountedLoopPart>(part.get()) : nullptr; }
  AlternativePart* alternative() { return part ? std::get_if<AlternativePart>(part.get()) : nullptr; }
  const AlternativePart* alternative() const {
    return part ? std::get_if<AlternativePart>(part.get()) : nullptr;
  }
  ColumnsPart* columns() { return part ? std::get_if<ColumnsPart>(part.get()) : nullptr; }
  const ColumnsPart* columns() const { return part ? std::get_if<ColumnsPart>(part.get()) : nullptr; }

  // The name of a Root, ProcedureCall or Exit; nullptr for other kinds.
  SymbolName* name();
  const SymbolName* name() const;
  // The parameter list of a Root, ProcedureCall or Exit; nullptr otherwise.
  TextLineList* params();
  const TextLineList* params() const;
  // The name size factor of a Root, ProcedureCall or Exit; nullptr otherwise.
  double* name_size();
};

}  // namespace tavo
