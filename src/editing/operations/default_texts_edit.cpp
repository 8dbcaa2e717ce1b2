/*
 * Lets the user edit the default texts of a symbol field, and translates field numbers and event
 * kinds for the drag operations. A field has one to three texts, asked one after another in an
 * input line beside its symbol. Each accepted text goes into the settings at once, before the next
 * is asked.
 */
#include <vector>

#include "editing/operations/editing_operations.h"
#include "editing/operations/operation_support.h"
#include "platform/cp437.h"
#include "ui/dialogs.h"
#include "ui/events/mouse.h"
#include "ui/events/waits.h"

namespace tavo {

using namespace tavo::literals;

namespace {

constexpr ErrorCode kInputLineNoScreen = 1305;
// Marks the case label, which is kept apart from the indexed texts. It must be tested before the
// index is cast to an unsigned type.
constexpr int kCaseLabelText = -1;

struct DefaultPrompt {
  const char* prompt;
  int index;  // into the default texts, or kCaseLabelText
};

// Fields 1 to 9 have prompts, in the order in which they are asked. Any other field gives an empty
// list, so the edit shows no input line.
std::vector<DefaultPrompt> prompts_of(int field) {
  using T = DefaultTexts;
  switch (field) {
    case 1: return {{"Anweisungs-Vorgabe-Text: ", T::kStatement}};
    case 2: return {{"While-Vorgabe-Text: ", T::kPreTestLoop}};
    case 3: return {{"Repeat-Vorgabe-Text: ", T::kPostTestLoop}};
    case 4:
      return {{"For-Schleife oberer Vorgabe-Text: ", T::kCountedLoopUpper},
              {"For-Schleife unterer Vorgabe-Text: ", T::kCountedLoopLower}};
    case 5:
      return {{"If-Vorgabe-Text: ", T::kSimpleAlternative},
              {"Ja-Zweig-Vorgabe-Text: ", T::kYesBranch},
              {"Nein-Zweig-Vorgabe-Text: ", T::kNoBranch}};
    case 6: return {{"Case-Vorgabe-Text: ", T::kMultipleAlternative}, {"Fallunterscheidung-Vorgabe-Text: ", kCaseLabelText}};
    case 7: return {{"Prozedur-Vorgabe-Text: ", T::kProcedureCall}};
    case 8: return {{"Parallel-Vorgabe-Text: ", T::kParallel}};
    case 9: return {{"Exit-Vorgabe-Text: ", T::kExit}};
    default: return {};
  }
}

}  // namespace

ObjectKind symbol_field_kind(int field) {
  static constexpr ObjectKind kinds[] = {ObjectKind::Statement,           ObjectKind::PreTestLoop,
                                         ObjectKind::PostTestLoop,        ObjectKind::CountedLoop,
                                         ObjectKind::SimpleAlternative,   ObjectKind::MultipleAlternative,
                                         ObjectKind::ProcedureCall,       ObjectKind::Parallel,
                                         ObjectKind::Exit};
  // Numbers outside the table fall back to Statement, which keeps the index below within 0 to 8.
  if (field < 1 || field > 9) return ObjectKind::Statement;
  return kinds[field - 1];
}

// The kinds 0 to 11 come in groups of three, and the place within the group is the button: kind 5
// gives the button of value 2. Other kinds count as left.
DragButton button_of_kind(int kind) {
  if (kind < 0 || kind >= 12) return DragButton::kLeft;
  return static_cast<DragButton>(kind % 3);
}

void edit_default_texts(EditorApp& app, EditingState&, int field) {
  no_redraw(app);
  SymbolDefaults& d = app.settings.symbol_defaults;
  {
    HiddenCursor hidden(app.ui);
    for (const DefaultPrompt& p : prompts_of(field)) {
      InputLineRequest request;
      request.x = 17;
      // The line follows the symbol's row: field 3 lies two steps below the first symbol, plus 12.
      request.y = app.metrics.symbol_y + app.metrics.symbol_step * (field - 1) + 12;
      request.max = static_cast<int>(kMaxDefaultTextLength);
      request.prompt = p.prompt;
      request.initial = p.index == kCaseLabelText ? d.texts.case_default_text
                                                  : d.texts.texts[static_cast<std::size_t>(p.index)];
      // Every character code but 0 may be typed, including the upper half with the umlauts.
      for (int c = 1; c < 256; ++c) request.allowed.set(static_cast<std::size_t>(c));
      const InputLineResult result = input_line(request);
      if (result.screen_error) {
        report_error(kInputLineNoScreen);
        break;
      }
      // Aborting skips the remaining prompts but keeps the texts accepted before.
      if (result.aborted) break;
      if (p.index == kCaseLabelText) {
        d.texts.case_default_text = result.text;
        // The box width follows the label at 8 per character, so a label of 5 characters gives 40.
        d.case_box_width = static_cast<std::uint16_t>(8 * result.text.size());
      } else {
        d.texts.texts[static_cast<std::size_t>(p.index)] = result.text;
      }
    }
  }
  // The wait comes after the block, when the mouse cursor is no longer held hidden.
  wait_all_released(app.ui, app.fields);
}

}  // namespace tavo
