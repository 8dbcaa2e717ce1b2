/*
 * Fixed German texts for the dialogs of the source command, converted to code page 437 where they
 * hold umlauts. A | separates the lines of a question and the labels of its buttons.
 */
#pragma once
// The questions and titles of the source command, which answering dialogs
// (tavo-cli, tests) recognise.
#include <string_view>

#include "platform/cp437.h"

namespace tavo::source_texts {

using namespace tavo::literals;

inline constexpr std::string_view kChoiceQuestion =
    "Für die Ausgabe im Quelltext|stehen zwei Alternativen zur|Verfügung:| - Alle Struktogramme oder|"
    " - Nur das aktive Struktogramm|als Quelltext ausgeben."_cp437;
inline constexpr std::string_view kChoiceButtons = "  Alles| Aktives| ABBRUCH";
// Answers count the labels of kChoiceButtons from 1, so reordering the labels means renumbering
// these constants.
inline constexpr int kChoiceAll = 1;
inline constexpr int kChoiceActive = 2;
inline constexpr int kChoiceCancel = 3;

inline constexpr std::string_view kTabQuestion =
    "|Wollen Sie bei der Übersetzung|Tabulatoren in Leerzeichen|(SPACEs) wandeln?"_cp437;
inline constexpr std::string_view kTabButtons = "  SPACEs|   TABs";
// Numbered like the labels in kTabButtons, from 1.
inline constexpr int kTabSpaces = 1;
inline constexpr int kTabTabs = 2;

inline constexpr std::string_view kDefinitionMask = "*.SSD";
inline constexpr std::string_view kDefinitionTitle = " Sprachdefinition laden ";
inline constexpr std::string_view kOutputTitle = " Quelltext speichern ";

}  // namespace tavo::source_texts
