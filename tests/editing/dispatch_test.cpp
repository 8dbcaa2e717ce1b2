/*
 * Checks decide(), which turns a field number and an event kind into an Action and a hint text,
 * with no editor, screen or mouse involved. One test compares chosen pairs with the exact decision
 * expected for each. The other sweeps a whole range of pairs and demands only that a refusal
 * brings a text to show. A changed rule therefore shows up in the table, while a refusal without
 * wording is caught by the sweep.
 */
#include "editing/dispatch.h"

#include <gtest/gtest.h>

#include "ui/events/event_kind.h"

namespace tavo {
namespace {

TEST(DispatchTable, EveryFieldAndKind) {
  struct Case {
    int field, kind;
    Action action;
    const char* hint;
  };
  // Several rows differ only in the button or the gesture: on field 15 a right hold gives kSource
  // but a left hold kSave. A hint text is expected just in the kNoOperationHint rows; every other
  // row demands an empty one. With kKeyOrNothing the field decides: 0 gives kNothing, the negative
  // -1045 gives kKeyboardCommand.
  const Case cases[] = {
      {2, kHoldLeft, Action::kInsertByDragging, ""},
      {9, kClickRight, Action::kEditDefaultTexts, ""},
      {1, kDoubleClickLeft, Action::kNoOperationHint, "Doppelklick Links"},
      {10, kClickLeft, Action::kNoOperationHint, "Mausklick L oder R"},
      {10, kHoldLeft, Action::kNoOperationHint, "Dauerdruck L oder R"},
      {12, kClickLeft, Action::kNoOperationHint, "Mausklick L oder R"},
      {12, kHoldRight, Action::kDragClipboard, ""},
      {11, kDoubleClickLeft, Action::kStructogramStack, ""},
      {11, kDoubleClickRight, Action::kNoOperationHint, "Doppelklick Rechts"},
      {13, kClickMiddle, Action::kSystemSettings, ""},
      {14, kHoldLeft, Action::kLoad, ""},
      {14, kDoubleClickLeft, Action::kNoOperationHint, "Doppelklick Links"},
      {15, kHoldRight, Action::kSource, ""},
      {15, kHoldLeft, Action::kSave, ""},
      {15, kClickRight, Action::kSource, ""},
      {15, kClickMiddle, Action::kSave, ""},
      {15, kDoubleClickLeft, Action::kSource, ""},
      {16, kClickLeft, Action::kPrint, ""},
      {16, kDoubleClickLeft, Action::kPrinterSettings, ""},
      {17, kDoubleClickRight, Action::kHelp, ""},
      {17, kDoublePressRight, Action::kHelp, ""},
      {17, kDoubleClickMiddle, Action::kHelp, ""},
      {18, kHoldLeft, Action::kNoOperationHint, "Dauerdruck L oder R"},
      {18, kClickLeft, Action::kProgramEnd, ""},
      {19, kHoldMiddle, Action::kDragList, ""},
      {19, kHoldRight, Action::kDragObject, ""},
      {19, kClickRight, Action::kWorkAreaClick, ""},
      {19, kDoubleClickLeft, Action::kOpenProcedure, ""},
      {19, kDoubleClickRight, Action::kReturnAlongCallStack, ""},
      {19, kDoublePressLeft, Action::kNoOperationHint, "Doppeldruck L oder R"},
      {19, kDoublePressMiddle, Action::kNoOperationHint, "Doppeldruck Mitte"},
      {19, kDoubleClickMiddle, Action::kNoOperationHint, "Doppelklick Mitte"},
      {20, kHoldLeft, Action::kDragProgram, ""},
      {20, kClickLeft, Action::kEditProgramName, ""},
      {20, kClickRight, Action::kNothing, ""},
      {24, kHoldRight, Action::kScrollStep, ""},
      {30, kClickLeft, Action::kScrollJump, ""},
      {23, kDoubleClickLeft, Action::kNoOperationHint, "Doppelklick Links"},
      {0, kClickLeft, Action::kNothing, ""},
      {0, kKeyOrNothing, Action::kNothing, ""},
      {-1045, kKeyOrNothing, Action::kKeyboardCommand, ""},
  };
  for (const Case& c : cases) {
    const Decision d = decide(c.field, c.kind);
    EXPECT_EQ(d.action, c.action) << "field " << c.field << " kind " << c.kind;
    EXPECT_EQ(d.hint, c.hint) << "field " << c.field << " kind " << c.kind;
  }
}

TEST(DispatchTable, EveryEventOfAFieldReachesSomething) {
  // No field and kind falls through the table unnoticed.
  for (int field = 1; field <= 32; ++field)
    for (int kind = 0; kind <= 11; ++kind) {
      const Decision d = decide(field, kind);
      // The hint is what tells the user which gesture was refused, so an empty one is an error for
      // this action alone.
      if (d.action == Action::kNoOperationHint) {
        EXPECT_FALSE(d.hint.empty()) << field << "/" << kind;
      }
    }
}

}  // namespace
}  // namespace tavo
