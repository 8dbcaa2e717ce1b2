/*
 * Fixes the words of the NSD format in one place, as compile-time string views: element names,
 * standard attributes, keyword attributes with their usual values, and the attributes of TAVO's
 * own namespace. The strings are the file format itself. Renaming a constant is harmless, but
 * changing its string makes files already written lose that item when read. XML compares names by
 * exact case, so the mixed case of "qTrue" or "counterVar" matters.
 */
#pragma once
// Element and attribute names of NSD diagrams, and the attributes of TAVO's
// own namespace that carry what the format cannot say.
#include <string_view>

namespace tavo::nsd {

using namespace std::string_view_literals;

// The namespace of TAVO's attributes; other readers ignore them.
inline constexpr std::string_view kTavoNamespace = "https://tavo.invalid/nsd/1"sv;
// Only shorthand within a document: by the rules of XML namespaces, the URI that the prefix is
// bound to identifies the attributes.
inline constexpr std::string_view kTavoPrefix = "tavo"sv;
// A namespace name is compared character by character and not fetched, so even an added slash
// would make it a different namespace.
inline constexpr std::string_view kNsdNamespace = "https://structorizer.fisch.lu"sv;
inline constexpr std::string_view kFormatVersion = "3.32"sv;

// Elements.
inline constexpr std::string_view kRoot = "root"sv;
// A sequence that holds elements, as do the names with a leading "q" below. The import's notes
// count a missing one as a loss and tell that it was created empty.
inline constexpr std::string_view kChildren = "children"sv;
inline constexpr std::string_view kInstruction = "instruction"sv;
inline constexpr std::string_view kCall = "call"sv;
inline constexpr std::string_view kJump = "jump"sv;
inline constexpr std::string_view kAlternative = "alternative"sv;
inline constexpr std::string_view kCase = "case"sv;
inline constexpr std::string_view kParallel = "parallel"sv;
inline constexpr std::string_view kFor = "for"sv;
inline constexpr std::string_view kWhile = "while"sv;
inline constexpr std::string_view kRepeat = "repeat"sv;
inline constexpr std::string_view kForever = "forever"sv;
inline constexpr std::string_view kTry = "try"sv;
// The two branches of an alternative are separate sequences, and so are the three parts of a try.
// TAVO has no try symbol: the import's notes speak of instructions "try", "catch" and "finally"
// set before their parts.
inline constexpr std::string_view kQTrue = "qTrue"sv;
inline constexpr std::string_view kQFalse = "qFalse"sv;
inline constexpr std::string_view kQCase = "qCase"sv;
inline constexpr std::string_view kQPara = "qPara"sv;
inline constexpr std::string_view kQFor = "qFor"sv;
inline constexpr std::string_view kQWhile = "qWhile"sv;
inline constexpr std::string_view kQRepeat = "qRepeat"sv;
inline constexpr std::string_view kQForever = "qForever"sv;
inline constexpr std::string_view kQTry = "qTry"sv;
inline constexpr std::string_view kQCatch = "qCatch"sv;
inline constexpr std::string_view kQFinally = "qFinally"sv;

// Standard attributes.
inline constexpr std::string_view kText = "text"sv;
// Comments, colours and the disabled state have no counterpart in SMD, so each has its own kind of
// loss in the import's notes.
inline constexpr std::string_view kComment = "comment"sv;
inline constexpr std::string_view kColor = "color"sv;
inline constexpr std::string_view kDisabled = "disabled"sv;
inline constexpr std::string_view kRotated = "rotated"sv;
inline constexpr std::string_view kType = "type"sv;
inline constexpr std::string_view kStyle = "style"sv;
// This and the next three are the parts of Counter in nsd_mapping.h: "i := 1" with "n step 2"
// corresponds to i, 1, n and 2.
inline constexpr std::string_view kCounterVar = "counterVar"sv;
inline constexpr std::string_view kStartValue = "startValue"sv;
inline constexpr std::string_view kEndValue = "endValue"sv;
inline constexpr std::string_view kStepConst = "stepConst"sv;
inline constexpr std::string_view kInSeparator = "insep"sv;
// A value of the colour attribute, not an attribute name: white, as six hex digits without a
// leading "#".
inline constexpr std::string_view kNoColour = "ffffff"sv;

// Keyword attributes of <root>.
inline constexpr std::string_view kPreFor = "preFor"sv;
// The three words of a counted loop match pre, post and step of ForKeywords, whose defaults repeat
// those in kKeywords; a change to one needs the same change to the other.
inline constexpr std::string_view kPostFor = "postFor"sv;
inline constexpr std::string_view kStepFor = "stepFor"sv;
// parse_traversal takes no keywords and knows only its own fixed words, so a diagram's own word
// here does not affect it.
inline constexpr std::string_view kPreForIn = "preForIn"sv;
inline constexpr std::string_view kPostForIn = "postForIn"sv;
// Has no member in JumpKeywords, because "leave" quits a loop and not the structogram; the next
// three have one each.
inline constexpr std::string_view kPreLeave = "preLeave"sv;
inline constexpr std::string_view kPreReturn = "preReturn"sv;
inline constexpr std::string_view kPreExit = "preExit"sv;
inline constexpr std::string_view kPreThrow = "preThrow"sv;

// A keyword with the other editor's default, and whether the import turns
// what it marks into TAVO's own form (a counted loop's parts); the others
// stay in the texts as written, so a diagram's own word for them is lost.
struct Keyword {
  std::string_view attribute;
  // Empty where the keyword is by default no word at all.
  std::string_view usual;
  // True only for the three words of the counted loop. If stepFor is "step", "for i <- 1 to 9 step
  // 2" still gives step 2 and the word itself is no longer needed; a diagram's own preWhile has no
  // such use and counts as lost.
  bool converted;
  bool exported;  // declared in every exported diagram
};
// The rows are filled by position, and both the two strings and the two flags have the same type,
// so swapped values would compile without a word. Those exported are the counted loop's words and
// the four jump words.
inline constexpr Keyword kKeywords[] = {
    {"preAlt"sv, ""sv, false, false},       {"postAlt"sv, ""sv, false, false},
    {"preCase"sv, ""sv, false, false},      {"postCase"sv, ""sv, false, false},
    {kPreFor, "for"sv, true, true},         {kPostFor, "to"sv, true, true},
    {kStepFor, "by"sv, true, true},         {kPreForIn, "foreach"sv, false, false},
    {kPostForIn, "in"sv, false, false},     {"preWhile"sv, "while"sv, false, false},
    {"postWhile"sv, ""sv, false, false},    {"preRepeat"sv, "until"sv, false, false},
    {"postRepeat"sv, ""sv, false, false},   {kPreLeave, "leave"sv, false, true},
    {kPreReturn, "return"sv, false, true},  {kPreExit, "exit"sv, false, true},
    {kPreThrow, "throw"sv, false, true},    {"input"sv, "INPUT"sv, false, false},
    {"output"sv, "OUTPUT"sv, false, false},
};

// TAVO attributes (local names; written with the tavo prefix). Symbols:
inline constexpr std::string_view kTavoKind = "kind"sv;  // "undefined" for a placeholder
// Spelled like the standard attribute kText, as kTavoRotated is like kRotated. Only the namespace
// tells them apart, so a lookup by the bare name could take one for the other.
inline constexpr std::string_view kTavoText = "text"sv;
inline constexpr std::string_view kTavoText2 = "text2"sv;
inline constexpr std::string_view kTavoSize = "size"sv;
inline constexpr std::string_view kTavoSize2 = "size2"sv;
inline constexpr std::string_view kTavoRotated = "rotated"sv;
inline constexpr std::string_view kTavoRotated2 = "rotated2"sv;
inline constexpr std::string_view kTavoName = "name"sv;
inline constexpr std::string_view kTavoNameSize = "name_size"sv;
inline constexpr std::string_view kTavoParams = "params"sv;
inline constexpr std::string_view kTavoCentred = "centred"sv;
inline constexpr std::string_view kTavoTurned = "turned"sv;
// Gives the order of the structograms when a new program is imported; diagrams without it come
// after those that have it.
inline constexpr std::string_view kTavoPosition = "position"sv;
// A value of the kind attribute, not an attribute name.
inline constexpr std::string_view kUndefinedKind = "undefined"sv;
// The program line and the settings block, on the main structogram's root.
inline constexpr std::string_view kTavoProgram = "program"sv;
// The settings stand once per program, not per structogram. An import as new takes them from here
// where a diagram has them.
inline constexpr std::string_view kTavoTHCENTER = "thcenter"sv;
inline constexpr std::string_view kTavoTVCENTER = "tvcenter"sv;
inline constexpr std::string_view kTavoDOFF = "doff"sv;
inline constexpr std::string_view kTavoOBJ_OUT = "obj_out"sv;
inline constexpr std::string_view kTavoPreview = "preview"sv;
inline constexpr std::string_view kTavoTextFactor = "text_factor"sv;
inline constexpr std::string_view kTavoCharFile = "char_file"sv;
inline constexpr std::string_view kTavoPrintScale = "print_scale"sv;
inline constexpr std::string_view kTavoFitMode = "fit_mode"sv;
inline constexpr std::string_view kTavoLineThickness = "line_thickness"sv;
inline constexpr std::string_view kTavoMarginLeft = "margin_left"sv;
inline constexpr std::string_view kTavoMarginRight = "margin_right"sv;
inline constexpr std::string_view kTavoMarginTop = "margin_top"sv;
inline constexpr std::string_view kTavoMarginBottom = "margin_bottom"sv;
inline constexpr std::string_view kTavoNewPage = "new_page"sv;
inline constexpr std::string_view kTavoGap = "gap"sv;

}  // namespace tavo::nsd
