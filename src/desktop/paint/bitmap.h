// A picture's pixels in memory, as 32-bit ARGB. Colours are premultiplied by their alpha: that
// blends fastest, and edges do not turn dark when pixels are averaged.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "desktop/paint/pixel_memory.h"
#include "desktop/paint/sdl.h"
#include "engine/geometry.h"

namespace desktop {

inline int whole(float value) { return static_cast<int>(std::lround(value)); }

struct PixelSize {
  int width = 0;
  int height = 0;

  long area() const { return static_cast<long>(width) * height; }
  friend bool operator==(PixelSize, PixelSize) = default;
};

// Where a bitmap may leave a mark once smoothed, in parts of its width and height from its first
// pixel: inside a box, and inside the ellipse with these half axes around its middle.
struct Ink {
  engine::Box box;
  engine::Vec2 reach;
};

class Bitmap {
 public:
  static constexpr int kBytesAPixel = 4;

  // Wholly transparent.
  explicit Bitmap(PixelSize size) : Bitmap(size, PixelMemory(size.area() * kBytesAPixel), false) {}
  Bitmap(PixelSize size, PixelMemory pixels, bool isOpaque);

  PixelSize size() const { return {surface_->w, surface_->h}; }
  long bytes() const { return static_cast<long>(memory_.size() + framed_.size() * sizeof(Uint32)); }
  Uint32* pixels() const { return static_cast<Uint32*>(surface_->pixels); }
  SDL_Surface* surface() const { return surface_.get(); }
  bool isOpaque() const { return isOpaque_; }
  // No two bitmaps of a run share one, so it tells whether the same pixels are drawn again.
  std::uint64_t id() const { return id_; }
  bool isOneColor() const;
  // Worked out when first asked for, so the pixels must be final by then.
  const Ink& ink() const;
  // Its pixels in a frame of transparent ones, a pixel wide: rows two pixels longer, and two
  // rows more. Made when first asked for, as ink() is.
  const std::vector<Uint32>& framed() const;
  // Smooth at any ratio.
  Bitmap resampled(PixelSize to) const;

  Texture texture;  // Its copy on the GPU, once it has been drawn there.

 private:
  Bitmap stretched(PixelSize to) const;

  PixelMemory memory_;
  Surface surface_;
  bool isOpaque_;
  std::uint64_t id_;
  mutable std::optional<Ink> ink_;
  mutable std::vector<Uint32> framed_;
};

}  // namespace desktop
