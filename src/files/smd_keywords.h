/*
 * Holds the words that mark the lines of a structogram file, as compile-time constants shared by
 * the code that handles the format. The reader matches block and settings keywords against whole
 * lines, searches for PROGRAM and the header's ATTRIBUTE inside a line, and tells statements and
 * the ends of sequences by their first two characters. Those pairs are spelled out in the reader
 * itself, so changing a statement word here means changing its pair there.
 */
#pragma once
// The keywords of structogram files, compared exactly.
#include <string_view>

#include "platform/cp437.h"

namespace tavo::smd {

using namespace std::string_view_literals;
using namespace tavo::literals;

inline constexpr std::string_view kProgram = "PROGRAM"sv;
inline constexpr std::string_view kProcedure = "PROCEDURE"sv;
inline constexpr std::string_view kAttribute = "ATTRIBUTE"sv;
inline constexpr std::string_view kAttrEnd = "ATTR_END"sv;
inline constexpr std::string_view kBegin = "BEGIN"sv;
// The reader also hands this word out when the file has no more lines, so that open sequences
// close by the ordinary path.
inline constexpr std::string_view kEnd = "END"sv;
inline constexpr std::string_view kElse = "ELSE"sv;
inline constexpr std::string_view kText = "TEXT"sv;
inline constexpr std::string_view kText2 = "TEXT2"sv;
inline constexpr std::string_view kParameter = "PARAMETER"sv;
inline constexpr std::string_view kTextEnd = "TEXTEND"sv;
inline constexpr std::string_view kRotate = "ROTATE"sv;
inline constexpr std::string_view kRotate2 = "ROTATE2"sv;
inline constexpr std::string_view kRotateRoot = "ROTATE_ROOT"sv;
inline constexpr std::string_view kCenterRoot = "CENTER_ROOT"sv;
inline constexpr std::string_view kSize = "GROESSE"sv;
inline constexpr std::string_view kSize2 = "GROESSE2"sv;
inline constexpr std::string_view kSizeName = "GROESSE_NAME"sv;
inline constexpr std::string_view kSizeRootName = "GROESSE_ROOTNAME"sv;
inline constexpr std::string_view kName = "NAME"sv;

// Statement lines.
inline constexpr std::string_view kUndefined = "UNDEFINED"sv;
// The first two characters must stay distinct among the statement words: AN is a statement, XI and
// XC are branch labels, EX an exit beside the EN of END.
inline constexpr std::string_view kStatement = "ANWEISUNG"sv;
inline constexpr std::string_view kExit = "EXIT"sv;
inline constexpr std::string_view kWhile = "WHILE"sv;
inline constexpr std::string_view kRepeat = "REPEAT"sv;
inline constexpr std::string_view kFor = "FOR"sv;
inline constexpr std::string_view kIf = "IF"sv;
inline constexpr std::string_view kCase = "CASE"sv;
inline constexpr std::string_view kParallel = "PARALLEL"sv;
inline constexpr std::string_view kXIf = "XIF"sv;
inline constexpr std::string_view kXCase = "XCASE"sv;

// The settings block, in the order it is written.
inline constexpr std::string_view kTHCENTER = "THCENTER"sv;
inline constexpr std::string_view kTVCENTER = "TVCENTER"sv;
inline constexpr std::string_view kDOFF = "DOFF"sv;
inline constexpr std::string_view kOBJ_OUT = "OBJ_OUT"sv;
inline constexpr std::string_view kPreview = "PREVIEW"sv;
inline constexpr std::string_view kTextFactor = "TEXTFAKTOR"sv;
inline constexpr std::string_view kCharFile = "CHAR_FILE"sv;
// Lines of the file are CP437, so the umlaut and the sharp s must be converted for the comparison
// to match.
inline constexpr std::string_view kPrintScale = "AUSDRUCKSVERGRÖßERUNG"_cp437;
inline constexpr std::string_view kFitMode = "ANPASSUNG"sv;
inline constexpr std::string_view kLineThickness = "LINIENDICKE"sv;
// The blank belongs to the keyword; its value stands on the next line.
inline constexpr std::string_view kMarginLeft = "RAND LINKS"sv;
inline constexpr std::string_view kMarginRight = "RAND RECHTS"sv;
inline constexpr std::string_view kMarginTop = "RAND OBEN"sv;
inline constexpr std::string_view kMarginBottom = "RAND UNTEN"sv;
inline constexpr std::string_view kNewPage = "NEUE SEITE"sv;
inline constexpr std::string_view kGap = "ABSTAND"sv;
inline constexpr std::string_view kTrue = "TRUE"sv;
inline constexpr std::string_view kFalse = "FALSE"sv;

// ANPASSUNG values, in the order of their codes 0 to 4.
inline constexpr std::string_view kFitModeNames[5] = {"NIE"sv, "BLATT"sv, "FRAGE"sv, "AUTO"sv, "IMMER"sv};

}  // namespace tavo::smd
