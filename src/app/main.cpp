#include "app/tavo_start.h"

int main(int argc, char** argv) { return tavo::run_tavo(argc, argv); }
