// The shipped TAVO.HLP read as the viewer reads it: every topic the list
// names is there and every one there is listed, the pages break where the
// file says and fit the work area, and the texts say what the program does
// where users asked in vain (inserting before, a new CASE column, the wheel,
// the keys of the boxes, every printer type that ships).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/cp437.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/dos_text_file.h"
#include "ui/help/help_file.h"

namespace tavo {
namespace {

using namespace literals;

// The work area is 579 pixels wide and the text starts 10 pixels in.
constexpr std::size_t kLineChars = (579 - 10) / 8;

class ShippedHelpTopics : public ::testing::Test {
 protected:
  void SetUp() override {
    DriveMap drives;
    drives.roots[2] = TAVO_BIN_DIR;
    reset_dos_state(drives, "C:\\");
  }
  std::vector<std::string> listed_titles() {
    DosTextReader file;
    EXPECT_EQ(file.open(help_file_path("C:\\")), 0);
    EXPECT_TRUE(skip_to_topic_list(file));
    return read_topic_titles(file);
  }
  // The pages of a topic; empty when the file does not hold it.
  std::vector<HelpPage> pages_of(const std::string& title) {
    DosTextReader file;
    EXPECT_EQ(file.open(help_file_path("C:\\")), 0);
    std::vector<HelpPage> pages;
    if (!find_help_topic(file, title)) return pages;
    do {
      pages.push_back(read_help_page(file));
    } while (!pages.back().topic_ended() && !pages.back().end_of_file);
    return pages;
  }
  std::string text_of(const std::string& title) {
    std::string text;
    for (const HelpPage& page : pages_of(title)) {
      for (const std::string& line : page.lines) text += line + "\n";
    }
    return text;
  }
  // Every "TOPIC" of the file, by the title on the line after it.
  std::vector<std::string> topics_in_file() {
    std::ifstream in(std::string(TAVO_BIN_DIR) + "/TAVO.HLP", std::ios::binary);
    std::vector<std::string> titles;
    std::string line, previous;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (previous == "TOPIC") titles.push_back(line);
      previous = line;
    }
    return titles;
  }
};

TEST_F(ShippedHelpTopics, TheListNamesEveryTopicOfTheFileInItsOrder) {
  EXPECT_EQ(listed_titles(), topics_in_file());
}

TEST_F(ShippedHelpTopics, EveryPageEndsWhereTheFileBreaksItAndFitsTheWorkArea) {
  for (const std::string& title : listed_titles()) {
    const std::vector<HelpPage> pages = pages_of(title);
    ASSERT_FALSE(pages.empty()) << title;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const HelpPage& page = pages[p];
      // A page that fills all 24 lines would be cut where the file goes on.
      EXPECT_TRUE(page.last_read.rfind("MD", 0) == 0 || page.topic_ended()) << title << ", page " << p + 1;
      for (const std::string& line : page.lines) {
        EXPECT_LE(line.size(), kLineChars) << title << ": " << cp437_to_utf8(line);
      }
    }
  }
}

TEST_F(ShippedHelpTopics, TheTextsTellWhatTheProgramDoes) {
  struct Case {
    const char* topic;
    std::string says;
  };
  const Case cases[] = {
      // A symbol icon dragged with the right button inserts before the target.
      {"Mausbedienung", "neues Sinnbild vor dem Ziel einfügen"_cp437},
      {"Mausbedienung", "an den Anfang eines Struktogramms"},
      // The middle button, or left and right together, adds a column.
      {"Mausbedienung", "Mitte oder L+R   neue Spalte einer Mehrfachauswahl (CASE)"},
      // A dragged symbol copies its text; it does not move.
      {"Mausbedienung", "das Sinnbild selbst bleibt, wo es ist"},
      {"Mausbedienung", "Das Mausrad rollt den Arbeitsbereich (mit Shift seitwärts)"_cp437},
      {"Die Sinnbilder", "rechts davor"},
      {"Tastatur", "In Meldungsfenstern:"},
      {"Tastatur", "Tab         zum nächsten Knopf"_cp437},
      {"Tastatur", "Esc         ABBRUCH oder Nein"},
      {"Allgemeines", "Schließknopf des Fensters"_cp437},
      {"Drucken", "die Statuszeile zeigt dabei seine Ausmaße"_cp437},
  };
  for (const Case& c : cases) {
    EXPECT_NE(text_of(c.topic).find(c.says), std::string::npos) << c.topic << ": " << cp437_to_utf8(c.says);
  }
}

TEST_F(ShippedHelpTopics, PrintingNamesTheTypeOfEveryShippedPrinterDefinition) {
  // The TYP entry of a definition and the word the help uses for it; a
  // definition of a type not in this table needs its word in the help.
  const std::map<std::string, std::string> words = {
      {"LASER-DRUCKER", "Laser"}, {"24-NADEL-DRUCKER", "24-Nadel"}, {"9-NADEL-DRUCKER", "9-Nadel"},
      {"PLOTTER", "Plotter"},     {"POSTSCRIPT", "PostScript"},     {"PCX", "PCX"},
      {"TIFF", "TIFF"},           {"PDF FILE", "PDF"},
  };
  const std::string printing = text_of("Drucken");
  int definitions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAVO_BIN_DIR)) {
    if (entry.path().extension() != ".PRT") continue;
    ++definitions;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line) && !line.empty() && line.front() == ';') {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string type = line.substr(line.find(':') + 2);
    ASSERT_TRUE(words.contains(type)) << entry.path().filename() << ": " << type;
    EXPECT_NE(printing.find(words.at(type)), std::string::npos) << type;
  }
  EXPECT_GE(definitions, 8);
}

TEST_F(ShippedHelpTopics, SpellsWeissWithSharpS) {
  std::ifstream in(std::string(TAVO_BIN_DIR) + "/TAVO.HLP", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("weiss"), std::string::npos);
  EXPECT_NE(text.find("schwarz-weiß"_cp437), std::string::npos);
}

}  // namespace
}  // namespace tavo
