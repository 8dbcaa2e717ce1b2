/*
 * Checks the reader and writer of SMD files against each other. Text goes in through load,
 * load_as_new or load_in_addition. The tests then look at the program tree, the settings and
 * printer values, the recorded dialog boxes and the bytes that save, write_active or write_all put
 * out. The fixture holds the one program, settings, printer and context that the steps of a test
 * share, so a second load starts from what the first one left. Input is mostly built with plain
 * line ends and passed through dos_text, because the files themselves use CR LF.
 */
#include <gtest/gtest.h>

#include "files/smd_errors.h"
#include "model/model_errors.h"
#include "model/tree_3d.h"
#include "smd_fixture.h"

namespace tavo {
namespace {

using test::dos_text;
using test::SmdTest;

constexpr const char* kWorkedExample =
    "PROGRAM Beispiel\nATTRIBUTE\nTVCENTER\nDOFF\nOBJ_OUT\nTEXTFAKTOR\n 5.00000000000000E-0001\n"
    "CHAR_FILE\nSANS.CHR\nAUSDRUCKSVERGRÖßERUNG\n 4.00000000000000E+0000\nANPASSUNG\nNIE\n"
    "LINIENDICKE\n 1.00000000000000E+0000\nRAND LINKS\n 2.00000000000000E+0001\n"
    "RAND RECHTS\n 2.00000000000000E+0001\nRAND OBEN\n 2.00000000000000E+0001\n"
    "RAND UNTEN\n 2.00000000000000E+0001\nNEUE SEITE\nFALSE\nABSTAND\n 5.00000000000000E+0000\n"
    "ATTR_END\nPROCEDURE Beispiel\nATTRIBUTE\nTEXT\n*\nTEXTEND\nGROESSE\n 1.00000000000000E+0000\n"
    "GROESSE_ROOTNAME\n 2.00000000000000E+0000\nPARAMETER\nPARAMETER\nTEXTEND\nATTR_END\nBEGIN\n"
    "ANWEISUNG\nATTRIBUTE\nTEXT\ni := 1\nTEXTEND\nGROESSE\n 1.00000000000000E+0000\nATTR_END\n"
    "WHILE\nATTRIBUTE\nTEXT\ni < 10\nTEXTEND\nGROESSE\n 1.00000000000000E+0000\nATTR_END\n"
    "ANWEISUNG\nATTRIBUTE\nTEXT\ni := i + 1\nTEXTEND\nGROESSE\n 1.00000000000000E+0000\nATTR_END\n"
    "END\nEND\n\n";

// Opened in binary so that the platform changes no line ends before dos_text sees them. A file
// that cannot be opened is not reported here: the stream stays empty, and the tests notice it by a
// wrong structogram count or name.
std::string example_program() {
  std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/data/examples/BEISPIEL.SMD", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return dos_text(s.str());
}

TEST_F(SmdTest, TheWorkedExampleReadsAndWritesBackByteForByte) {
  const std::string file = dos_text(kWorkedExample);
  ASSERT_EQ(load(file), kOk);
  EXPECT_EQ(program.program_name.view(), "Beispiel");
  EXPECT_EQ(settings.text_factor, 0.5);
  EXPECT_FALSE(settings.THCENTER);
  ASSERT_EQ(structogram_count(program), 1);
  EXPECT_EQ(save(), file);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(program.modified);
}

// Works in two halves. The shipped example must first come back unchanged; then attributes are
// altered in the tree, saved, read into a second, separate set of objects and written once more.
TEST_F(SmdTest, EveryKindAndAttributeSurvivesARoundTrip) {
  const std::string file = example_program();
  ASSERT_EQ(load(file), kOk);
  ASSERT_EQ(structogram_count(program), 2);
  // After a load the last structogram of the file is the active one, here the second of two.
  EXPECT_EQ(program.active, program.first->next);
  EXPECT_EQ(save(), file);

  // Every attribute the format holds, set away from its default.
  TreeNode* root = program.first;
  root->object->rotated = true;
  // The sizes used here, 1.25, 3.5, 0.75 and 7.5, are exact in binary, so they can be compared
  // with EXPECT_EQ after the trip through decimal text.
  root->object->size = 1.25;
  root->object->root()->centred = true;
  root->object->root()->turned = true;
  root->object->root()->name_size = 3.5;
  // The search below has no check for the end of the list: the first structogram of the example
  // must keep a counted loop at its top level.
  TreeNode* loop = root->first_column;
  while (loop->kind() != ObjectKind::CountedLoop) loop = loop->next;
  loop->object->counted()->rotated2 = true;
  loop->object->counted()->size2 = 0.75;
  // The text lines, rotated2 and size2 get no check of their own after the reload. They are
  // compared only through the bytes of the second write.
  ASSERT_TRUE(append_line(loop->object->text, "\tmit Tab und \x81mlaut \xe1"));
  ASSERT_TRUE(append_line(loop->object->text, ""));
  settings.THCENTER = true;
  settings.print_image_off = false;
  printer.fit_mode = FitMode::IMMER;
  printer.one_per_page = true;
  printer.gap_mm = 7.5;
  const std::string changed = save("CHANGED.SMD");

  StructogramList again;
  Settings settings2;
  PrinterSettings printer2;
  // The second context refers to its own list, settings and printer, so a value found there can
  // only have come from the file.
  SmdContext context2{again, settings2, printer2, {}, {}};
  ASSERT_EQ(init_structogram_list(settings2.symbol_defaults, again), kOk);
  ASSERT_EQ(load_as_new(context2, path("CHANGED.SMD")), kOk);
  const TreeNode* root2 = again.first;
  EXPECT_TRUE(root2->object->rotated);
  EXPECT_EQ(root2->object->size, 1.25);
  EXPECT_TRUE(root2->object->root()->centred);
  EXPECT_TRUE(root2->object->root()->turned);
  EXPECT_EQ(root2->object->root()->name_size, 3.5);
  EXPECT_TRUE(settings2.THCENTER);
  EXPECT_FALSE(settings2.print_image_off);
  EXPECT_EQ(printer2.fit_mode, FitMode::IMMER);
  EXPECT_TRUE(printer2.one_per_page);
  EXPECT_EQ(printer2.gap_mm, 7.5);
  ASSERT_EQ(write_all(context2, path("AGAIN.SMD")), kOk);
  EXPECT_EQ(get("AGAIN.SMD"), changed);
}

TEST_F(SmdTest, LinesThatWouldBreakTheFormatAreWrittenSafely) {
  TreeNode* s = nullptr;
  ASSERT_EQ(insert_new_after(settings.symbol_defaults, program.first->first_column, ObjectKind::Statement, s), kOk);
  // Written as it stands, this line would end its own text block on reading. The writer adds a
  // blank, and the text comes back as "TEXTEND ".
  ASSERT_TRUE(set_single_line("TEXTEND", s->object->text));
  // CR, LF and 0x1A each become one blank, giving "a b c d". The literal is split because the d
  // would otherwise count as a further hex digit of \x1a.
  ASSERT_TRUE(append_line(s->object->text, "a\rb\nc\x1a" "d"));
  ASSERT_TRUE(append_line(s->object->text, "danach"));
  // Names take up a single line of the file, so a CR inside one has to go as well.
  program.first->object->root()->name.assign("Name\rmit CR");
  TreeNode* call = nullptr;
  ASSERT_EQ(insert_new_after(settings.symbol_defaults, s, ObjectKind::ProcedureCall, call), kOk);
  call->object->call()->name.assign("\tTab\x01");
  // Without a name, save writes OUT.SMD, the file loaded next.
  save();
  ASSERT_EQ(load_as_new(context, path("OUT.SMD")), kOk);
  // The statement was inserted after the structogram's first symbol, yet it comes back as the
  // first one itself.
  const TreeNode* read = program.first->first_column;
  EXPECT_EQ(join_lines(read->object->text, "|"), "TEXTEND |a b c d|danach");
  EXPECT_EQ(program.first->object->root()->name.view(), "Name mit CR");
  ASSERT_NE(read->next, nullptr);
  EXPECT_EQ(read->next->object->call()->name.view(), " Tab ");
}

// A text with no lines and a text with one empty line are written differently, but the difference
// is lost on reading: both come back with one empty line.
TEST_F(SmdTest, EmptyTextsReadBackAsOneEmptyLine) {
  TreeNode* a = nullptr;
  TreeNode* b = nullptr;
  const SymbolDefaults& d = settings.symbol_defaults;
  ASSERT_EQ(insert_new_after(d, program.first->first_column, ObjectKind::Statement, a), kOk);
  ASSERT_EQ(insert_new_after(d, a, ObjectKind::Statement, b), kOk);
  free_lines(a->object->text);
  ASSERT_TRUE(set_single_line("", b->object->text));
  const std::string file = save();
  // The first pattern is a, with TEXTEND directly after TEXT; the second is b, with an empty line
  // between them.
  EXPECT_NE(file.find("ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\nTEXTEND\r\n"), std::string::npos);
  EXPECT_NE(file.find("ANWEISUNG\r\nATTRIBUTE\r\nTEXT\r\n\r\nTEXTEND\r\n"), std::string::npos);
  ASSERT_EQ(load_as_new(context, path("OUT.SMD")), kOk);
  for (const TreeNode* n = program.first->first_column; n != nullptr; n = n->next) {
    EXPECT_EQ(line_count(n->object->text), 1);
    EXPECT_EQ(get_line(n->object->text, 1), "");
  }
}

TEST_F(SmdTest, ReadingIsLenientWhereTheFormatAllows) {
  // Packs the tolerated deviations into one file: no PROGRAM line, blanks in a name, stray empty
  // lines, tabs before keywords, numbers in short form, an unknown keyword and an unknown text
  // block that has to be skipped up to its TEXTEND.
  const std::string file = dos_text(
      "PROCEDURE Haupt mit Blanks\n\nATTRIBUTE\n\tGROESSE\n1.5\nGROESSE_ROOTNAME\n1.5E0\nUNBEKANNT\n"
      "TEXT2\nwird ignoriert\nTEXTEND\nATTR_END\n\nBEGIN\n\tCASE\nATTRIBUTE\nATTR_END\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\n1\nTEXTEND\nATTR_END\nEND\n"
      "BEGIN\nXCASE\nATTRIBUTE\nTEXT\n2\nTEXTEND\nATTR_END\nANWEISUNG\nATTRIBUTE\nATTR_END\nEND\n"
      "END\nEND\n");
  ASSERT_EQ(load(file), kOk);
  EXPECT_EQ(program.program_name.view(), "");
  const TreeNode* root = program.first;
  EXPECT_EQ(root->object->root()->name.view(), "Haupt mit Blanks");
  EXPECT_EQ(root->object->size, 1.5);
  EXPECT_EQ(root->object->root()->name_size, 1.5);
  EXPECT_TRUE(root->object->root()->params.empty());
  const TreeNode* cases = root->first_column;
  ASSERT_EQ(column_count(cases), 2);
  // The first node of a CASE column is its XCASE head, which carries the label. The symbols of the
  // column follow through next, the neighbouring column through next_column.
  EXPECT_EQ(join_lines(cases->first_column->object->text), "1");
  // Nothing follows the head of column 1 in the file, so the reader supplies an Undefined symbol;
  // column 2 has its ANWEISUNG.
  EXPECT_EQ(cases->first_column->next->kind(), ObjectKind::Undefined);
  EXPECT_EQ(cases->first_column->next_column->next->kind(), ObjectKind::Statement);
}

TEST_F(SmdTest, ACaseWithoutColumnsGetsOneEmptyColumnAndTheRestLoads) {
  // The END right after PARALLEL has to close the PARALLEL and not the procedure. Otherwise the
  // ANWEISUNG and PROCEDURE B after it would be read at the wrong level.
  const std::string file = dos_text(
      "PROCEDURE A\nATTRIBUTE\nATTR_END\nBEGIN\nPARALLEL\nATTRIBUTE\nATTR_END\nEND\n"
      "ANWEISUNG\nATTRIBUTE\nATTR_END\nEND\n\nPROCEDURE B\nATTRIBUTE\nATTR_END\nBEGIN\nEND\n");
  ASSERT_EQ(load(file), kOk);
  EXPECT_EQ(structogram_count(program), 2);
  const TreeNode* par = program.first->first_column;
  EXPECT_EQ(column_count(par), 1);
  // The column of a PARALLEL has no head: its first node is already a symbol, here the supplied
  // Undefined one.
  EXPECT_EQ(par->first_column->kind(), ObjectKind::Undefined);
  EXPECT_EQ(par->next->kind(), ObjectKind::Statement);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_NE(dialogs.boxes[0].find("PARALLEL ohne BEGIN"), std::string::npos);
}

TEST_F(SmdTest, SixtyFourColumnsLoadAndASixtyFifthIsPassedOver) {
  auto file_with = [](int columns) {
    std::string text = "PROCEDURE A\nATTRIBUTE\nATTR_END\nBEGIN\nCASE\nATTRIBUTE\nATTR_END\n";
    for (int i = 0; i < columns; ++i) text += "BEGIN\nXCASE\nATTRIBUTE\nATTR_END\nEND\n";
    return dos_text(text + "END\nEND\n");
  };
  ASSERT_EQ(load(file_with(64)), kOk);
  EXPECT_EQ(column_count(program.first->first_column), 64);
  EXPECT_TRUE(dialogs.boxes.empty());
  // Too many columns still give kOk and no entry in errors; the user is told by a box only.
  EXPECT_EQ(load(file_with(65)), kOk);
  EXPECT_EQ(column_count(program.first->first_column), 64);
  EXPECT_TRUE(dialogs.errors.empty());
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  // CASE is the fifth line of the generated text, after PROCEDURE, ATTRIBUTE, ATTR_END and BEGIN.
  EXPECT_EQ(dialogs.boxes[0], "5:Fehler beim Laden:|CASE in Zeile 5 hat|mehr als 64 Spalten; nur die|ersten 64 werden geladen.");
}

TEST_F(SmdTest, WriteActiveLoadsAsNewWithoutProgramName) {
  ASSERT_EQ(load(example_program()), kOk);
  program.active = program.first->next;
  ASSERT_EQ(write_active(context, path("ACTIVE.SMD")), kOk);
  // Two empty lines come first and no PROGRAM line, which is why the program name is empty after
  // loading.
  EXPECT_EQ(get("ACTIVE.SMD").substr(0, 4), "\r\n\r\n");
  ASSERT_EQ(load_as_new(context, path("ACTIVE.SMD")), kOk);
  EXPECT_EQ(program.program_name.view(), "");
  ASSERT_EQ(structogram_count(program), 1);
  EXPECT_EQ(program.first->object->root()->name.view(), "Einlesen");
}

TEST_F(SmdTest, LoadingInAdditionKeepsNameAndSettings) {
  ASSERT_EQ(load(example_program()), kOk);
  program.program_name.assign("Bleibt");
  // The added file lists TVCENTER and a text factor of 0.5. Switching the flag off first shows
  // that neither value is taken over.
  settings.TVCENTER = false;
  put("MORE.SMD", dos_text(kWorkedExample));
  ASSERT_EQ(load_in_addition(context, path("MORE.SMD")), kOk);
  EXPECT_EQ(program.program_name.view(), "Bleibt");
  EXPECT_FALSE(settings.TVCENTER);
  EXPECT_EQ(settings.text_factor, 0.3);
  EXPECT_EQ(structogram_count(program), 3);
  // Adding to a program counts as a change, whereas a plain load leaves modified false.
  EXPECT_TRUE(program.modified);
}

TEST_F(SmdTest, LoadingInAdditionRenamesNewcomersWhoseNamesAreTaken) {
  auto file_of = [](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "PROCEDURE " + n + "\nATTRIBUTE\nATTR_END\nBEGIN\nEND\n\n";
    return dos_text(text);
  };
  const std::string long_name(32, 'L');
  struct Case {
    std::vector<std::string> present, added, expected;
    std::size_t renamed;
  } cases[] = {
      // Names compare byte for byte; a file's own repetition is renamed too.
      {{"A", "B"}, {"a", "A", "A"}, {"A", "B", "a", "A_2", "A_3"}, 2},
      // The earlier one keeps its name; a new name avoids every other.
      {{"X"}, {"A", "A_2", "A"}, {"X", "A", "A_2", "A_3"}, 1},
      // Cut so that the suffix fits the 32 characters.
      {{long_name}, {long_name}, {long_name, long_name.substr(0, 30) + "_2"}, 1},
  };
  // In the first case "a" stays, as it differs from "A"; the next "A" becomes A_2, and the last
  // one A_3 because A_2 is taken by then. In the third, 30 characters and "_2" make 32 again.
  for (const Case& c : cases) {
    ASSERT_EQ(load(file_of(c.present)), kOk);
    // Cleared so that only the boxes of the addition are counted, one for each rename.
    dialogs.boxes.clear();
    put("MORE.SMD", file_of(c.added));
    ASSERT_EQ(load_in_addition(context, path("MORE.SMD")), kOk);
    std::vector<std::string> names;
    for (const TreeNode* r = program.first; r != nullptr; r = r->next) names.push_back(r->object->name()->str());
    EXPECT_EQ(names, c.expected);
    EXPECT_EQ(dialogs.boxes.size(), c.renamed);
  }
  // The layout sees the new name (the root's name line is part of it).
  std::vector<std::string> laid_out;
  context.layout = [&](TreeNode* root) { laid_out.push_back(root->object->name()->str()); };
  put("MORE.SMD", file_of({"C", long_name}));
  // The program still holds the last case, the long name and its "_2" form, so the newcomer gets
  // "_3".
  ASSERT_EQ(load_in_addition(context, path("MORE.SMD")), kOk);
  EXPECT_EQ(laid_out.back(), long_name.substr(0, 30) + "_3");
  // The hook refers to the local laid_out and must not outlive it in the context.
  context.layout = {};
  // Drops the box about "_3", leaving the one from the last case for the comparison.
  dialogs.boxes.pop_back();
  // Each rename is told with both names.
  EXPECT_EQ(dialogs.boxes, (std::vector<std::string>{"1:|Ein Struktogramm namens|" + long_name +
                                                     "|existiert schon. Das neue hei\xe1t|" + long_name.substr(0, 30) +
                                                     "_2"}));
}

// The old program is gone after loading an empty file, and the list still has one structogram to
// work on. This is not treated as an error.
TEST_F(SmdTest, AnEmptyFileLeavesOneEmptyStructogram) {
  ASSERT_EQ(load(example_program()), kOk);
  ASSERT_EQ(load(""), kOk);
  ASSERT_EQ(structogram_count(program), 1);
  EXPECT_EQ(program.first->object->root()->name.view(), "OHNE_NAME");
  EXPECT_EQ(program.first->first_column->kind(), ObjectKind::Undefined);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SmdTest, CharFileLoadsTheFontAndFallsBackOnFailure) {
  std::vector<std::string> loads;
  context.load_font = [&](const std::string& name) {
    loads.push_back(name);
    return name == "KAPUTT.CHR" ? ErrorCode{2002} : kOk;
  };
  std::string file = dos_text(kWorkedExample);
  ASSERT_EQ(load(file), kOk);
  EXPECT_EQ(loads, std::vector<std::string>{"SANS.CHR"});
  file.replace(file.find("SANS.CHR"), 8, "KAPUTT.CHR");
  // This is the font in use before the load. When KAPUTT.CHR fails, the load still returns kOk,
  // the old name stays and GOTH.CHR is loaded again.
  settings.font_file_name = "GOTH.CHR";
  ASSERT_EQ(load(file), kOk);
  EXPECT_EQ(settings.font_file_name, "GOTH.CHR");
  EXPECT_EQ(loads.back(), "GOTH.CHR");
}

}  // namespace
}  // namespace tavo
