// Work on surfaces of 32-bit ARGB pixels.
#pragma once

#include <filesystem>

#include "desktop/sdl.h"

namespace desktop {

// Wholly transparent.
Surface makeSurface(int width, int height);
// Null when the file cannot be read.
Surface loadSurface(const std::filesystem::path& file);

// Colours are weighted by their alpha while they are averaged, or edges would turn dark.
void premultiply(SDL_Surface& surface);
// Returns whether the surface is wholly opaque.
bool unpremultiply(SDL_Surface& surface);
// Smooth at any ratio. Both surfaces are premultiplied.
Surface resampled(SDL_Surface& source, int width, int height);

}  // namespace desktop
