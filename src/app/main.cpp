#include <string>
#include <vector>

#include "editing/start_up.h"

int main(int argc, char** argv) { return tavo::run_editor(std::vector<std::string>(argv + 1, argv + argc)); }
