#pragma once
// Libraries loaded while the program runs (dlopen), for what a program may
// lack without failing to start.
#include <initializer_list>

namespace tavo {

// The first of `names` that loads, kept for the life of the process; null
// when none does.
void* load_shared_library(std::initializer_list<const char*> names);

// The address of `symbol` in a loaded library; null without the library or
// the symbol.
void* shared_library_symbol(void* library, const char* symbol);

}  // namespace tavo
