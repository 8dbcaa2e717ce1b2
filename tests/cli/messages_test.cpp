// What tavo-cli says, as a shell user reads it: each message one line
// "tavo-cli: PATH: text" naming the host file, the box's lines joined with
// blanks and its hyphenated words whole, control characters escaped, the
// questions a run answers itself only with --verbose; usage errors in one
// form, the reason and the usage; the command line's conventions.
#include <string>

#include "cli_fixture.h"

namespace tavo::cli_test {
namespace {

// Runs tavo-cli on small files in the test directory and checks exit status, stderr and stdout.
// The first test walks a table of command lines that share one directory and compares the complete
// stderr text, so wording, line ends and the number of messages are pinned. The second mostly
// compares runs with each other: two spellings of one command line must agree, and the usage shown
// after a mistake must be the text that help begins with.
class MessagesTest : public CliTest {};

// Kept with its line end, because it follows a reason line to form a whole expected stderr and is
// also the required start of the help for dump.
const std::string kDumpUsage = "usage: tavo-cli dump FILE.SMD [--layout] [--print-image] [--font FILE.CHR] [--pretty]\n";

TEST_F(MessagesTest, EachRunSaysWhatItSaysInOneLinePerMessage) {
  put("b.smd", slurp(bin_file("BEISPIEL.SMD")));
  // A second copy, so that converting b.smd to x.smd meets an existing target and the overwrite
  // question comes up.
  put("x.smd", slurp(bin_file("BEISPIEL.SMD")));
  // The directory takes the place of a file in three ways: as a named input, as the --ini file,
  // and as redirected standard input, where opening succeeds and the reading fails.
  std::filesystem::create_directories(dir_ / "ordner");
  // A damaged file whose shown line holds an escape sequence and a tab.
  put("kaputt.smd", "PROCEDURE \x1b[31mRot\tX\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\nKAPUTT\r\n");
  // A structogram past the nesting limit: the box hyphenates "ver-|schachtelt".
  std::string deep = "PROGRAM P\r\nPROCEDURE TIEF\r\nATTRIBUTE\r\nATTR_END\r\nBEGIN\r\n";
  // Opens 256 loops inside each other, one more than the 255 levels the expected message names.
  for (int i = 0; i < 256; ++i) deep += "WHILE\r\nATTRIBUTE\r\nATTR_END\r\n";
  deep += "ANWEISUNG\r\nATTRIBUTE\r\nATTR_END\r\n";
  // Closes 257 blocks, the 256 loops and the BEGIN of the procedure, so the file is complete and
  // its depth is the reason for the refusal.
  for (int i = 0; i < 257; ++i) deep += "END\r\n";
  put("tief.smd", deep);
  const std::string bin = TAVO_BIN_DIR;
  // An empty err means that the run has to stay silent.
  struct Case {
    std::string args;
    int status;
    std::string err;
  };
  // Status 1 stands for trouble with a file or its content, 2 for a refused command line, 0 for a
  // finished run. The rows run from top to bottom in the same directory, so x.smd is still there
  // when the --verbose row converts onto it again. This test does not create l.ssd, so the
  // --tab-width 1 row also expects the bad number to be reported ahead of the missing file.
  const Case cases[] = {
      {"dump fehlt.smd", 1, "tavo-cli: fehlt.smd: Ein File unter dem Namen »fehlt.smd« existiert nicht!\n"},
      {"dump ordner", 1, "tavo-cli: ordner: »ordner« ist ein Verzeichnis und kein File!\n"},
      {"dump - <ordner", 1,
       "tavo-cli: Standardeingabe: error 100: Lesefehler auf dem Datenträger\n"
       "tavo-cli: Standardeingabe: Inhalt der aktuellen Zeile: Zeile:END - Inhalt:\n"},
      {"dump kaputt.smd", 1,
       "tavo-cli: kaputt.smd: error 1285: Abbruch: fehlerhafter Inhalt oder Abbruch durch den Benutzer\n"
       "tavo-cli: kaputt.smd: Inhalt der aktuellen Zeile: Zeile:PROCEDURE \\x1b[31mRot\\tX - Inhalt:\n"},
      {"dump tief.smd", 1,
       "tavo-cli: tief.smd: Fehler beim Laden: Das Struktogramm in Zeile 2 TIEF ist tiefer als 255 Ebenen "
       "verschachtelt und wird übergangen.\n"},
      {"dump b.smd --font fehlt.chr", 1,
       "tavo-cli: " + bin + "/FEHLT.CHR: error 2002: Die Zeichensatzdatei kann nicht geöffnet werden\n"},
      {"--ini fehlt.ini dump b.smd", 1, "tavo-cli: fehlt.ini: Ein File unter dem Namen »fehlt.ini« existiert nicht!\n"},
      {"--ini ordner dump b.smd", 1, "tavo-cli: ordner: »ordner« ist ein Verzeichnis und kein File!\n"},
      {"print b.smd fehlt.PRT out.prn", 1,
       "tavo-cli: fehlt.PRT: FEHLER Datei nicht vorhanden oder nicht gefunden! TAVO.INI-Datei fehlerhaft?\n"},
      {"source b.smd fehlt.SSD out.c", 1,
       "tavo-cli: fehlt.SSD: error 1280: Die Sprachdefinition fehlt, ist unlesbar oder unvollständig\n"},
      {"convert b.smd nicht/da.smd", 1, "tavo-cli: nicht/da.smd: error 3: Suchweg nicht gefunden\n"},
      {"export b.smd nicht/da.pdf", 1,
       "tavo-cli: nicht/da.pdf: error 6703: Die Datei der Druckumlenkung kann nicht angelegt werden: der Ordner nicht "
       "fehlt\n"},
      {"render b.smd b.smd", 1, "tavo-cli: b.smd: Das File »b.smd« ist eine Eingabe und wird nicht überschrieben!\n"},
      // Questions the run answers itself are not shown; a note that tells
      // something about the result is.
      {"convert b.smd x.smd", 0, ""},
      {"--verbose convert b.smd x.smd", 0,
       "tavo-cli: x.smd: Das File »x.smd« existiert schon! Wollen Sie es überschreiben?\n"},
      {"source b.smd " + bin + "/PASCAL.SSD out.pas", 0, ""},
      {"print b.smd " + bin + "/PCX.PRT out.pcx", 0,
       "tavo-cli: out.pcx: Mit dem PCX- oder TIFF-Treiber ist nur das jeweils aktive Struktogramm druckbar!\n"},
      // Usage errors: the reason, then the usage.
      {"dump b.smd x.smd", 2, "tavo-cli dump: a second file where one is expected: x.smd\n" + kDumpUsage},
      {"dump --bunt b.smd", 2, "tavo-cli dump: unknown option --bunt\n" + kDumpUsage},
      {"dump b.smd --font", 2, "tavo-cli dump: --font needs a value FILE.CHR\n" + kDumpUsage},
      {"dump b.smd --pretty=ja", 2, "tavo-cli dump: --pretty takes no value\n" + kDumpUsage},
      {"dump", 2, "tavo-cli dump: FILE.SMD expected\n" + kDumpUsage},
      {"render b.smd x.png y.png", 2,
       "tavo-cli render: one file too many: y.png\n"
       "usage: tavo-cli render IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]\n"},
      {"render b.smd x.png --structogram Keiner", 2,
       "tavo-cli render: no structogram named Keiner\n"
       "usage: tavo-cli render IN.SMD OUT.png [--structogram NAME] [--size WxH] [--scroll X,Y] [--print-image]\n"},
      {"source b.smd l.ssd o.c --tab-width 1", 2,
       "tavo-cli source: tab width must be 2 to 20: 1\n"
       "usage: tavo-cli source IN.SMD LANG.SSD OUT [--spaces|--tabs] [--tab-width N] [--active NAME]\n"},
      {"error 99999", 2, "tavo-cli error: bad error code 99999 (CODE from -32768 to 32767)\nusage: tavo-cli error CODE\n"},
      {"--bunt dump b.smd", 2,
       "tavo-cli: unknown option --bunt\n"
       "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"
       "       tavo-cli help [COMMAND] | --help | --version\n"},
      {"bunt", 2,
       "tavo-cli: unknown command bunt\n"
       "usage: tavo-cli [--ini FILE] [--heap BYTES] COMMAND ARGS\n"
       "       tavo-cli help [COMMAND] | --help | --version\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    // Compares the whole text, so an extra message fails too; EXPECT lets the remaining rows run.
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

TEST_F(MessagesTest, TheCommandLineFollowsTheShellsConventions) {
  const std::string smd = slurp(bin_file("BEISPIEL.SMD"));
  put("-x.smd", smd);
  put("--y.smd", smd);
  // "--" ends the options: files that look like options follow it.
  CliRun r = run("dump -- --y.smd");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("{\"program\":\"Notenrechner\"")) << r.out;
  r = run("dump -x.smd");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tavo-cli dump: unknown option -x.smd\n" + kDumpUsage);
  // After "--" even --pretty counts as a file name, so the complaint is about a second file and
  // not about an option.
  r = run("dump -- -x.smd --pretty");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tavo-cli dump: a second file where one is expected: --pretty\n" + kDumpUsage);
  // "--opt=value" is "--opt value", also for the global options.
  ASSERT_EQ(run("render --size 100x60 --scroll 5,7 -- -x.smd a.png").status, 0);
  ASSERT_EQ(run("render --size=100x60 --scroll=5,7 -- -x.smd b.png").status, 0);
  EXPECT_EQ(get("a.png"), get("b.png"));
  // The two runs below name this file; a missing one would end with status 1, as in the fehlt.ini
  // row above.
  put("T.INI", "");
  const CliRun joined = run("--ini=T.INI --heap=90000000 dump -- -x.smd");
  const CliRun apart = run("--ini T.INI --heap 90000000 dump -- -x.smd");
  EXPECT_EQ(joined.status, apart.status);
  EXPECT_EQ(joined.out, apart.out);
  EXPECT_EQ(joined.err, apart.err);
  // The comparisons above ask that both spellings agree; this run adds that the joined form is
  // accepted and the dump succeeds.
  EXPECT_EQ(run("--heap=90000000 dump -- -x.smd").status, 0);
  // -h is --help, -V is --version, anywhere a command's options go.
  const CliRun help = run("--help");
  EXPECT_EQ(run("-h").out, help.out);
  EXPECT_EQ(run("-V").out, run("--version").out);
  EXPECT_TRUE(run("-V").out.starts_with("tavo-cli ")) << run("-V").out;
  const CliRun dump_help = run("help dump");
  EXPECT_EQ(dump_help.status, 0);
  EXPECT_TRUE(dump_help.out.starts_with(kDumpUsage)) << dump_help.out;
  EXPECT_NE(dump_help.out.find("  --pretty         indents the JSON\n"), std::string::npos) << dump_help.out;
  EXPECT_EQ(run("dump -h").out, dump_help.out);
  // This test does not create x.smd, so --help has to win over the missing file named before it.
  EXPECT_EQ(run("dump x.smd --help").out, dump_help.out);
  r = run("help help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "usage: tavo-cli help [COMMAND]\n  the commands, or what COMMAND takes\n");
  // Every command's help starts with the usage its usage errors show.
  for (const char* command : {"convert", "dump", "error", "export", "font", "hierarchy", "print", "render", "screen",
                              "source"}) {
    const CliRun h = run(std::string("help ") + command);
    EXPECT_EQ(h.status, 0) << command;
    const CliRun wrong = run(std::string(command) + " --no-such-option");
    EXPECT_EQ(wrong.status, 2) << command;
    // Cuts off the reason line; for dump the text from "usage: tavo-cli dump" onwards remains.
    // Without a line end find gives npos, npos + 1 wraps to 0, and the uncut reason then fails the
    // comparison with the help.
    const std::string usage = wrong.err.substr(wrong.err.find('\n') + 1);
    EXPECT_TRUE(h.out.starts_with(usage)) << command << "\n" << h.out << "\n" << wrong.err;
    // The general help is searched for the usage without its leading "usage: tavo-cli ", which is
    // 16 characters. A usage shorter than that makes substr throw std::out_of_range, which fails
    // the test as well.
    EXPECT_NE(help.out.find(usage.substr(std::string("usage: tavo-cli ").size())), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace tavo::cli_test
