#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

// Why SDL's last call failed, as SDL put it; where SDL said nothing, what was being done when it
// failed, so that a report never ends in an empty cause.
inline std::string sdl_cause(std::string_view doing) {
  const char* said = SDL_GetError();
  if (said != nullptr && *said != '\0') return said;
  return "SDL gave no reason, while " + std::string(doing);
}
