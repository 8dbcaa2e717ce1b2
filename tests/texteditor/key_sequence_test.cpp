// The real editor on a list, driven by scripted keys: the resulting list,
// cursor and block markers of each case.
#include <optional>

#include "editor_fixture.h"

namespace tavo {
namespace {

using test::lines_of;
using test::make_text;

struct Marks {
  int begin_column, begin_line, end_column, end_line;
  // Compared with the set flag of both markers. Hiding or deleting a block turns it false while
  // the positions stay as they were, so such cases still check the numbers.
  bool set = true;
};

// One row of the table: text and cursor before, the key script, and the state expected once edit
// returns. Rows are filled by position, so one that gives bells must first spell out marks as
// std::nullopt.
struct KeyCase {
  const char* name;
  std::vector<std::string> lines;
  // Column, line and window row, each from 1. The column may lie beyond the end of the line:
  // typing x at column 5 of "ab" pads it to "ab  x".
  EditorCursor start;
  // Commands separated by line feeds; the last may go without one. A prompt opened by one command
  // is answered by those after it.
  std::string keys;
  // The lines as stored: a typed Tab is one tab character, and an edited line has lost its
  // trailing blanks. A lone Tab thus leaves an empty line although the cursor stands at column 9.
  std::vector<std::string> expected;
  // A forward search ends one past the match, a backward one on its first character: Name at
  // columns 3 to 6 gives 7, and foo at columns 7 to 9 also gives 7.
  EditorCursor cursor;
  // When left out, the markers are not compared at all, so a case that depends on them has to
  // state them.
  std::optional<Marks> marks = std::nullopt;
  // Rings expected for refused input. The default of zero is compared too, so a case without a
  // value demands silence.
  int bells = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase; without it a failing case is printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Answers only the prompt for the search text and leaves the one for the options open: a case adds
// U, W or nothing, then Enter. It must stay above kCases, whose initialisers read it at start-up
// in order of definition.
const std::string kFindName = "key Ctrl+Q\nkey Ctrl+F\ntype Name\nkey Enter\n";
const std::string k40(40, 'a');

// Each copy ends in a line feed, so the result can stand in the middle of a script. A count of
// zero gives an empty string.
std::string repeat(const std::string& line, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += line + "\n";
  return out;
}

const KeyCase kCases[] = {
    {"TabAtColumnOneFillsToNine", {""}, {1, 1, 1}, "key Tab\ntype x", {"\tx"}, {10, 1, 1}},
    {"BackspaceAtNineDeletesTheTab", {""}, {1, 1, 1}, "key Tab\ntype x\nkey Left\nkey Backspace", {"x"}, {1, 1, 1}},
    {"LoneTabIsATrailingBlank", {""}, {1, 1, 1}, "key Tab", {""}, {9, 1, 1}},
    {"TrailingBlanksGoWhenTheLineIsLeft", {"", "z"}, {1, 1, 1}, "type ab\nkey Space\nkey Space\nkey Down",
     {"ab", "z"}, {5, 2, 2}},
    // Lines the cursor only passes keep their bytes (a printer definition's
    // sequences end in blanks); an edited line is stored as above.
    {"PassedLinesKeepTrailingBlanks", {"ESC E  ", "a\t ", "z"}, {1, 1, 1}, "key Down\nkey Down\nkey Up\nkey Up",
     {"ESC E  ", "a\t ", "z"}, {1, 1, 1}},
    {"AnEditedLineLosesThem", {"ab  ", "z  "}, {1, 1, 1}, "type x\nkey Down\nkey Up", {"xab", "z  "}, {2, 1, 1}},
    {"ASearchPassesLinesUnchanged", {"a  ", "b \t", "x Name"}, {1, 1, 1}, kFindName + "key Enter",
     {"a  ", "b \t", "x Name"}, {7, 3, 3}},
    {"AutoIndentEnterKeepsIndentation", {"    abc def"}, {9, 1, 1}, "key Enter", {"    abc", "    def"}, {5, 2, 2}},
    {"EnterInIndentationGetsNone", {"    abc"}, {3, 1, 1}, "key Enter", {"", "  abc"}, {1, 2, 2}},
    {"OverwriteEnterMovesWithoutSplitting", {"abc", "xyz"}, {2, 1, 1}, "key Ins\nkey Enter", {"abc", "xyz"},
     {1, 2, 2}},
    {"OverwriteReplacesTheCharacter", {"abc"}, {2, 1, 1}, "key Ins\ntype X", {"aXc"}, {3, 1, 1}},
    {"CtrlYOnTheOnlyLineEmptiesIt", {"abc"}, {3, 1, 1}, "key Ctrl+Y", {""}, {1, 1, 1}},
    {"CtrlYDeletesALine", {"a", "b", "c"}, {1, 2, 2}, "key Ctrl+Y", {"a", "c"}, {1, 2, 2}},
    {"Expanded255OnlyRings", {"\t" + std::string(247, 'a')}, {100, 1, 1}, "type x", {"\t" + std::string(247, 'a')},
     {100, 1, 1}, std::nullopt, 1},
    {"StoredLineLimitRings", {std::string(254, 'a')}, {10, 1, 1}, "type x", {std::string(254, 'a')}, {10, 1, 1},
     std::nullopt, 1},
    {"CursorBeyond254Rings", {""}, {255, 1, 1}, "type x", {""}, {255, 1, 1}, std::nullopt, 1},
    {"TypingPadsBeyondTheEnd", {"ab"}, {5, 1, 1}, "type x", {"ab  x"}, {6, 1, 1}},
    {"SearchIgnoringCase", {"a NAME b"}, {1, 1, 1}, kFindName + "type U\nkey Enter", {"a NAME b"}, {7, 1, 1}},
    {"SearchWholeWordsSkipsNamen", {"Namen Name"}, {1, 1, 1}, kFindName + "type W\nkey Enter", {"Namen Name"},
     {11, 1, 1}},
    {"SearchRespectsCase", {"NAME", "x Name"}, {1, 1, 1}, kFindName + "key Enter", {"NAME", "x Name"}, {7, 2, 2}},
    {"BackwardSearchAcrossLines", {"foo 1 foo", "bar"}, {1, 2, 2},
     "key Ctrl+Q\nkey Ctrl+F\ntype foo\nkey Enter\ntype b\nkey Enter", {"foo 1 foo", "bar"}, {7, 1, 1}},
    {"SearchInCompressedPositions", {"\tab", "x"}, {1, 2, 2},
     "key Ctrl+Q\nkey Ctrl+F\ntype ab\nkey Enter\ntype b\nkey Enter", {"\tab", "x"}, {9, 1, 1}},
    {"NotFoundWaitsForEsc", {"abc"}, {2, 1, 1}, kFindName + "key Enter\ntype x\nkey Esc", {"abc"}, {2, 1, 1}},
    {"RepeatFindsTheNext", {"x a a"}, {1, 1, 1},
     "key Ctrl+Q\nkey Ctrl+F\ntype a\nkey Enter\nkey Enter\nkey Ctrl+L", {"x a a"}, {6, 1, 1}},
    {"ReplaceGlobalWithoutQuestions", {"a x a", "ya"}, {1, 1, 1},
     "key Ctrl+Q\nkey Ctrl+A\ntype a\nkey Enter\ntype bb\nkey Enter\ntype gn\nkey Enter\n" + repeat("wait 1", 4),
     {"bb x bb", "ybb"},
     {4, 2, 2}},
    {"ReplaceAnsweredNThenJ", {"a a"}, {1, 1, 1},
     "key Ctrl+Q\nkey Ctrl+A\ntype a\nkey Enter\ntype b\nkey Enter\ntype G\nkey Enter\ntype n\ntype J", {"a b"},
     {4, 1, 1}},
    {"ReplaceAnsweredNWithoutGStops", {"a a"}, {1, 1, 1},
     "key Ctrl+Q\nkey Ctrl+A\ntype a\nkey Enter\ntype b\nkey Enter\nkey Enter\ntype N", {"a a"}, {2, 1, 1}},
    {"ReplaceEscEndsAtOnce", {"a a"}, {1, 1, 1},
     "key Ctrl+Q\nkey Ctrl+A\ntype a\nkey Enter\ntype b\nkey Enter\ntype G\nkey Enter\ntype J\nkey Esc", {"b a"},
     {3, 1, 1}},
    {"CopyWithTheCursorInsideDoesNothing", {"abcdef"}, {1, 1, 1},
     "key Ctrl+K\ntype b\n" + repeat("key Right", 4) + "key Ctrl+K\ntype k\nkey Left\nkey Left\nkey Ctrl+K\ntype c",
     {"abcdef"}, {3, 1, 1}, Marks{1, 1, 5, 1}},
    {"CopyOneLineBlock", {"abc", "x"}, {1, 1, 1},
     "key F11\nkey Right\nkey Right\nkey F12\nkey Down\nkey Ctrl+K\nkey Ctrl+C", {"abc", "x ab"}, {3, 2, 2},
     Marks{3, 2, 5, 2}},
    {"MoveLineBlockDown", {"one", "two", "three"}, {1, 1, 1},
     "key Ctrl+K\ntype L\nkey Down\nkey Ctrl+K\ntype v", {"two", "one", "three"}, {1, 2, 2}, Marks{1, 2, 1, 3}},
    {"DeleteBlockKeepsTheTextRight", {"abcdef"}, {2, 1, 1},
     "key Ctrl+K\ntype b\n" + repeat("key Right", 3) + "key Ctrl+K\ntype k\nkey Right\nkey Ctrl+K\ntype y", {"aef"},
     {3, 1, 1}, Marks{2, 1, 5, 1, false}},
    {"DeleteBlockOverLines", {"ab", "cd", "ef"}, {2, 1, 1},
     "key Ctrl+K\ntype b\nkey Down\nkey Ctrl+K\ntype k\nkey Down\nkey Ctrl+K\ntype y", {"ad", "ef"}, {2, 2, 2},
     Marks{2, 1, 2, 2, false}},
    {"IndentWithEndColumnOne", {"a", "b", "c"}, {1, 1, 1},
     "key Ctrl+K\ntype b\nkey Down\nkey Down\nkey Ctrl+K\ntype k\nkey Up\nkey Ctrl+K\ntype i", {" a", " b", "c"},
     {2, 1, 1}, Marks{2, 1, 1, 3}},
    {"UnindentTakesOneBlank", {"  a", "b", " c"}, {1, 1, 1},
     "key Ctrl+K\ntype b\nkey Down\nkey Down\nkey Ctrl+Q\ntype d\nkey Ctrl+K\ntype k\nkey Up\nkey Ctrl+K\ntype u",
     {" a", "b", "c"}, {1, 1, 1}, Marks{1, 1, 2, 3}},
    {"MarkWord", {"foo bar"}, {6, 1, 1}, "key Ctrl+K\ntype t", {"foo bar"}, {6, 1, 1}, Marks{5, 1, 8, 1}},
    {"HideBlock", {"abc"}, {1, 1, 1}, "key Ctrl+K\ntype l\nkey Ctrl+K\ntype h", {"abc"}, {1, 1, 1},
     Marks{1, 1, 1, 1, false}},
    {"GoToBlockBegin", {"a", "bcd", "e"}, {1, 2, 2},
     "key Right\nkey Right\nkey Ctrl+K\ntype b\nkey Ctrl+Q\ntype r\nkey Ctrl+Q\ntype b", {"a", "bcd", "e"},
     {3, 2, 2}, Marks{3, 2, 1, 1}},
    {"MarkersFollowAnInsertion", {"abcdef"}, {3, 1, 1},
     "key Ctrl+K\ntype b\nkey Right\nkey Right\nkey Ctrl+K\ntype k\nkey Ctrl+Q\ntype s\ntype x", {"xabcdef"},
     {2, 1, 1}, Marks{4, 1, 6, 1}},
    {"MarkersFollowASplit", {"abcdef"}, {4, 1, 1},
     "key Ctrl+K\ntype b\nkey Right\nkey Right\nkey Ctrl+K\ntype k\nkey Left\nkey Left\nkey Left\nkey Ctrl+N",
     {"ab", "cdef"}, {3, 1, 1}, Marks{2, 2, 4, 2}},
    {"DelJoinsThePaddedLine", {"ab", "cd"}, {5, 1, 1}, "key Del", {"ab  cd"}, {5, 1, 1}},
    {"BackspaceJoinsToThePreviousLine", {"ab", "cd"}, {1, 2, 2}, "key Backspace", {"abcd"}, {3, 1, 1}},
    {"JoinTooLongRings", {std::string(200, 'a'), std::string(60, 'b')}, {1, 2, 2}, "key Backspace",
     {std::string(200, 'a'), std::string(60, 'b')}, {1, 2, 2}, std::nullopt, 1},
    {"CtrlTDeletesWordAndBlanks", {"foo  bar"}, {1, 1, 1}, "key Ctrl+T", {"bar"}, {1, 1, 1}},
    {"CtrlTOnAPunctuationMark", {"(a"}, {1, 1, 1}, "key Ctrl+T", {"a"}, {1, 1, 1}},
    {"QuickYDeletesToTheEnd", {"abcdef"}, {3, 1, 1}, "key Ctrl+Q\nkey Ctrl+Y", {"ab"}, {3, 1, 1}},
    {"CtrlNSplitsAndStays", {"abcd"}, {3, 1, 1}, "key Ctrl+N", {"ab", "cd"}, {3, 1, 1}},
    {"WordRightOverLines", {"ab cd", "ef"}, {1, 1, 1}, "key Ctrl+Right\nkey Ctrl+Right\nkey Ctrl+F",
     {"ab cd", "ef"}, {1, 2, 2}},
    {"WordLeftToThePreviousLineEnd", {"ab cd", "  ef"}, {3, 2, 2}, "key Ctrl+Left", {"ab cd", "  ef"}, {6, 1, 1}},
    {"WordLeftToTheWordStart", {"ab cde"}, {6, 1, 1}, "key Ctrl+A", {"ab cde"}, {4, 1, 1}},
    {"EndAndHome", {"abc"}, {2, 1, 1}, "key End\ntype x\nkey Home\ntype y", {"yabcx"}, {2, 1, 1}},
    {"CtrlEndGoesToTheWindowBottom", {"a", "b", "cd"}, {1, 1, 1}, "key Ctrl+End", {"a", "b", "cd"}, {1, 3, 3}},
    {"QuickCGoesToTheTextEnd", {"a", "b", "cd"}, {1, 1, 1}, "key Ctrl+Q\ntype c", {"a", "b", "cd"}, {3, 3, 3}},
    {"PageDownAndUp", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                       "17", "18", "19", "20"},
     {1, 1, 1}, "key PgDn\ntype x", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                     "x15", "16", "17", "18", "19", "20"},
     {2, 15, 1}},
    {"PageDownReachingTheLastLine", {"1", "2", "3"}, {1, 1, 1}, "key PgDn", {"1", "2", "3"}, {1, 3, 1}},
    {"ScrollUpKeepsTheLine", {"1", "2", "3"}, {1, 2, 2}, "key Ctrl+Z", {"1", "2", "3"}, {1, 2, 1}},
    {"ScrollUpOnRowOneMovesDown", {"1", "2", "3"}, {1, 1, 1}, "key Ctrl+Z", {"1", "2", "3"}, {1, 2, 1}},
    {"ScrollDownAtTheTopDoesNothing", {"1", "2"}, {1, 2, 2}, "key Ctrl+W", {"1", "2"}, {1, 2, 2}},
    {"LiteralControlCharacter", {""}, {1, 1, 1}, "key Ctrl+P\nkey Ctrl+A", {"\x01"}, {2, 1, 1}},
    {"RestoreLineUndoesUnstoredChanges", {"abc"}, {1, 1, 1}, "type xy\nkey Ctrl+Q\ntype l", {"abc"}, {3, 1, 1}},
    {"AutoIndentSwitchedOff", {"  a"}, {4, 1, 1}, "key Ctrl+Q\ntype i\nkey Enter", {"  a", ""}, {1, 2, 2}},
};

// GoogleTest builds a new fixture object for each row, so values held in its members do not carry
// over from one case to the next.
class KeySequenceTest : public test::EditorFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequenceTest, ListCursorAndMarkers) {
  const KeyCase& c = GetParam();
  TextLineList text = make_text(c.lines);
  // edit is given no cursor and works on the fixture's, so this has to be set before the keys run.
  cursor = c.start;
  edit(text, c.keys);
  EXPECT_EQ(lines_of(text), c.expected);
  EXPECT_EQ(cursor.column, c.cursor.column);
  EXPECT_EQ(cursor.line_number, c.cursor.line_number);
  EXPECT_EQ(cursor.row, c.cursor.row);
  if (c.marks) {
    const BlockMarkers& m = editor.markers;
    EXPECT_EQ(m.begin.column, c.marks->begin_column);
    EXPECT_EQ(m.begin.line, c.marks->begin_line);
    EXPECT_EQ(m.end.column, c.marks->end_column);
    EXPECT_EQ(m.end.line, c.marks->end_line);
    EXPECT_EQ(m.begin.set, c.marks->set);
    EXPECT_EQ(m.end.set, c.marks->set);
  }
  EXPECT_EQ(bells(), c.bells);
  // Expected false even in the case that takes back a line's changes with Ctrl+Q and l, so undoing
  // one line must not raise this flag.
  EXPECT_FALSE(restore);
}

// The case name becomes part of the test name, so it must be unique and consist of letters, digits
// or underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(Cases, KeySequenceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tavo
