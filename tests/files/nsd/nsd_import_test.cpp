// Hand-written NSD diagrams imported into the structogram list.
#include <gtest/gtest.h>

#include "files/smd_errors.h"
#include "nsd_fixture.h"

namespace tavo {
namespace {

using test::diagram;
using test::dos_text;
using test::NsdTest;

// One sub diagram with the loops, branches, calls and jumps the import has to tell apart. The
// jumps come in four forms (return, leave, empty, exit), one call has an argument list and one has
// none, and the second for has no counter attributes, so that its header stays plain text.
constexpr const char* kEveryElement = R"(<?xml version="1.0" encoding="UTF-8"?>
<root xmlns:nsd="https://structorizer.fisch.lu" version="3.32" text="&#34;Summe(n)&#34;" comment="" color="ffffff" type="sub" style="nice">
  <children>
    <instruction text="&#34;s := 0&#34;,&#34;i := 1&#34;" comment="" color="ffffff" rotated="1" disabled="0"></instruction>
    <while text="&#34;i &#60;= n&#34;" comment="" color="ffffff" disabled="0">
      <qWhile>
        <instruction text="&#34;s := s + i&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qWhile>
    </while>
    <case text="&#34;s mod 3&#34;,&#34;0&#34;,&#34;1&#34;,&#34;default&#34;" comment="" color="ffffff" disabled="0">
      <qCase><call text="&#34;x := Drucke(s, 1)&#34;" comment="" color="ffffff" disabled="0"></call></qCase>
      <qCase></qCase>
      <qCase><jump text="&#34;return s&#34;" comment="" color="ffffff" disabled="0"></jump></qCase>
    </case>
    <alternative text="&#34;s &#62; 10&#34;" comment="" color="ffffff" disabled="0">
      <qTrue><jump text="&#34;leave&#34;" comment="" color="ffffff" disabled="0"></jump></qTrue>
      <qFalse><jump text="" comment="" color="ffffff" disabled="0"></jump></qFalse>
    </alternative>
    <for text="&#34;for i &#60;- 1 to n step 2&#34;" counterVar="i" startValue="1" endValue="n" stepConst="2" style="COUNTER" comment="" color="ffffff" disabled="0">
      <qFor><call text="&#34;Zeige&#34;" comment="" color="ffffff" disabled="0"></call></qFor>
    </for>
    <for text="&#34;for x in liste&#34;" style="TRAVERSAL" comment="" color="ffffff" disabled="0"><qFor></qFor></for>
    <repeat text="&#34;s &#62; 100&#34;" comment="" color="ffffff" disabled="0"><qRepeat></qRepeat></repeat>
    <forever text="" comment="" color="ffffff" disabled="0"><qForever><jump text="&#34;exit 1&#34;" comment="" color="ffffff" disabled="0"></jump></qForever></forever>
    <parallel text="&#34;2&#34;" comment="" color="ffffff" disabled="0">
      <qPara><instruction text="&#34;a&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction></qPara>
      <qPara></qPara>
    </parallel>
  </children>
</root>
)";

// Checks the tree twice: first as a picture, which shows symbols, texts and nesting, then node by
// node for what the picture leaves out, such as names, parameters, rotation and a loop's second
// text.
TEST_F(NsdTest, EveryElementBecomesItsSymbol) {
  ASSERT_EQ(import(kEveryElement), kOk);
  ASSERT_EQ(structogram_count(program), 1);
  // In the picture a number gives the kind of symbol and the text follows the colon, its lines
  // joined by "/". Brackets hold the body, "|" parts the columns, and 0:* stands where a sequence
  // is empty. Columns of a case begin with a 12 node holding the label, those of an alternative
  // with an 11 node holding + or -.
  EXPECT_EQ(structogram(0),
            "1:*["
            "2:s := 0/i := 1,"
            "5:i <= n[2:s := s + i],"
            "9:s mod 3[12:0,3:x := Drucke(s, 1)|12:1,0:*|12:default,4:return s],"
            "8:s > 10[11:+,4:leave|11:-,4:],"
            "7:i := 1[3:Zeige],"
            "7:for x in liste[0:*],"
            "6:s > 100[0:*],"
            "5:endlos[4:exit 1],"
            "10:2[2:a|0:*]]");
  const TreeNode* root = program.first;
  // The header "Summe(n)" is split into name and parameter list. The root's own text is "*" in the
  // picture, because without a result type the header holds nothing more to keep.
  EXPECT_EQ(root->object->root()->name.view(), "Summe");
  EXPECT_EQ(join_lines(root->object->root()->params), "n");
  // The program takes its name from this diagram although its type is sub, as there is no main
  // program among the files.
  EXPECT_EQ(program.program_name.view(), "Summe");
  const TreeNode* statement = root->first_column;
  EXPECT_TRUE(statement->object->rotated);
  EXPECT_FALSE(statement->next->object->rotated);

  const TreeNode* cases = statement->next->next;
  // The first node of a case column is its label, so the statement is the one after it. The same
  // step is needed below for the alternative, but not for loops, whose first_column is already the
  // first statement.
  const TreeNode* call = cases->first_column->next;
  EXPECT_EQ(call->object->call()->name.view(), "Drucke");
  EXPECT_EQ(join_lines(call->object->call()->params), "s, 1");
  const TreeNode* ret = nth_column(cases, 2)->next;
  // A return leaves the structogram it stands in, so the call carries that name, Summe, and no
  // parameters. The exit further down gets the same name, while leave and the empty jump keep an
  // empty one.
  EXPECT_EQ(ret->object->call()->name.view(), "Summe");
  EXPECT_TRUE(ret->object->call()->params.empty());

  const TreeNode* alternative = cases->next;
  EXPECT_EQ(alternative->first_column->next->object->call()->name.view(), "");
  EXPECT_EQ(nth_column(alternative, 1)->next->object->call()->name.view(), "");

  const TreeNode* counted = alternative->next;
  // The second text joins the end value and the step with "by", although the diagram's own text
  // says "step 2".
  EXPECT_EQ(join_lines(counted->object->counted()->text2), "n by 2");
  const TreeNode* plain_call = counted->first_column;
  EXPECT_EQ(plain_call->object->call()->name.view(), "Zeige");
  EXPECT_TRUE(plain_call->object->call()->params.empty());  // no parentheses: no list
  EXPECT_EQ(join_lines(counted->next->object->counted()->text2), "");
  // Three steps on from the counted loop: the traversal loop, the repeat, then the forever with
  // its exit.
  const TreeNode* endless_exit = counted->next->next->next->first_column;
  EXPECT_EQ(endless_exit->object->call()->name.view(), "Summe");

  for (const TreeNode* r = program.first; r != nullptr; r = r->next) test::expect_invariants(r);
  EXPECT_EQ(dialogs.boxes.size(), 0u) << boxes();
  // An import as a new program leaves nothing to save; adding to an existing program does set the
  // flag, as DiagramsBecomeOneProgram checks.
  EXPECT_FALSE(program.modified);
}

// The quotes around each line may be written raw inside an attribute in apostrophes, as &#34; or
// as &quot;. A doubled quote inside a line stands for one quote, so "a := ""x""" reads as a :=
// "x".
TEST_F(NsdTest, TextListsAcceptEveryEscaping) {
  const std::string xml = diagram(
      "Haupt",
      "<instruction text='\"a := \"\"x\"\"\",\"b\"'/>\n"
      "<instruction text=\"&#34;c := &quot;&quot;y&quot;&quot;&#34;\"/>\n"
      "<instruction text=\"\"/>\n"
      "<instruction text=\"&#34;&#34;\"/>\n"
      "<instruction text=\"&#34;mit&#9;Tab&#34;\"/>\n");
  ASSERT_EQ(import(xml), kOk);
  const TreeNode* n = program.first->first_column;
  EXPECT_EQ(join_lines(n->object->text, "|"), "a := \"x\"|b");
  n = n->next;
  EXPECT_EQ(join_lines(n->object->text, "|"), "c := \"y\"");
  n = n->next;
  // A text always has a line here: the empty attribute and the list of one empty string end up the
  // same, one line of length 0.
  EXPECT_EQ(line_count(n->object->text), 1);  // an empty list: as SMD holds it
  EXPECT_EQ(get_line(n->object->text, 1), "");
  n = n->next;
  EXPECT_EQ(line_count(n->object->text), 1);  // one empty line
  EXPECT_EQ(get_line(n->object->text, 1), "");
  // The tab is written as a character reference because an XML parser turns a raw tab in an
  // attribute value into a space.
  EXPECT_EQ(join_lines(n->next->object->text), "mit\tTab");
}

// The first line of a case text is the expression, the others label the columns, the last being
// the default branch. The label "%" hides that branch. Of the three cases, the first drops its
// empty "%" column, the second keeps its single column under the label "?", since a case needs
// one, and the third keeps "%" because the column holds a statement.
TEST_F(NsdTest, NestedCasesAndThePercentRule) {
  const std::string xml = diagram(
      "Haupt",
      "<case text='\"a\",\"1\",\"2\",\"%\"'>\n"
      "  <qCase><case text='\"b\",\"x\",\"sonst\"'><qCase></qCase><qCase>"
      "<instruction text='\"innen\"'/></qCase></case></qCase>\n"
      "  <qCase><instruction text='\"zwei\"'/></qCase>\n"
      "  <qCase></qCase>\n"
      "</case>\n"
      "<case text='\"c\",\"%\"'><qCase></qCase></case>\n"
      "<case text='\"d\",\"1\",\"%\"'><qCase></qCase><qCase><instruction text='\"versteckt\"'/></qCase></case>\n");
  ASSERT_EQ(import(xml), kOk);
  EXPECT_EQ(structogram(0),
            "1:*[9:a[12:1,9:b[12:x,0:*|12:sonst,2:innen]|12:2,2:zwei],"
            "9:c[12:?,0:*],"
            "9:d[12:1,0:*|12:%,2:versteckt]]");
  for (const TreeNode* r = program.first; r != nullptr; r = r->next) test::expect_invariants(r);
  EXPECT_EQ(dialogs.boxes.size(), 0u) << boxes();
}

TEST_F(NsdTest, LossesAreToldOncePerFileWithTheirLines) {
  // Longer than the 254 characters a line may have, so the import has to cut it.
  const std::string long_line(300, 'x');
  const std::string xml = diagram(
      "Haupt",
      "<instruction text='\"Grüße → Welt ✓\"' comment='\"ein Kommentar\"' color='ff8080'/>\n"
      "<instruction text='\"" + long_line + "\"' comment='\"noch einer\"' disabled='1'/>\n"
      "<call text='\"" + std::string(40, 'n') + "(x)\"'/>\n"
      "<try text='\"e\"'><qTry><instruction text='\"riskant\"'/></qTry>"
      "<qCatch><instruction text='\"melden\"'/></qCatch><qFinally></qFinally></try>\n"
      "<unbekannt/>\n"
      "<alternative text='\"c\"'><qTrue/></alternative>\n");
  ASSERT_EQ(import(xml), kOk);
  // The arrow becomes "->" and the tick, which has no substitute, "?". The empty qFinally adds no
  // statement, and the alternative gets an empty second branch for the missing qFalse. The literal
  // is split after \xe1 because the following e would otherwise be read as part of the hex escape.
  EXPECT_EQ(structogram(0),
            "1:*[2:Gr\x81\xe1" "e -> Welt ?,2:" + long_line.substr(0, 254) + ",3:" + std::string(40, 'n') +
                "(x),2:try,2:riskant,2:catch e,2:melden,8:c[11:+,0:*|11:-,0:*]]");
  // The name is cut to 32 characters, while the text in the picture above keeps all 40.
  EXPECT_EQ(program.first->first_column->next->next->object->call()->name.view().size(), 32u);
  const std::string told = boxes();
  // Two comments, one box: losses of the same kind are gathered and their lines listed together.
  EXPECT_NE(told.find("IN.NSD|Zeilen 4, 5:|Kommentare"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 4:|Farben"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 5:|Abschalten"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 4:|Zeichen ohne CP437-Form"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 5:|Zeilen über 254"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 6:|Namen über 32"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 7:|try/catch"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 8:|unbekannte"), std::string::npos) << told;
  EXPECT_NE(told.find("IN.NSD|Zeile 9:|fehlende Folgen"), std::string::npos) << told;
  // Nine kinds of loss, nine boxes. A loss is not an error, so the import still returned kOk and
  // the error list stays empty.
  EXPECT_EQ(dialogs.boxes.size(), 9u) << told;
  expect_boxes_fit();
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(NsdTest, BadFilesChangeNothingAndTellTheLine) {
  // Something has to be there first, so that the test can see it survive. The imports below run as
  // new, which on success would replace it.
  ASSERT_EQ(load(dos_text("PROCEDURE Alt\nATTRIBUTE\nATTR_END\nBEGIN\nANWEISUNG\nATTRIBUTE\nATTR_END\nEND\n")), kOk);
  const std::string before = structogram(0);
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    const char* told;
  };
  const Case cases[] = {
      {{{"A.NSD", "<?xml version=\"1.0\"?>\n<root text=\"a\">\n<children>\n<instruction>\n</children>\n</root>\n"}},
       "A.NSD«, Zeile 5:|End-Tag passt nicht"},
      {{{"A.NSD", "<?xml version=\"1.0\"?>\n<root text=\"&#34;a\n"}}, "A.NSD«, Zeile 2:|fehlerhaftes Attribut"},
      {{{"A.NSD", "<diagram/>\n"}}, "kein NSD-Diagramm"},
      {{{"A.NSD", diagram("A", "")}, {"B.NSD", diagram("B", "")}}, "zweites Hauptprogramm"},
      {{{"A.NSD", diagram("A", "", "includable")}}, "Kein Diagramm"},
      {{{"A.NSD", diagram("A", "")}, {"FEHLT.NSD", ""}}, "FEHLT.NSD"},
      {{{"A.NSD", diagram("A", "") + "<root text='b'/>\n"}}, "A.NSD«, Zeile 6:|ein zweites äußeres Element|<root>"},
      {{{"A.NSD", diagram("A", "") + "Nachsatz\n"}}, "A.NSD«, Zeile 6:|Text außerhalb von <root>"},
      {{{"A.NSD", diagram("A", "<instruction text='\"&nbsp;\"'/>\n")}}, "A.NSD«, Zeile 4:|unbekanntes Entity|»&nbsp;«"},
      {{{"A.NSD", diagram("A", "<instruction text='\"a & b\"'/>\n")}}, "A.NSD«, Zeile 4:|»&« ohne den Namen"},
      {{{"A.NSD", diagram("A", "<instruction text='\"&#1;\"'/>\n")}}, "A.NSD«, Zeile 4:|Verweis auf kein Zeichen"},
      {{{"A.NSD", "<?xml version='1.0' encoding='EBCDIC-DE'?>\n<root/>\n"}},
       "A.NSD«, Zeile 1:|den Zeichensatz »EBCDIC-DE«|kennt TAVO nicht"},
      {{{"A.NSD", "<?xml version='1.0' encoding='UTF-16'?>\n<root/>\n"}}, "A.NSD«, Zeile 1:|UTF-16 ohne Byte-Order-Mark"},
  };
  for (const Case& c : cases) {
    // The fixture collects boxes over the whole test, so without this a message from an earlier
    // case could satisfy the check.
    dialogs.boxes.clear();
    std::vector<std::string> paths;
    for (const auto& [name, xml] : c.files) {
      if (!xml.empty()) put(name, xml);
      paths.push_back(path(name));
    }
    // In the cases with two files the first one is good, so these also show that a later failure
    // takes nothing over from the files before it.
    EXPECT_NE(import_nsd_files(context, paths, true), kOk) << c.told;
    EXPECT_NE(boxes().find(c.told), std::string::npos) << boxes();
    expect_boxes_fit();
    EXPECT_EQ(structogram_count(program), 1);
    EXPECT_EQ(structogram(0), before);
  }
}

// The file's bytes in UTF-16 with a byte order mark.
std::string utf16(const std::string& utf8, bool big_endian) {
  // The byte order mark U+FEFF, written in the chosen byte order.
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto step = cp437_detail::decode_utf8(utf8.data(), utf8.size(), pos);
    // A character takes one to four bytes, so the position moves on by the decoded length and the
    // loop header has no step of its own.
    pos += step.length;
    const auto put_unit = [&](char32_t u) {
      const char high = static_cast<char>(u >> 8);
      const char low = static_cast<char>(u & 0xFF);
      out += big_endian ? high : low;
      out += big_endian ? low : high;
    };
    // Characters above U+FFFF take two units. For U+1F600 the rest is 0xF600: its upper ten bits,
    // 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    if (step.ch >= 0x10000) {
      put_unit(0xD800 + ((step.ch - 0x10000) >> 10));
      put_unit(0xDC00 + ((step.ch - 0x10000) & 0x3FF));
    } else {
      put_unit(step.ch);
    }
  }
  return out;
}

TEST_F(NsdTest, TextsAreReadInTheEncodingTheFileDeclares) {
  const auto declared = [](const std::string& encoding, const std::string& text) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<root text=\"&#34;Haupt&#34;\" type=\"program\">\n"
           "<children>\n<instruction text=\"&#34;" + text + "&#34;\"/>\n</children>\n</root>\n";
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::string statement;  // CP437
    const char* told;       // "" for nothing
  };
  // Holds ü and ß, then ƒ, which CP437 has at 0x9F, and at the end an emoji, which it lacks and
  // which therefore becomes "?" with a box.
  const std::string utf8_text = declared("UTF-8", "Gr\xC3\xBC\xC3\x9F" "e \xC6\x92 \xF0\x9F\x98\x80");
  // The UTF-16 files still declare UTF-8 in their first line, so there the byte order mark has to
  // win over the declaration. Byte 0x83 is ƒ in Windows-1252 but a control character in Latin-1,
  // which tells these two apart. In the invalid UTF-8 each bad byte gives one "?", and the file is
  // read all the same.
  const Case cases[] = {
      {"Latin-1", declared("ISO-8859-1", "Gr\xFC\xDF" "e"), "Gr\x81\xE1" "e", ""},
      {"Latin-1 by another name", declared("latin1", "\xE9t\xE9"), "\x82t\x82", ""},
      {"Windows-1252", declared("windows-1252", "\x83 \xFC"), "\x9F \x81", ""},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8_text, "Gr\x81\xE1" "e \x9F ?", "Zeile 4:|Zeichen ohne CP437-Form"},
      {"UTF-16, little end first", utf16(utf8_text, false), "Gr\x81\xE1" "e \x9F ?", "Zeile 4:|Zeichen ohne CP437-Form"},
      {"UTF-16, big end first", utf16(utf8_text, true), "Gr\x81\xE1" "e \x9F ?", "Zeile 4:|Zeichen ohne CP437-Form"},
      {"invalid UTF-8", declared("UTF-8", "Gr\xFC\xDF" "e"), "Gr??e", "Zeile 4:|ung\xC3\xBCltige UTF-8"},
  };
  for (const Case& c : cases) {
    dialogs.boxes.clear();
    ASSERT_EQ(import({{"IN.NSD", c.bytes}}), kOk) << c.what << "\n" << boxes();
    EXPECT_EQ(join_lines(program.first->first_column->object->text), c.statement) << c.what;
    if (*c.told == '\0') {
      EXPECT_EQ(dialogs.boxes.size(), 0u) << c.what << "\n" << boxes();
    } else {
      // One box even where the text has several bad bytes, as they stand on the same line.
      ASSERT_EQ(dialogs.boxes.size(), 1u) << c.what << "\n" << boxes();
      EXPECT_NE(boxes().find(c.told), std::string::npos) << c.what << "\n" << boxes();
      expect_boxes_fit();
    }
  }
}

TEST_F(NsdTest, DiagramsBecomeOneProgram) {
  // The parameter list runs over two text lines, which are joined by a space: "a: int; b: int".
  const std::string sub = diagram("&#34;Teil(a: int;&#34;,&#34;b: int)&#34;", "<instruction text='\"t\"'/>", "sub");
  const std::string main = diagram("Haupt", "<call text='\"Teil(1, 2)\"'/>");
  const std::string shared = diagram("Gemeinsam", "", "includable");
  // The program first whatever the file order; the includable one told and left out.
  ASSERT_EQ(import({{"TEIL.NSD", sub}, {"GEMEIN.NSD", shared}, {"HAUPT.NSD", main}}), kOk);
  ASSERT_EQ(structogram_count(program), 2);
  EXPECT_EQ(program.first->object->root()->name.view(), "Haupt");
  EXPECT_TRUE(program.first->object->root()->params.empty());
  EXPECT_EQ(program.first->next->object->root()->name.view(), "Teil");
  EXPECT_EQ(join_lines(program.first->next->object->root()->params), "a: int; b: int");
  EXPECT_EQ(program.program_name.view(), "Haupt");
  EXPECT_NE(boxes().find("GEMEIN.NSD|ein Include-Diagramm"), std::string::npos) << boxes();

  // Without a program the first file's diagram is the main structogram; in
  // addition the structograms come after the ones there.
  ASSERT_EQ(import({{"TEIL.NSD", sub}, {"HAUPT.NSD", diagram("Zweit", "", "sub")}}), kOk);
  EXPECT_EQ(program.first->object->root()->name.view(), "Teil");
  // A name that no diagram has, so that the check below can tell a kept program name from a newly
  // assigned one.
  program.program_name.assign("Bleibt");
  ASSERT_EQ(import({{"HAUPT.NSD", main}}, false), kOk);
  // The two structograms of the import before, plus Haupt at the end. Unlike an import as new,
  // this one keeps the program's name and marks the program as modified.
  EXPECT_EQ(structogram_count(program), 3);
  EXPECT_EQ(program.first->next->next->object->root()->name.view(), "Haupt");
  EXPECT_EQ(program.program_name.view(), "Bleibt");
  EXPECT_TRUE(program.modified);

  // A name the program has already is not taken twice.
  ASSERT_EQ(import({{"HAUPT.NSD", main}}, false), kOk);
  EXPECT_EQ(last_structogram(program)->object->root()->name.view(), "Haupt_2");
  // The clash can also lie between two files of the same import: the first keeps Teil and the
  // second becomes Teil_2.
  ASSERT_EQ(import({{"A.NSD", sub}, {"B.NSD", sub}}), kOk);
  EXPECT_EQ(program.first->next->object->root()->name.view(), "Teil_2");
}

TEST_F(NsdTest, HeadersLoopsAndBranchesMeanWhatTheDiagramSays) {
  // A case is one diagram with what it should become: the picture, the root's name, parameters and
  // text, and pieces of the message. The pieces in told belong to a single box; an empty list
  // means that no box may appear.
  struct Case {
    const char* what;
    std::string header;      // the root's text attribute
    std::string root_extra;  // further attributes of <root>
    std::string body;
    const char* picture;
    const char* name;
    const char* params;     // joined by "|"; "-" for none
    const char* root_text;  // joined by "|"
    std::vector<const char*> told;
  };
  // Declares the prefix for the attributes in which a diagram carries TAVO's own texts beside the
  // standard ones.
  const std::string tavo_ns = " xmlns:tavo='https://tavo.invalid/nsd/1'";
  // A header with a result type stays as the root's text, and without one the text is "*". If
  // tavo:text already fills that place, the result type is lost and told. Own keywords are told if
  // they differ from the usual ones: OUTPUT, RETURN and the empty preWhile pass. With four own
  // words the box shows one and "+3". As default labels, "default" and "Sonst:" are recognised,
  // "Fehler" is not.
  const Case cases[] = {
      {"Pascal result type", "&#34;isLeapYear(year): boolean&#34;", "", "", "1:isLeapYear(year): boolean[0:*]", "isLeapYear", "year",
       "isLeapYear(year): boolean", {}},
      {"C result type", "&#34;int daysInMonth423(int m)&#34;", "", "", "1:int daysInMonth423(int m)[0:*]", "daysInMonth423", "int m",
       "int daysInMonth423(int m)", {}},
      {"a header over two lines", "&#34;long summe(int a,&#34;,&#34;int b)&#34;", "", "", "1:long summe(int a,/int b)[0:*]", "summe",
       "int a, int b", "long summe(int a,|int b)", {}},
      {"no type: the text stays", "&#34;drucken(jahr, kapital)&#34;", "", "", "1:*[0:*]", "drucken", "jahr, kapital",
       "*", {}},
      {"TAVO's own text keeps its place", "&#34;f(x): int&#34;", tavo_ns + " tavo:text='\"Beschreibung\"'", "",
       "1:Beschreibung[0:*]", "f", "x", "Beschreibung", {"IN.NSD|Zeile 2:|der Ergebnistyp", "|f(x): int"}},
      {"counter with the usual keywords",
       "Haupt", "",
       "<for text='\"for i &lt;- 10 to 1 by -2\"' counterVar='i' startValue='10' endValue='1' stepConst='-2' "
       "style='COUNTER'><qFor/></for>",
       "1:*[7:i := 10[0:*]]", "Haupt", "-", "*", {}},
      {"counter from its text, with the diagram's keywords", "Haupt",
       " preFor='f\xC3\xBCr' postFor='bis' stepFor='schritt'",
       "<for text='\"f\xC3\xBCr i &lt;- 10 bis 1 schritt -2\"' style='COUNTER'><qFor/></for>",
       "1:*[7:i := 10[0:*]]", "Haupt", "-", "*", {}},
      {"own words TAVO cannot carry", "Haupt",
       " preLeave='verlasse' input='lies' output='OUTPUT' preFor='for' preWhile='' preReturn='RETURN'",
       "<jump text='\"verlasse\"'/>", "1:*[4:verlasse]", "Haupt", "-", "*",
       {"IN.NSD|Zeile 2:|eigene Schl\xC3\xBCsselw\xC3\xB6rter", "|preLeave=\"verlasse\"|input=\"lies\"\n"}},
      {"more own words than the box has lines", "Haupt",
       " preLeave='verlasse' input='lies' output='schreibe' preWhile='solange'", "", "1:*[0:*]", "Haupt", "-", "*",
       {"|preWhile=\"solange\"|+3\n"}},
      {"a default branch TAVO knows", "Haupt", "",
       "<case text='\"k\",\"1\",\"default\"'><qCase/><qCase><instruction text='\"d\"'/></qCase></case>"
       "<case text='\"k\",\"1\",\"Sonst:\"'><qCase/><qCase/></case>",
       "1:*[9:k[12:1,0:*|12:default,2:d],9:k[12:1,0:*|12:Sonst:,0:*]]", "Haupt", "-", "*", {}},
      {"a default branch TAVO does not know", "Haupt", "",
       "<case text='\"k\",\"1\",\"Fehler\"'><qCase/><qCase/></case>", "1:*[9:k[12:1,0:*|12:Fehler,0:*]]", "Haupt",
       "-", "*", {"IN.NSD|Zeile 4:|Sonst-Zweig nicht erkannt", "|Fehler\n"}},
  };
  for (const Case& c : cases) {
    dialogs.boxes.clear();
    ASSERT_EQ(import(diagram(c.header, c.body.empty() ? "" : c.body + "\n", "sub", c.root_extra)), kOk) << c.what;
    EXPECT_EQ(structogram(0), c.picture) << c.what;
    const TreeNode* root = program.first;
    EXPECT_EQ(root->object->root()->name.view(), c.name) << c.what;
    // "-" marks a list without lines, which join_lines alone could not tell from a list with one
    // empty line.
    EXPECT_EQ(root->object->root()->params.empty() ? "-" : join_lines(root->object->root()->params, "|"), c.params)
        << c.what;
    EXPECT_EQ(join_lines(root->object->text, "|"), c.root_text) << c.what;
    const std::string told = boxes();
    for (const char* expected : c.told) EXPECT_NE(told.find(expected), std::string::npos) << c.what << "\n" << told;
    EXPECT_EQ(dialogs.boxes.size(), c.told.empty() ? 0u : 1u) << c.what << "\n" << told;
    expect_boxes_fit();
  }
  // The counter's second text says the step with the other editor's word.
  ASSERT_EQ(import(diagram("Haupt", std::string(cases[5].body) + "\n")), kOk);
  EXPECT_EQ(join_lines(program.first->first_column->object->counted()->text2), "1 by -2");
  // Needs the root attributes of the case as well: without them "für", "bis" and "schritt" would
  // not be known as keywords.
  ASSERT_EQ(import(diagram("Haupt", std::string(cases[6].body) + "\n", "program", cases[6].root_extra)), kOk);
  EXPECT_EQ(join_lines(program.first->first_column->object->counted()->text2), "1 by -2");
}

// A root without content is still a diagram: it gets an empty body, and the missing sequence is
// told with its line instead of the file being refused.
TEST_F(NsdTest, AMissingChildrenGivesAnEmptyStructogram) {
  ASSERT_EQ(import("<root text='\"Leer\"' type='program'/>"), kOk);
  EXPECT_EQ(structogram(0), "1:*[0:*]");
  EXPECT_EQ(program.first->object->root()->name.view(), "Leer");
  EXPECT_NE(boxes().find("Zeile 1:|fehlende Folgen"), std::string::npos) << boxes();
}

TEST_F(NsdTest, NestingDeeperThanTheReaderTakesIsRefused) {
  // Loops nest structograms; try/catch only the walk over the file, which
  // is held to the same limit (20,000 tries once overflowed the stack).
  struct Case {
    const char* open;
    const char* close;
    int depth;
  };
  // 300 nested loops are already too many for the tree. The tries add no level to the tree, as
  // they become plain statements in a row, so their depth has to be limited while the elements are
  // walked.
  const Case cases[] = {{"<while text='\"w\"'><qWhile>", "</qWhile></while>", 300},
                        {"<try text=''><qTry>", "</qTry><qCatch></qCatch><qFinally></qFinally></try>", 20000}};
  for (const Case& c : cases) {
    // Both lists are emptied for each case, because the checks below expect exactly one entry: the
    // error is reported once, not again at each level on the way out.
    dialogs.errors.clear();
    dialogs.error_texts.clear();
    std::string body;
    for (int i = 0; i < c.depth; ++i) body += c.open;
    for (int i = 0; i < c.depth; ++i) body += c.close;
    EXPECT_EQ(import(diagram("Tief", body + "\n")), kErrSmdTooDeep) << c.open;
    EXPECT_EQ(dialogs.errors, std::vector<ErrorCode>{kErrSmdTooDeep});
    ASSERT_EQ(dialogs.error_texts.size(), 1u);
    EXPECT_NE(dialogs.error_texts[0].find("IN.NSD"), std::string::npos) << dialogs.error_texts[0];
    // After the refusal, what is in the program must still be a well-formed tree, with nothing
    // half built left in it.
    for (const TreeNode* r = program.first; r != nullptr; r = r->next) test::expect_invariants(r);
  }
}

TEST_F(NsdTest, WhatTheImportMakesTheSmdFileKeeps) {
  // Texts without lines in every place a text can stand: the SMD file
  // written after the import reads back as the same file.
  const std::string xml = diagram(
      "Haupt",
      "<instruction text=''/>\n<call text=''/>\n<call text='\"f()\"'/>\n<jump text=''/>\n<while text=''><qWhile/></while>\n"
      "<for text='' style='FREETEXT' xmlns:tavo='https://tavo.invalid/nsd/1' tavo:text='' tavo:text2=''><qFor/></for>\n"
      "<alternative text='' xmlns:tavo='https://tavo.invalid/nsd/1'><qTrue tavo:text=''/><qFalse/></alternative>\n"
      "<case text=''><qCase/></case>\n<case text='\"\",\"\"'><qCase/></case>\n<parallel text=''/>\n",
      "program", " xmlns:tavo='https://tavo.invalid/nsd/1' tavo:text=''");
  ASSERT_EQ(import(xml), kOk);
  // The comparison is between two saved files, not with the XML: if saving and loading disagreed
  // about a text without lines, the second file would differ from the first.
  const std::string written = save("A.SMD");
  ASSERT_EQ(load(written), kOk);
  EXPECT_EQ(save("B.SMD"), written);
}

}  // namespace
}  // namespace tavo
