#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/cp437.h"
#include "ui/dialogs.h"

namespace tavo {
namespace {

// Answers 1 at once without showing anything, so no user input is needed. Only the latest box is
// kept; the text is copied because a view may not outlive the call.
class RecordingDialogs : public Dialogs {
 public:
  int message_box(int kind, std::string_view text, int, std::string_view) override {
    last_kind = kind;
    last_text = text;
    return 1;
  }
  int last_kind = -1;
  std::string last_text;
};

class ErrorTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tavo_errmsg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    set_error_message_dir(dir_.string() + "/");
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    set_error_message_dir("");
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the next lookup; binary mode keeps CR LF as given.
  void write_messages(const std::string& text) {
    std::ofstream(dir_ / "ERROR.MSG", std::ios::binary) << text;
  }
  // error_text(code) in a child process that, when this one is root, runs
  // as the user nobody (as setpriv --reuid=65534 would), so that file modes
  // count; skips when it cannot become that user.
  std::string text_as_unprivileged_user(ErrorCode code) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    // A process cannot take root back after setuid has given it up, so the switch happens in a
    // child and the test program keeps its rights.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(out[0]);
      std::string text;
      // Groups and group id go first: once the user id is changed, the right to change them is
      // gone.
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        // A leading byte 1 tells the parent that this is a reason to skip and not the looked-up
        // text.
        text = "\001cannot drop root";
      } else if (::geteuid() == 0) {
        text = "\001still root";
      } else {
        text = error_text(code);
      }
      // The child leaves by _exit, so it neither runs the test program's exit handlers nor flushes
      // its copy of the output buffers.
      const ssize_t written = ::write(out[1], text.data(), text.size());
      ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    // read returns 0 only when no write end is open, hence the close of out[1] in the parent
    // beforehand.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The empty return value alone says nothing; callers must look at skipped_ before they compare
    // the text.
    if (!text.empty() && text[0] == '\x01') {
      skipped_ = text.substr(1);
      return {};
    }
    return text;
  }
  std::filesystem::path dir_;
  std::string skipped_;  // why the unprivileged run could not be made
};

TEST_F(ErrorTextTest, FirstLineWithTheCodeNotFollowedByADigitWins) {
  // The longer code stands first on purpose: 142 must pass over "1422:". Code 5 matches "5x:"
  // because x is no digit, and its text starts after the colon and the blanks.
  write_messages("1422:   Zu wenig Speicher\r\n142: Kurz\r\n5x: ohne Doppelpunkt\r\n");
  EXPECT_EQ(error_text(1422), "Zu wenig Speicher");
  EXPECT_EQ(error_text(142), "Kurz");
  EXPECT_EQ(error_text(5), "ohne Doppelpunkt");
  EXPECT_EQ(error_text(7), "Unbekannter Fehler! Nr:>7<");
  EXPECT_EQ(error_text(-1), "Unbekannter Fehler! Nr:>-1<");
}

TEST_F(ErrorTextTest, MissingOrUnreadableFileGivesItsOwnText) {
  EXPECT_EQ(error_text(1422), "Datei ERROR.MSG nicht gefunden!");
  // A directory of that name exists but cannot be read as a file, which must give a different text
  // from a missing file.
  std::filesystem::create_directory(dir_ / "ERROR.MSG");
  EXPECT_EQ(error_text(1422), "Datei ERROR.MSG nicht lesbar!");
  std::filesystem::remove(dir_ / "ERROR.MSG");
  write_messages("1422: Zu wenig Speicher\r\n");
  // Root reads files whatever their mode, so this lookup has to run as another user.
  std::filesystem::permissions(dir_ / "ERROR.MSG", std::filesystem::perms::none);
  const std::string text = text_as_unprivileged_user(1422);
  if (!skipped_.empty()) GTEST_SKIP() << skipped_;
  EXPECT_EQ(text, "Datei ERROR.MSG nicht lesbar!");
}

TEST_F(ErrorTextTest, ReportErrorShowsTheStandardBox) {
  write_messages("1422: Zu wenig Speicher\r\n");
  RecordingDialogs recording;
  Dialogs* previous = set_dialogs(&recording);
  report_error(1422);
  EXPECT_EQ(recording.last_kind, 5);
  EXPECT_EQ(recording.last_text,
            "*********** FEHLER ***********||Struk_U  - Datenbaum:||Zu wenig Speicher");
  // Code 3412 has no line in the file and no unit to name, so the number appears in both lines of
  // the box.
  report_error(3412);
  EXPECT_EQ(recording.last_text,
            "*********** FEHLER ***********||Ort nicht gefunden:3412|Unbekannter Fehler! Nr:>3412<");
  set_dialogs(previous);
}

TEST_F(ErrorTextTest, ErrorsAboutFilesNameTheFileAfterTheText) {
  write_messages("3: Suchweg nicht gefunden\r\n2002: Die Zeichensatzdatei kann|nicht geöffnet werden\r\n"
                 "1642: Formatierung: eine zu bemessende|Sequenz fehlt (NIL)\r\n");
  RecordingDialogs recording;
  ScopedDialogs scoped(recording);
  struct Case {
    ErrorCode code;
    std::string subject;
    std::string expected;
  };
  const std::string deep = "C:\\PROJEKTE\\STRUKTOGRAMME\\SCHULE\\KLASSE10\\ZEICHEN\\SANS.CHR";
  // All three boxes come out at six lines: empty lines give way as the unit, the text or the name
  // needs more. The deep path has 58 characters and is broken after a backslash into 26 and 32.
  const Case cases[] = {
      // Room for the name with the empty lines kept.
      {2002, "C:\\TAVO\\SANS.CHR",
       "*********** FEHLER ***********||OutText  - Vektorzeichen:|Die Zeichensatzdatei kann|nicht geöffnet werden|"
       "C:\\TAVO\\SANS.CHR"},
      // A longer name takes the other empty line too.
      {2002, deep,
       "*********** FEHLER ***********|OutText  - Vektorzeichen:|Die Zeichensatzdatei kann|nicht geöffnet werden|"
       "C:\\PROJEKTE\\STRUKTOGRAMME\\|SCHULE\\KLASSE10\\ZEICHEN\\SANS.CHR"},
      // A unit of two lines and a text of two: one line is left.
      {1642, "C:\\X.SMD",
       "*********** FEHLER ***********|Work_U   -|Formatierungsarbeiten:|Formatierung: eine zu bemessende|"
       "Sequenz fehlt (NIL)|C:\\X.SMD"},
  };
  for (const Case& c : cases) {
    report_error(c.code, c.subject);
    EXPECT_EQ(recording.last_text, c.expected) << c.code;
  }
  // The DOS box takes entry 3 from the same file, adds " !" to it and puts the path on the line
  // below.
  dos_error_box(3, false, "C:\\TAVO\\FEHLT\\");
  EXPECT_EQ(recording.last_text,
            "  *********************|       DOS-Fehler|  *********************|Suchweg nicht gefunden !|"
            "C:\\TAVO\\FEHLT\\");
}

}  // namespace
}  // namespace tavo
