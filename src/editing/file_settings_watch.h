#pragma once
// A change of the settings that the structogram file keeps (the settings
// block) is a change of the program: a watch taken before a dialog or a
// command marks the program modified when they differ afterwards.
#include "config/file_settings.h"
#include "editing/editor_app.h"

namespace tavo {

class FileSettingsWatch {
 public:
  explicit FileSettingsWatch(EditorApp& app) : app_(app), before_(file_settings_of(app.settings, app.printer)) {}
  ~FileSettingsWatch() {
    if (file_settings_of(app_.settings, app_.printer) != before_) mark_modified(app_.program);
  }
  FileSettingsWatch(const FileSettingsWatch&) = delete;
  FileSettingsWatch& operator=(const FileSettingsWatch&) = delete;

 private:
  EditorApp& app_;
  FileSettings before_;
};

}  // namespace tavo
