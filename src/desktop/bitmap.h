// A picture's pixels in memory. Colours are premultiplied by their alpha: that blends fastest, and
// edges do not turn dark when pixels are averaged.
#pragma once

#include <pixman.h>

#include <filesystem>
#include <optional>

#include "desktop/sdl.h"

namespace desktop {

inline int whole(float value) { return static_cast<int>(std::lround(value)); }

struct PixelSize {
  int width = 0;
  int height = 0;

  long area() const { return static_cast<long>(width) * height; }
  friend bool operator==(PixelSize, PixelSize) = default;
};

// pixman's handle on pixels.
using Image = Owned<pixman_image_t, pixman_image_unref>;

struct Bitmap {
  // Wholly transparent.
  static Bitmap blank(PixelSize size);
  // Nothing when the file cannot be read.
  static std::optional<Bitmap> load(const std::filesystem::path& file);

  PixelSize size() const { return {surface->w, surface->h}; }
  // Smooth at any ratio.
  Bitmap resampled(PixelSize to) const;
  Image image() const;

  Surface surface;  // 32-bit ARGB.
  bool isOpaque = false;
  Texture texture;  // Its copy on the GPU, once it has been drawn there.
};

}  // namespace desktop
