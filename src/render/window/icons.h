#pragma once
// The editor's icon set, 32 x 32 pixels each, painted by the program itself.
#include <span>

#include "render/window/icon_canvas.h"

namespace tavo {

// The symbol icons of fields 1 to 9, in field order.
enum class SymbolIcon { kStatement, kPreTestLoop, kPostTestLoop, kCountedLoop, kSimpleAlternative,
                        kMultipleAlternative, kProcedureCall, kParallel, kExit };
// The command icons of the bottom row.
enum class CommandIcon { kWastebasket, kStack, kClipboard, kSettings, kLoad, kSave, kPrint, kHelp, kProgramEnd };
// The one-plane icons of the page preview.
enum class PreviewIcon { kPrevious, kNext, kCentred, kLeftAligned, kTurned, kNormal };
// The one-colour pictures of the mouse-button picture: what a press of the
// left, middle and right button and a click of the left and right one do.
enum class MouseHintIcon { kPressLeft, kPressMiddle, kPressRight, kClickLeft, kClickRight };

inline constexpr int kSymbolIconCount = 9;
inline constexpr int kCommandIconCount = 9;

std::span<const std::uint8_t> symbol_icon(SymbolIcon icon);
std::span<const std::uint8_t> command_icon(CommandIcon icon);
std::span<const std::uint8_t> preview_icon(PreviewIcon icon);
std::span<const std::uint8_t> mouse_hint_icon(MouseHintIcon icon);
// The two-colour icon on the red bars of the emergency save.
std::span<const std::uint8_t> error_icon();

}  // namespace tavo
