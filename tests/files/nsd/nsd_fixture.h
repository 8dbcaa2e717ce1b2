#pragma once
// Importing and exporting NSD diagrams through the files of the SMD tests'
// temporary drive.
#include <string>
#include <vector>

#include "../../model/tree_check.h"
#include "../smd_fixture.h"
#include "files/nsd/nsd_export.h"
#include "files/nsd/nsd_import.h"

namespace tavo::test {

class NsdTest : public SmdTest {
 protected:
  // Puts each (name, UTF-8 XML) pair into the test directory and imports
  // them as new; the reported code.
  [[nodiscard]] ErrorCode import(const std::vector<std::pair<std::string, std::string>>& files, bool as_new = true) {
    std::vector<std::string> paths;
    for (const auto& [name, xml] : files) {
      put(name, xml);
      paths.push_back(path(name));
    }
    return import_nsd_files(context, paths, as_new);
  }
  [[nodiscard]] ErrorCode import(const std::string& xml) { return import({{"IN.NSD", xml}}); }

  // The picture of the n-th structogram (from 0).
  std::string structogram(int n) const {
    const TreeNode* root = program.first;
    while (n-- > 0 && root != nullptr) root = root->next;
    return root == nullptr ? "" : picture(root);
  }

  // Every box shown so far keeps to the box's six lines of 32 characters.
  void expect_boxes_fit() const {
    for (const std::string& b : dialogs.boxes) {
      const std::string text = b.substr(b.find(':') + 1);
      int lines = 1;
      std::size_t start = 0;
      for (std::size_t bar = text.find('|'); ; bar = text.find('|', start)) {
        const std::size_t end = bar == std::string::npos ? text.size() : bar;
        EXPECT_LE(end - start, 32u) << cp437_to_utf8(text);
        if (bar == std::string::npos) break;
        start = bar + 1;
        ++lines;
      }
      EXPECT_LE(lines, 6) << cp437_to_utf8(text);
    }
  }

  // The message boxes shown so far, joined by newlines.
  std::string boxes() const {
    std::string all;
    for (const std::string& b : dialogs.boxes) all += cp437_to_utf8(b) + "\n";
    return all;
  }
};

// A diagram of `type` with header `text` and the body `children`.
inline std::string diagram(const std::string& text, const std::string& children, const std::string& type = "program",
                           const std::string& extra = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root xmlns:nsd=\"https://structorizer.fisch.lu\" text=\"" + text +
         "\" comment=\"\" color=\"ffffff\" type=\"" + type + "\" style=\"nice\"" + extra + ">\n<children>\n" + children +
         "</children>\n</root>\n";
}

}  // namespace tavo::test
