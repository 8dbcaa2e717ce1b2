// Source files imported into the structogram list, one case per construct:
// the structograms (names, parameters, own texts), the symbols (kinds and
// texts, "kind:text[column|column]"), the calls (name and arguments) and
// the boxes that tell what could not be taken over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../model/tree_check.h"
#include "../smd_fixture.h"
#include "files/source_import/source_import.h"
#include "platform/cp437.h"

namespace tavo {
namespace {

using test::picture;

// Each test writes a source into the fixture's directory, imports it into the shared program tree
// and reads the result back as plain strings. The readers only walk the tree, so they can be
// called in any order and again after a further import. Model texts are held in CP437 and are
// turned into UTF-8 here, because the expectations are UTF-8 literals.
class SourceImportTest : public test::SmdTest {
 protected:
  // The language comes from the file name alone and the result is dereferenced unchecked, so a
  // test must pass a name whose extension the import knows. With as_new false the structograms go
  // behind those already in the program, as the last test shows.
  ErrorCode import(const std::string& name, const std::string& source, bool as_new = true) {
    put(name, source);
    return import_source_file(context, path(name), *source_language_of_file(name), as_new);
  }

  // "NAME(PARAMS)" ("NAME" without a parameter list) and the own text lines
  // after a "#", one entry per structogram.
  std::vector<std::string> headers() const {
    std::vector<std::string> out;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
      // The chain from program.first holds roots only, so the root part is dereferenced without a
      // check.
      const RootPart& part = *root->object->root();
      std::string text = cp437_to_utf8(part.name.view());
      // An empty params means that there is no parameter list at all. A function declared with
      // empty parentheses still has to hold a blank line here, or "def f()" would read "f" instead
      // of the expected "f()".
      if (!part.params.empty()) text += "(" + cp437_to_utf8(join_lines(part.params, "/")) + ")";
      if (!root->object->text.empty()) text += " # " + cp437_to_utf8(join_lines(root->object->text, "/"));
      out.push_back(text);
    }
    return out;
  }
  // Walks the same chain as headers(), so entry i of both lists describes the same structogram.
  std::vector<std::string> pictures() const {
    std::vector<std::string> out;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) {
      out.push_back(cp437_to_utf8(picture(root)));
    }
    return out;
  }
  // Every procedure call as "NAME<ARGUMENTS>", in the order of the tree.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const TreeNode* root = program.first; root != nullptr; root = root->next) collect_calls(root, out);
    return out;
  }
  // Goes through a chain of siblings in pre-order: the node itself, then its columns from left to
  // right, then the next sibling. A call inside a loop or a branch therefore comes out before the
  // calls that follow that loop or branch.
  static void collect_calls(const TreeNode* node, std::vector<std::string>& out) {
    for (const TreeNode* n = node; n != nullptr; n = n->next) {
      if (n->kind() == ObjectKind::ProcedureCall) {
        const CallPart& call = *n->object->call();
        // A call without arguments keeps its brackets, as in "f<>"; argument lines are joined with
        // "/".
        out.push_back(cp437_to_utf8(call.name.view()) + "<" + cp437_to_utf8(join_lines(call.params, "/")) + ">");
      }
      for (const TreeNode* c = n->first_column; c != nullptr; c = c->next_column) collect_calls(c, out);
      // Without this stop the walk would run on into the following structograms, and calls() would
      // then visit them again. In python_functions "add<x>" stands in the third structogram and
      // would be listed three times.
      if (n->owner == nullptr) break;  // a root: the caller walks their chain
    }
  }
  // The boxes pile up over several imports, so a test that imports more than once has to clear
  // dialogs.boxes in between.
  std::vector<std::string> boxes() const {
    std::vector<std::string> out;
    for (const std::string& b : dialogs.boxes) out.push_back(cp437_to_utf8(b));
    return out;
  }
};

// An information box of the import: file, line, what it tells.
std::string box(const std::string& file, int line, const std::string& what) {
  // The leading "0:" sets these boxes apart from the refusal of a file, which is expected with
  // "5:". The line is that of the construct in the source: box("sw.c", 14, kBreakInCase) begins
  // "0:sw.c|Zeile 14:|break mitten".
  return "0:" + file + "|Zeile " + std::to_string(line) + ":|" + what;
}
// These texts are compared as a whole, including each "|" where the box breaks its line, so
// rewording or rewrapping a message in the import needs the same change here.
const std::string kTry = "try: Anweisungen »try«,|»except ...« bzw. »catch ...«|und »finally« vor ihren Teilen";
const std::string kWith = "with, synchronized: eine|Anweisung mit dem Kopf vor|dem Inhalt";
const std::string kClass = "Klassen: eine Anweisung mit|dem Kopf vor dem Inhalt, die|Methoden als Struktogramme|»Klasse.Name«";
const std::string kNested = "eingebettete Funktionen: eine|Anweisung mit dem Kopf vor|dem Inhalt";
const std::string kLabel = "Marken: eine Anweisung »Marke:«|vor der markierten Anweisung";
const std::string kLoopElse = "else einer Schleife: eine|Anweisung »else:« nach|der Schleife";
const std::string kBlock = "Blöcke ohne eigenes Sinnbild:|ihr Inhalt steht in der Folge";
const std::string kDecorators = "Dekoratoren gibt es im|Struktogramm nicht, sie fehlen";
// Expected when statements run on into the next case, as "case 3" does in sw.c. Labels stacked
// without statements between them do not count: "case 1: case 2:" becomes the single column "1, 2"
// without a box.
const std::string kFallThrough = "ein Fall läuft in den nächsten|weiter: die Auswahl zeigt|das nicht";
// A break that closes a case just disappears from the picture. One inside an if cannot, so in
// "case 5" of sw.c it stays as "4:break;" and this box tells of it.
const std::string kBreakInCase = "break mitten in einem Fall|wird zum Aussprung aus der|Schleife";

// The cases are filled in by position, so the order of these fields must match the entries of
// kCases.
struct Case {
  // Becomes part of the test's name, so it must be unique and made of ASCII letters, digits and
  // underscores only, as GoogleTest demands.
  const char* label;
  // The extension selects the language. The stem names the leading structogram when the source has
  // no main: "lib.c" gives "lib", "alt.py" gives "alt".
  const char* file;
  // The boxes count lines by the "\n" in this text, so a line added or removed shifts the numbers
  // expected in boxes.
  const char* source;
  std::vector<std::string> headers;
  std::vector<std::string> pictures;
  // One flat list for the whole file. Only a statement that is nothing but a call of a function
  // imported from the same file belongs here: in prog.c "helper(N);" does, while "int y =
  // helper(2);" and the printf stay plain statements.
  std::vector<std::string> calls;
  // In the order in which they are shown, which need not follow the lines: Prog.java expects 19,
  // 20, 24 and then 17.
  std::vector<std::string> boxes;
};

// In the pictures "0:*" stands for an empty column, such as the missing else of an if. Kind 6
// carries the condition that ends the loop, so "while (k < 3)" after a do turns into "!(k < 3)",
// while "while (!(k == 0))" loses its negation and gives "k == 0". A "while True" whose last
// statement is "if n > 9: break" becomes the same kind with "n > 9". The structogram of main comes
// first even when its function stands last, and takes up the file's top-level lines ahead of its
// own body.
const Case kCases[] = {
    {"python_statements", "prog.py",
     "\"\"\"Module text.\"\"\"\nimport sys\nx = 1; y = 2\ntotal = foo(1,\n            2)\nprint(x)\n",
     {"prog # Module text."},
     {"1:Module text.[2:import sys,2:x = 1,2:y = 2,2:total = foo(1,/            2),2:print(x)]"},
     {},
     {}},
    {"python_alternatives", "alt.py",
     "if (a and b):\n    x = 1\nelif c:\n    x = 2\nelif d:\n    pass\nelse:\n    x = 3\nif e:\n    y = 1\n",
     {"alt"},
     {"1:[8:a and b[11:+,2:x = 1|11:-,8:c[11:+,2:x = 2|11:-,8:d[11:+,2:pass|11:-,2:x = 3]]],8:e[11:+,2:y = 1|11:-,0:*]]"},
     {},
     {}},
    {"python_loops", "loops.py",
     "while n > 0:\n    n -= 1\n    if n == 5:\n        break\n    continue\nfor i, v in enumerate(xs):\n    print(i)\n"
     "while True:\n    n += 1\n    if n > 9:\n        break\n",
     {"loops"},
     {"1:[5:n > 0[2:n -= 1,8:n == 5[11:+,4:break|11:-,0:*],2:continue],7:i, v[2:print(i)],6:n > 9[2:n += 1]]"},
     {},
     {}},
    {"python_match", "m.py",
     "match cmd.split():\n    case [\"go\", where]:\n        go(where)\n    case 1 | 2:\n        pass\n"
     "    case x if x > 3:\n        print(x)\n    case _:\n        raise ValueError(cmd)\n",
     {"m"},
     {"1:[9:cmd.split()[12:[\"go\", where],2:go(where)|12:1 | 2,2:pass|12:x if x > 3,2:print(x)|12:_,2:raise ValueError(cmd)]]"},
     {},
     {}},
    {"python_functions", "funcs.py",
     "# Adds two numbers\n# and returns the sum.\ndef add(a, b=2) -> int:\n    return a + b\n\ndef show(x):\n"
     "    \"\"\"Shows x.\n\n    Indented more:\n        here.\n    \"\"\"\n    print(add(x, 1))\n    add(x)\n\n"
     "class Point(Base):\n    origin = 0\n    def move(self, dx):\n        self.x += dx\n\nshow(3)\nPoint.move(p, 1)\n"
     "p.move(2)\n",
     {"funcs", "add(a, b=2) # def add(a, b=2) -> int/Adds two numbers/and returns the sum.", "show(x) # Shows x.//Indented more:/    here.", "Point.move(self, dx)"},
     {"1:[2:class Point(Base):,2:origin = 0,3:show(3),3:Point.move(p, 1),2:p.move(2)]", "1:def add(a, b=2) -> int/Adds two numbers/and returns the sum.[2:return a + b]", "1:Shows x.//Indented more:/    here.[2:print(add(x, 1)),3:add(x)]", "1:[2:self.x += dx]"},
     {"show<3>", "Point.move<p, 1>", "add<x>"},
     {box("funcs.py", 15, kClass)}},
    {"python_blocks", "blocks.py",
     "try:\n    risky()\nexcept (ValueError, KeyError) as e:\n    print(e)\nelse:\n    ok = 1\nfinally:\n    done()\n"
     "with open(f) as h:\n    data = h.read()\ndef outer():\n    def inner(x):\n        return x\n    return inner\n"
     "for x in xs:\n    pass\nelse:\n    print('none')\n@cache\ndef g():\n    return 1\n",
     {"blocks", "outer()", "g()"},
     {"1:[2:try:,2:risky(),2:except (ValueError, KeyError) as e:,2:print(e),2:else:,2:ok = 1,2:finally:,2:done(),2:with open(f) as h:,2:data = h.read(),7:x[2:pass],2:else:,2:print('none')]", "1:[2:def inner(x):,2:return x,2:return inner]", "1:[2:return 1]"},
     {},
     {box("blocks.py", 1, kTry), box("blocks.py", 9, kWith), box("blocks.py", 12, kNested),
      box("blocks.py", 17, kLoopElse), box("blocks.py", 19, kDecorators)}},
    {"c_main_first", "prog.c",
     "#include <stdio.h>\n#define N 3\nint helper(int x);\n\n/* Doubles x. */\nint helper(int x)\n{\n    return 2 * x;\n}\n\n"
     "static const char *greeting = \"hi\";\n\n// The program\nint main(int argc, char **argv)\n{\n    helper(N);\n"
     "    int y = helper(2);\n    printf(\"%d\\n\", y);\n    return 0;\n}\n",
     {"main(int argc, char **argv) # int main(int argc, char **argv)/The program", "helper(int x) # int helper(int x)/Doubles x."},
     {"1:int main(int argc, char **argv)/The program[2:#include <stdio.h>,2:#define N 3,2:int helper(int x);,2:static const char *greeting = \"hi\";,3:helper(N);,2:int y = helper(2);,2:printf(\"%d\\n\", y);,2:return 0;]", "1:int helper(int x)/Doubles x.[2:return 2 * x;]"},
     {"helper<N>"},
     {}},
    {"c_loops", "loops.c",
     "void f(void) {\n    for (int i = 0; i < n; i++) { s += i; }\n    for (;;) break;\n    do { k++; } while (k < 3);\n"
     "    do k--; while (!(k == 0));\n    while (x) x--;\n    if (a) { b(); } else if (c) d(); else { e(); }\n}\n",
     {"f(void) # void f(void)"},
     {"1:void f(void)[7:int i = 0[2:s += i;],7:[4:break;],6:!(k < 3)[2:k++;],6:k == 0[2:k--;],5:x[2:x--;],8:a[11:+,2:b();|11:-,8:c[11:+,2:d();|11:-,2:e();]]]"},
     {},
     {}},
    {"c_switch", "sw.c",
     "int f(int x) {\n    switch (x) {\n    case 1:\n    case 2:\n        one();\n        break;\n    case 3:\n        three();\n"
     "    case 4: {\n        four();\n        break;\n    }\n    case 5:\n        if (y) break;\n        five();\n        break;\n"
     "    default:\n        other();\n    }\n    return 0;\n}\n",
     {"f(int x) # int f(int x)"},
     {"1:int f(int x)[9:x[12:1, 2,2:one();|12:3,2:three();|12:4,2:four();|12:5,8:y[11:+,4:break;|11:-,0:*],2:five();|12:default,2:other();],2:return 0;]"},
     {},
     {box("sw.c", 7, kFallThrough), box("sw.c", 14, kBreakInCase)}},
    {"c_labels", "lab.c",
     "int main(void) {\nagain:\n    i++;\n    if (i < 3) goto again;\n    { int t = a; a = b; b = t; }\n    return 0;\n}\n",
     {"main(void) # int main(void)"},
     {"1:int main(void)[2:again:,2:i++;,8:i < 3[11:+,2:goto again;|11:-,0:*],2:int t = a;,2:a = b;,2:b = t;,2:return 0;]"},
     {},
     {box("lab.c", 2, kLabel), box("lab.c", 5, kBlock)}},
    {"c_without_main", "lib.c", "int counter;\nint next(void) { return ++counter; }\n",
     {"lib", "next(void) # int next(void)"},
     {"1:[2:int counter;]", "1:int next(void)[2:return ++counter;]"},
     {},
     {}},
    {"java_classes", "Prog.java",
     "package demo;\nimport java.util.List;\n\npublic class Prog {\n    static int count = 0;\n\n    /** Says hello. */\n"
     "    static void hello(String who) {\n        System.out.println(who);\n    }\n\n"
     "    public static void main(String[] args) {\n        hello(\"you\");\n        Helper.twice(2);\n"
     "        for (String a : args) { hello(a); }\n        for (int i = 0, j = 9; i < j; i++, j--) { }\n"
     "        outer:\n        while (true) { break outer; }\n        try { risky(); } catch (Exception e) { } finally { done(); }\n"
     "        synchronized (this) { count++; }\n    }\n}\n\nclass Helper {\n    static void twice(int x) { }\n    Helper() { }\n}\n",
     {"main # public static void main(String[] args)", "hello(String who) # static void hello(String who)/Says hello.", "Helper.twice(int x) # static void twice(int x)", "Helper.Helper() # Helper()"},
     {"1:public static void main(String[] args)[2:package demo;,2:import java.util.List;,2:static int count = 0;,2:class Helper,3:hello(\"you\");,3:Helper.twice(2);,7:String a : args[3:hello(a);],7:int i = 0, j = 9[0:*],2:outer:,5:true[2:break outer;],2:try,2:risky();,2:catch (Exception e),2:finally,2:done();,2:synchronized (this),2:count++;]", "1:static void hello(String who)/Says hello.[2:System.out.println(who);]", "1:static void twice(int x)[0:*]", "1:Helper()[0:*]"},
     {"hello<\"you\">", "Helper.twice<2>", "hello<a>"},
     {box("Prog.java", 19, kTry), box("Prog.java", 20, kWith), box("Prog.java", 24, kClass),
      box("Prog.java", 17, kLabel)}},
    {"java_switch", "Sw.java",
     "class Sw {\n    static void f(int d) {\n        switch (d) {\n            case 1, 2 -> small();\n            case 3 -> { three(); }\n"
     "            default -> throw new IllegalStateException();\n        }\n        switch (d) {\n            case 1:\n"
     "            case 2:\n                x();\n                break;\n            default:\n                y();\n        }\n    }\n}\n",
     {"Sw", "Sw.f(int d) # static void f(int d)"},
     {"1:[2:class Sw]", "1:static void f(int d)[9:d[12:1, 2,2:small();|12:3,2:three();|12:default,2:throw new IllegalStateException();],9:d[12:1, 2,2:x();|12:default,2:y();]]"},
     {},
     {box("Sw.java", 1, kClass)}},
};

// Adds the parameter in a class of its own, so that the TEST_F below can use the plain fixture
// without one.
class SourceImportCases : public SourceImportTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SourceImportCases, EachConstructBecomesItsSymbols) {
  const Case& c = GetParam();
  // A refused import ends the case here, since the comparisons would only repeat the failure; the
  // boxes are printed because they hold the reason.
  ASSERT_EQ(import(c.file, c.source), kOk) << ::testing::PrintToString(boxes());
  // These four do not stop at the first mismatch, so one run shows all the views of the tree that
  // differ. Order counts in each list.
  EXPECT_EQ(headers(), c.headers);
  EXPECT_EQ(pictures(), c.pictures);
  EXPECT_EQ(calls(), c.calls);
  EXPECT_EQ(boxes(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Constructs, SourceImportCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.label); });

// The steps build on each other: the first import sets up the program, the refused ones must leave
// it as it was, and the last one adds to it.
TEST_F(SourceImportTest, ARefusedFileLeavesTheProgramAndOneInAdditionFollowsIt) {
  ASSERT_EQ(import("main.py", "def f():\n    pass\n\nf()\n"), kOk);
  EXPECT_EQ(headers(), (std::vector<std::string>{"main", "f()"}));
  // An import as new leaves the program unmodified and names it after the file, without the
  // extension.
  EXPECT_FALSE(program.modified);
  EXPECT_EQ(program.program_name.view(), "main");

  // A syntax error, in addition or as new: told with file and line, nothing changes.
  for (const bool as_new : {false, true}) {
    // Both rounds expect exactly one box, so the one from the round before has to go first.
    dialogs.boxes.clear();
    // The round with as_new true matters most: the old program may be given up only once the new
    // source has been accepted, or "main" and "f()" would be gone below.
    EXPECT_EQ(import("bad.c", "int main(void) {\n  x = ;\n}\n", as_new), kErrSourceRefused);
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "5:Quelltext »bad.c«, Zeile 2:|ein Syntaxfehler|Nichts wurde übernommen."}));
    EXPECT_EQ(headers(), (std::vector<std::string>{"main", "f()"}));
    EXPECT_FALSE(program.modified);
  }

  // In addition: after the others, a taken name renamed, the program changed.
  dialogs.boxes.clear();
  // Both names are already taken, so this one file covers the renaming of its main as well as of
  // an ordinary function.
  ASSERT_EQ(import("more.c", "int f(int n) { return n; }\nint main(void) { f(1); return 0; }\n", false), kOk);
  // Only the name gets the suffix; the own text keeps the declaration as written, "int
  // main(void)". Within the added group main again precedes f, although f stands first in the
  // source.
  EXPECT_EQ(headers(), (std::vector<std::string>{"main", "f()", "main_2(void) # int main(void)",
                                                "f_2(int n) # int f(int n)"}));
  // Its call follows its structogram's new name.
  EXPECT_EQ(calls(), (std::vector<std::string>{"f<>", "f_2<1>"}));
  EXPECT_TRUE(program.modified);
  // The added file does not rename the program, which would otherwise be "more" now.
  EXPECT_EQ(program.program_name.view(), "main");
  // Two boxes for the two renamed structograms. Only the number is checked; the texts are printed
  // if it is wrong.
  EXPECT_EQ(dialogs.boxes.size(), 2u) << ::testing::PrintToString(boxes());
}

}  // namespace
}  // namespace tavo
