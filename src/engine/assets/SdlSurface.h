// Between SDL's surfaces and bitmaps. Private to assets/.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/assets/Bitmap.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// None for a null surface.
std::optional<Bitmap> ToBitmap(SdlSurface surface);

}  // namespace engine
