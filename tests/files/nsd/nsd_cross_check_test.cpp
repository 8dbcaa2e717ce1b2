// Diagrams in the shapes the other editor writes, through TAVO and back:
// NSD -> SMD file -> NSD gives the same structure, element by element.
#include <gtest/gtest.h>

#include <map>

#include <pugixml.hpp>

#include "files/nsd/nsd_text.h"
#include "nsd_fixture.h"

namespace tavo {
namespace {

using test::NsdTest;

// Every element kind and every attribute the other editor writes; the
// texts hold quotes, markup characters, umlauts and a tab.
constexpr const char* kProgram = R"(<?xml version="1.0" encoding="UTF-8"?>
<root xmlns:nsd="https://structorizer.fisch.lu" version="3.32" preRepeat="until" postFor="to" preReturn="return" postForIn="in" preWhile="while" output="OUTPUT" input="INPUT" preFor="for" preExit="exit" preLeave="leave" ignoreCase="true" preThrow="throw" preForIn="foreach" stepFor="by" author="lehrer" created="2024-03-01" changedby="lehrer" changed="2024-03-02" origin="Structorizer 3.32" text="&#34;Zinsen&#34;" comment="&#34;Zinsen über die Jahre&#34;" color="ffffff" type="program" style="nice">
  <children>
    <instruction text="&#34;jahr &#60;- 0&#34;,&#34;kapital &#60;- 1000.0&#34;,&#34;name &#60;- &#34;&#34;Grüße &#38; mehr&#34;&#34;&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
    <instruction text="&#34;gedreht&#9;mit Tab&#34;" comment="&#34;ein Kommentar&#34;" color="80ff80" rotated="1" disabled="1"></instruction>
    <call text="&#34;drucken(jahr, kapital)&#34;" comment="" color="ffffff" disabled="0"></call>
    <call text="&#34;tage &#60;- daysInMonth423(2)&#34;" comment="" color="ffffff" disabled="0"></call>
    <call text="&#34;Zeige&#34;" comment="" color="ffffff" disabled="0"></call>
    <alternative text="&#34;isLeapYear(jahr)&#34;" comment="" color="ffffff" disabled="0">
      <qTrue>
        <instruction text="&#34;tage &#60;- 366&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qTrue>
      <qFalse></qFalse>
    </alternative>
    <case text="&#34;monat&#34;,&#34;1, 3, 5&#34;,&#34;2&#34;,&#34;default&#34;" comment="" color="ffffff" disabled="0">
      <qCase>
        <instruction text="&#34;tage &#60;- 31&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qCase>
      <qCase></qCase>
      <qCase>
        <jump text="&#34;exit 1&#34;" comment="" color="ffffff" disabled="0"></jump>
      </qCase>
    </case>
    <case text="&#34;wahl&#34;,&#34;1&#34;,&#34;%&#34;" comment="" color="ffffff" disabled="0">
      <qCase>
        <call text="&#34;drucken(1, 2)&#34;" comment="" color="ffffff" disabled="0"></call>
      </qCase>
      <qCase></qCase>
    </case>
    <while text="&#34;kapital &#60; 2000&#34;" comment="" color="ffffff" disabled="0">
      <qWhile>
        <repeat text="&#34;k &#62; 10&#34;" comment="" color="ffffff" disabled="0">
          <qRepeat>
            <for text="&#34;for i &#60;- 10 to 1 by -2&#34;" comment="" counterVar="i" startValue="10" endValue="1" stepConst="-2" style="COUNTER" color="ffffff" disabled="0">
              <qFor>
                <jump text="&#34;leave&#34;" comment="" color="ffffff" disabled="0"></jump>
              </qFor>
            </for>
          </qRepeat>
        </repeat>
      </qWhile>
    </while>
    <for text="&#34;for j &#60;- 1 to n&#34;" comment="" counterVar="j" startValue="1" endValue="n" stepConst="1" style="COUNTER" color="ffffff" disabled="0">
      <qFor></qFor>
    </for>
    <for text="&#34;foreach x in liste&#34;" comment="" counterVar="x" startValue="liste" endValue="" stepConst="" style="TRAVERSAL" insep="in" color="ffffff" disabled="0">
      <qFor>
        <jump text="" comment="" color="ffffff" disabled="0"></jump>
      </qFor>
    </for>
    <for text="&#34;für jeden Schüler&#34;" comment="" style="FREETEXT" color="ffffff" disabled="0">
      <qFor></qFor>
    </for>
    <forever comment="" color="ffffff" disabled="0">
      <qForever>
        <jump text="&#34;throw &#34;&#34;Fehler&#34;&#34;&#34;" comment="" color="ffffff" disabled="0"></jump>
      </qForever>
    </forever>
    <parallel text="&#34;2&#34;" comment="" color="ffffff" disabled="0">
      <qPara>
        <instruction text="&#34;a &#60;- 1&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qPara>
      <qPara></qPara>
    </parallel>
    <try text="&#34;fehler&#34;" comment="" color="ffffff" disabled="0">
      <qTry>
        <instruction text="&#34;riskant()&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qTry>
      <qCatch>
        <instruction text="&#34;melden(fehler)&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qCatch>
      <qFinally>
        <instruction text="&#34;aufräumen&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
      </qFinally>
    </try>
    <jump text="&#34;return kapital&#34;" comment="" color="ffffff" disabled="0"></jump>
  </children>
</root>
)";

// A header in Pascal style: the result type follows the parameter list. The import takes
// isLeapYear as the name, and that name is the key under which the test finds this text again. The
// whole header line has to come back in the export, since the root's text is compared.
constexpr const char* kLeapYear = R"(<?xml version="1.0" encoding="UTF-8"?>
<root xmlns:nsd="https://structorizer.fisch.lu" version="3.32" preFor="for" postFor="to" stepFor="by" author="lehrer" created="2024-03-01" text="&#34;isLeapYear(year: integer): boolean&#34;" comment="" color="ffffff" type="sub" style="nice">
  <children>
    <jump text="&#34;return (year mod 4 = 0) and (year mod 100 &#60;&#62; 0)&#34;" comment="" color="ffffff" disabled="0"></jump>
  </children>
</root>
)";

// The same in C style, with the result type before the name, so the name has to be taken from the
// word right before the parenthesis: "int daysInMonth423(int m)" gives daysInMonth423.
constexpr const char* kDaysInMonth = R"(<?xml version="1.0" encoding="UTF-8"?>
<root xmlns:nsd="https://structorizer.fisch.lu" version="3.32" text="&#34;int daysInMonth423(int m)&#34;" comment="" color="ffffff" type="sub" style="nice">
  <children>
    <instruction text="&#34;int t = 30&#34;" comment="" color="ffffff" rotated="0" disabled="0"></instruction>
    <jump text="&#34;return t&#34;" comment="" color="ffffff" disabled="0"></jump>
  </children>
</root>
)";

// The standard attributes each element is compared by.
const std::map<std::string, std::vector<std::string>>& compared_attributes() {
  // What is not listed is not compared. Comments, colours and disabling are left out because the
  // import drops them and tells so; for forever the empty list means that its name and its body
  // count, not a text. An element kind without an entry fails in element().
  static const std::map<std::string, std::vector<std::string>> attributes = {
      {"root", {"text", "type"}},
      {"instruction", {"text", "rotated"}},
      {"call", {"text"}},
      {"jump", {"text"}},
      {"alternative", {"text"}},
      {"case", {"text"}},
      {"parallel", {"text"}},
      {"while", {"text"}},
      {"repeat", {"text"}},
      {"forever", {}},
      {"for", {"text", "counterVar", "startValue", "endValue", "stepConst", "style", "insep"}},
  };
  return attributes;
}

// Turns a diagram into plain lines that EXPECT_EQ can compare. structure() parses the XML and
// starts at the root; element() writes one line for an element and hands each child to sequence(),
// which calls element() again for what is inside. All three carry the same flag, because a try is
// rewritten on the original's side alone.
class NsdCrossCheck : public NsdTest {
 protected:
  // The structure of a sequence, one element a line, nested sequences in
  // parentheses. In the original a try/catch/finally reads as the
  // statements TAVO makes of it.
  static void sequence(pugi::xml_node seq, std::string& out, bool original) {
    // The siblings may include nodes that are not elements, such as text, so these are passed over
    // here and in element().
    for (pugi::xml_node el = seq.first_child(); el; el = el.next_sibling()) {
      if (el.type() != pugi::node_element) continue;
      // Not done for the exported side: a try found there would reach element(), which has no
      // entry for it, and the comparison would fail.
      if (original && std::string_view(el.name()) == "try") {
        // The first line of the text names the caught variable. In kProgram it is "fehler", which
        // leads to the line: instruction text=[catch fehler] rotated=[0].
        const std::string variable = nsd::split_text_list(el.attribute("text").value()).at(0);
        // These hand-written lines must match, character by character, what element() prints for
        // an imported instruction: the attribute order of the table, the brackets and the newline.
        out += "instruction text=[try] rotated=[0]\n";
        sequence(el.child("qTry"), out, original);
        out += "instruction text=[catch " + variable + "] rotated=[0]\n";
        sequence(el.child("qCatch"), out, original);
        // Written whether or not qFinally holds anything. That fits kProgram, where it holds a
        // statement; the import makes no "finally" statement from an empty one, so such a sample
        // would need a condition here.
        out += "instruction text=[finally] rotated=[0]\n";
        sequence(el.child("qFinally"), out, original);
        continue;
      }
      element(el, out, original);
    }
  }
  static void element(pugi::xml_node el, std::string& out, bool original) {
    const auto known = compared_attributes().find(el.name());
    // ASSERT leaves just this function, not the test, and needs a void return type; that is why
    // the text goes out through a parameter. The callers carry on with the next element.
    ASSERT_NE(known, compared_attributes().end()) << el.name();
    out += el.name();
    for (const std::string& name : known->second) {
      const pugi::xml_attribute a = el.attribute(name.c_str());
      // An absent attribute prints nothing while an empty one prints its name and "=", so the two
      // count as different. The FREETEXT loop, for example, must come back without a counterVar.
      if (!a) continue;
      out += " " + name + "=";
      // No line and one empty line are the same empty text (SMD holds only
      // the latter).
      const std::vector<std::string> lines = nsd::split_text_list(a.value());
      if (lines == std::vector<std::string>{""}) continue;
      // Each line gets its own brackets, so that a moved line break shows: the first case prints
      // [monat][1, 3, 5][2][default].
      for (const std::string& line : lines) out += "[" + line + "]";
    }
    out += "\n";
    // The children of an element are its sequences, such as qTrue or children. An empty one still
    // prints its name and the closing parenthesis, so a lost empty branch is noticed.
    for (pugi::xml_node seq = el.first_child(); seq; seq = seq.next_sibling()) {
      if (seq.type() != pugi::node_element) continue;
      out += "(" + std::string(seq.name()) + "\n";
      sequence(seq, out, original);
      out += ")\n";
    }
  }
  static std::string structure(const std::string& xml, bool original) {
    pugi::xml_document doc;
    // EXPECT, since ASSERT cannot be used in a function that returns a value. If nothing was
    // parsed, the empty root name fails in element() as well.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::string out;
    element(doc.document_element(), out, original);
    return out;
  }
};

TEST_F(NsdCrossCheck, DiagramsComeBackElementByElement) {
  // The keys are the names the import makes from the headers, without parameters and result types.
  const std::map<std::string, std::string> originals = {
      {"Zinsen", kProgram}, {"isLeapYear", kLeapYear}, {"daysInMonth423", kDaysInMonth}};
  ASSERT_EQ(import({{"LEAP.NSD", kLeapYear}, {"ZINSEN.NSD", kProgram}, {"DAYS.NSD", kDaysInMonth}}), kOk);
  // What SMD has no place for is told, and nothing else.
  const std::string told = boxes();
  for (const char* expected : {"ZINSEN.NSD|Zeilen 2, 5:|Kommentare", "ZINSEN.NSD|Zeile 5:|Farben",
                               "ZINSEN.NSD|Zeile 5:|Abschalten", "ZINSEN.NSD|Zeile 65:|try/catch"}) {
    EXPECT_NE(told.find(expected), std::string::npos) << expected << "\n" << told;
  }
  // The exact count is what proves "nothing else": the two subroutines and the root's keywords add
  // no box.
  EXPECT_EQ(dialogs.boxes.size(), 4u) << told;

  // Through an SMD file, read as a new program.
  const std::string smd = save("MITTE.SMD");
  // From here on the program comes from the file's bytes, so whatever the import held in memory
  // but the SMD file does not keep would be missing in the export.
  ASSERT_EQ(load(smd), kOk);
  ASSERT_EQ(structogram_count(program), 3);
  EXPECT_EQ(program.program_name.view(), "Zinsen");
  // Calls find the subroutines by their names.
  EXPECT_NE(find_structogram(program, "isLeapYear"), nullptr);
  EXPECT_NE(find_structogram(program, "daysInMonth423"), nullptr);

  for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
    const std::string name = root->object->root()->name.str();
    // Stops before the at() below could throw for a name that is not a key.
    ASSERT_EQ(originals.count(name), 1u) << name;
    const std::string exported = nsd_document(context, root);
    // The flags differ on purpose: the exported text is read as it stands, and in the original the
    // try is spelled out as statements first.
    EXPECT_EQ(structure(exported, false), structure(originals.at(name), true)) << name << "\n" << exported;
  }
}

}  // namespace
}  // namespace tavo
