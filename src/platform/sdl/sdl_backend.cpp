/*
 * Hands the SDL window and tone factories to the platform as one backend.
 */
#include "platform/sdl/sdl_backend.h"

#include "platform/sdl/sdl_tone_output.h"
#include "platform/sdl/sdl_window.h"

namespace tavo {

void install_sdl_backend() { install_window_backend(WindowBackend{make_sdl_host, make_sdl_tone_output}); }

}  // namespace tavo
