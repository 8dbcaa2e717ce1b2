/*
 * Loads the first library name that dlopen accepts; RTLD_NOW makes unresolved symbols fail here,
 * while another name can still be tried.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace tavo {

void* load_shared_library(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
  }
  return nullptr;
}

void* shared_library_symbol(void* library, const char* symbol) {
  return library != nullptr ? dlsym(library, symbol) : nullptr;
}

}  // namespace tavo
