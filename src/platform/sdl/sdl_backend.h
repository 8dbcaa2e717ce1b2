#pragma once
// The SDL2 window and audio as the host's window backend. Only the editor
// links this part of the platform layer.

namespace tavo {

void install_sdl_backend();

}  // namespace tavo
