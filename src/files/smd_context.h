#pragma once
// What reading and writing a structogram file works on.
#include <functional>
#include <string>

#include "config/printer_settings.h"
#include "config/settings.h"
#include "model/structogram_list.h"

namespace tavo {

struct SmdContext {
  StructogramList& program;
  Settings& settings;
  PrinterSettings& printer;
  // Loads the vector font named by CHAR_FILE from the font directory and
  // reports its own errors; empty: the name is only kept.
  std::function<ErrorCode(const std::string& font_file_name)> load_font;
  // Lays out a structogram that was just read; empty: nothing to do.
  std::function<void(TreeNode* root)> layout;
  // Reading back what the program wrote of itself (the undo history): an
  // UNDEFINED of the file stays even where a statement follows it, so the
  // tree is the one that was written.
  bool keep_placeholders = false;
};

}  // namespace tavo
