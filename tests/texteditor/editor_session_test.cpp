// Leaving the editor, the restore copy, help, block files and the mouse.
#include "editor_fixture.h"
#include "platform/cp437.h"
#include "texteditor/search_replace.h"

namespace tavo {
namespace {

using namespace literals;
using test::lines_of;
using test::make_text;

class EditorSessionTest : public test::EditorFixture {
 protected:
  // The first button of the centred message box.
  std::string click_first_button() const {
    // The position is read while the script is being put together, before the editor opens the
    // box, so box_x and box_y must already be those of the coming box. The second button lies 160
    // - 64 = 96 pixels further right.
    const int x = ui->box.box_x + 64 + 40;
    const int y = ui->box.box_y + 90;
    return "click left " + std::to_string(x) + " " + std::to_string(y);
  }
  std::string click_second_button() const {
    const int x = ui->box.box_x + 160 + 40;
    const int y = ui->box.box_y + 90;
    return "click left " + std::to_string(x) + " " + std::to_string(y);
  }
};

TEST_F(EditorSessionTest, EscAnsweredJaGivesTheTextBackAsItWas) {
  TextLineList text = make_text({"abc", "def"});
  restore = true;
  // The answer Ja ends the editor, so no Alt-F4 is added. The typed zz and the deleted line are
  // both undone.
  edit(text, "type zz\nkey Down\nkey Ctrl+Y\nkey Esc\n" + click_first_button(), false);
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"abc", "def"}));
  EXPECT_TRUE(restore);
}

TEST_F(EditorSessionTest, EscAnsweredNeinGoesOnEditing) {
  TextLineList text = make_text({"abc"});
  restore = true;
  // Nein returns to the same cursor position: y lands after z and both stand before abc.
  edit(text, "type z\nkey Esc\n" + click_second_button() + "\ntype y");
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"zyabc"}));
  EXPECT_FALSE(restore);
}

TEST_F(EditorSessionTest, EscWithoutACopyKeepsTheText) {
  TextLineList text = make_text({"abc"});
  restore = false;
  // The script has no answer for a question: without a copy Esc must leave at once, or the script
  // would run out and throw.
  edit(text, "type z\nkey Esc", false);
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"zabc"}));
  // The flag comes back true although the text was kept, so it does not prove that a text was
  // restored. In the cases that end with Alt-F4 it comes back false.
  EXPECT_TRUE(restore);
}

TEST_F(EditorSessionTest, F10RestoresTheCopyAndGoesToTheStart) {
  TextLineList text = make_text({"abc", "def"});
  restore = true;
  cursor = {2, 2, 2};
  edit(text, "type zz\nkey Enter\nkey F10\ntype q");
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"qabc", "def"}));
  EXPECT_EQ(cursor.column, 2);
  EXPECT_EQ(cursor.line_number, 1);
  EXPECT_FALSE(restore);
}

TEST_F(EditorSessionTest, NilTextBecomesOneLineAndTheCursorIsClamped) {
  TextLineList text;
  cursor = {3, 9, 7};
  edit(text, "type a");
  // The line is clamped to the only one there is, but column 3 is kept, so the a is preceded by
  // two blanks.
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"  a"}));
  EXPECT_EQ(cursor.line_number, 1);
  EXPECT_EQ(cursor.row, 1);
}

TEST_F(EditorSessionTest, MouseClickEndsEditing) {
  TextLineList text = make_text({"abc"});
  edit(text, "type x\nclick left 100 100", false);
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"xabc"}));
}

TEST_F(EditorSessionTest, MouseMotionMovesTheCursorOnlyWhenSwitchedOn) {
  TextLineList text = make_text({"abc", "def"});
  // The motion to the right takes the cursor one column on, so x lands between a and b.
  edit(text, "move 500 240\ntype x");
  EXPECT_EQ(lines_of(text)[0], "axbc");
  settings.editor_mouse = false;
  TextLineList other = make_text({"abc"});
  cursor = {};
  edit(other, "move 100 240\ntype x");
  EXPECT_EQ(lines_of(other)[0], "xabc");
}

TEST_F(EditorSessionTest, KeepsInsertModeAndAutoIndentBetweenCalls) {
  TextLineList text = make_text({"abc"});
  edit(text, "key Ins\nkey Ctrl+Q\ntype i");
  EXPECT_FALSE(editor.insert_mode);
  EXPECT_FALSE(editor.auto_indent);
  cursor = {};
  // The same editor state goes into both calls. Overwrite mode is still on, so X replaces a
  // instead of pushing it along.
  edit(text, "type X");
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"Xbc"}));
}

// Answers every box with its first button and keeps the texts.
class RecordingDialogs : public Dialogs {
 public:
  // Returns at once without reading input, so scripts used with this class hold no keys for boxes.
  // The text is copied because a string_view does not own it.
  int message_box(int, std::string_view text, int, std::string_view) override {
    texts.emplace_back(text);
    return 1;
  }
  std::vector<std::string> texts;
};

TEST_F(EditorSessionTest, F1WithoutTheHelpFileShowsTheMissingHelpBox) {
  RecordingDialogs recording;
  Dialogs* previous = set_dialogs(&recording);
  editor.program_dir = "C:\\TAVO\\";
  TextLineList text = make_text({"abc"});
  edit(text, "type x\nkey F1\ntype y");
  // recording is local to the case, so the former dialogs must be back before it ends. This stands
  // before the ASSERT, which leaves the function when it fails.
  set_dialogs(previous);
  ASSERT_EQ(recording.texts.size(), 1u);
  EXPECT_EQ(recording.texts[0],
            "*********** FEHLER ***********|File TAVO.HLP nicht im Ordner|C:\\TAVO\\|gefunden!|Keine Hilfe möglich!"_cp437);
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"xyabc"}));
}

TEST_F(EditorSessionTest, F1CallsTheHelpViewerWithTheEditorTopic) {
  RecordingDialogs recording;
  Dialogs* previous = set_dialogs(&recording);
  std::string asked;
  // With a viewer set that reports kOk, F1 asks it for the topic and shows no box.
  editor.show_help_topic = [&](std::string_view title) {
    asked = title;
    return kOk;
  };
  TextLineList text = make_text({"abc"});
  edit(text, "key F1");
  set_dialogs(previous);
  EXPECT_EQ(asked, " - Die Editoren");
  EXPECT_TRUE(recording.texts.empty());
}

TEST_F(EditorSessionTest, BlockWrittenAndReadBackInsertsExactlyItsLines) {
  TextLineList text = make_text({"one", "two", "three", "four"});
  cursor = {1, 2, 2};
  edit(text,
       "key Ctrl+K\ntype b\nkey Down\nkey Down\nkey Ctrl+K\ntype k\n"
       "key Ctrl+K\ntype w\ntype T:\\BLK.TXT\nkey Enter\n"
       "key Ctrl+Q\ntype r\nkey Ctrl+K\ntype r\ntype blk.txt\nkey Enter");
  // The block's last piece, the empty part before four, is written as a line too, hence the second
  // CR LF at the end.
  EXPECT_EQ(file_bytes("BLK.TXT"), "two\r\nthree\r\n\r\n");
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"two", "three", "one", "two", "three", "four"}));
  EXPECT_EQ(editor.markers.begin.line, 1);
  EXPECT_EQ(editor.markers.begin.column, 1);
  EXPECT_EQ(editor.markers.end.line, 3);
  EXPECT_EQ(editor.markers.end.column, 1);
}

TEST_F(EditorSessionTest, OneLineBlockIsWrittenWithoutLineEndAndTabsStay) {
  TextLineList text = make_text({"a\tbc d"});
  edit(text,
       "key Right\nkey Ctrl+K\ntype b\nkey Right\nkey Right\nkey Right\nkey Ctrl+K\ntype k\n"
       "key Ctrl+K\ntype w\ntype one.txt\nkey Enter");
  // The first Right passes a, the next three pass the tab, b and c: a tab is one step and is
  // written as one character.
  EXPECT_EQ(file_bytes("ONE.TXT"), "\tbc");
}

TEST_F(EditorSessionTest, ReadingAMissingFilePromptsAgain) {
  std::ofstream(dir / "PART.TXT", std::ios::binary) << "xy";
  TextLineList text = make_text({"ab"});
  cursor = {2, 1, 1};
  std::string erase;
  // The prompt returns with the rejected name still in it; nosuch.txt has ten characters, so ten
  // Backspaces empty it.
  for (int i = 0; i < 10; ++i) erase += "key Backspace\n";
  edit(text, "key Ctrl+K\ntype r\ntype nosuch.txt\nkey Enter\n" + erase + "key Enter");
  // A prompt answered empty ends the command; nothing was inserted.
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"ab"}));
  cursor = {2, 1, 1};
  // Here Esc leaves the second prompt, and the command is given again with a file that exists.
  edit(text, "key Ctrl+K\ntype r\ntype nosuch.txt\nkey Enter\nkey Esc\nkey Ctrl+K\ntype r\ntype part.txt\nkey Enter");
  // A file without a line end goes into the current line: xy is put in at column 2 and marked from
  // column 2 to 4.
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"axyb"}));
  EXPECT_EQ(editor.markers.begin.column, 2);
  EXPECT_EQ(editor.markers.end.column, 4);
}

TEST_F(EditorSessionTest, WritingToABadPathShowsTheDosError) {
  RecordingDialogs recording;
  Dialogs* previous = set_dialogs(&recording);
  TextLineList text = make_text({"abc"});
  edit(text,
       "key Ctrl+K\ntype b\nkey Right\nkey Ctrl+K\ntype k\n"
       "key Ctrl+K\ntype w\ntype T:\\NO\\DIR\\X.TXT\nkey Enter");
  // The former dialogs return before the ASSERT, so a failure cannot leave the local object in
  // use.
  set_dialogs(previous);
  ASSERT_EQ(recording.texts.size(), 1u);
  EXPECT_NE(recording.texts[0].find("DOS"), std::string::npos) << recording.texts[0];
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"abc"}));
}

TEST_F(EditorSessionTest, PromptEditing) {
  std::string value = "ab";
  bool literal = false;
  // A result of false means that the prompt goes on, true that it has ended. The character is
  // added at the end, which makes abc.
  EXPECT_FALSE(prompt_key(value, BiosKey{'c', 0}, literal));
  EXPECT_FALSE(prompt_key(value, BiosKey{7, 0}, literal));  // ^G drops the first
  EXPECT_EQ(value, "bc");
  EXPECT_FALSE(prompt_key(value, BiosKey{0, 72}, literal));  // extended: nothing
  // Sets literal, which the caller carries from key to key; it holds for one key, so the first CR
  // below is stored and the second ends the prompt.
  EXPECT_FALSE(prompt_key(value, BiosKey{16, 0}, literal));  // ^P
  EXPECT_FALSE(prompt_key(value, BiosKey{13, 0}, literal));  // a literal CR
  EXPECT_EQ(value, "bc\r");
  EXPECT_TRUE(prompt_key(value, BiosKey{13, 0}, literal));
  std::string longer(32, 'x');
  // The value already has 32 characters, so one more ends the prompt.
  EXPECT_TRUE(prompt_key(longer, BiosKey{'y', 0}, literal));  // beyond 32 characters
  // Esc ends the prompt as well, but empties the value, which callers can take for an abandoned
  // command.
  EXPECT_TRUE(prompt_key(value, BiosKey{27, 0}, literal));
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace tavo
