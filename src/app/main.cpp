#include <string>
#include <vector>

#include "app/dialog_wiring.h"
#include "editing/start_up.h"

int main(int argc, char** argv) {
  return tavo::run_editor(std::vector<std::string>(argv + 1, argv + argc), tavo::settings_dialog_entries());
}
