// A set of pixels on a canvas, as pixman keeps it: a few rectangles that do not overlap.
#pragma once

#include <pixman.h>

#include <span>
#include <vector>

#include "desktop/paint/sdl.h"

namespace desktop {

class Region {
 public:
  Region() { pixman_region32_init(&region_); }
  // Of rectangles that do not overlap.
  explicit Region(std::span<const SDL_Rect> rects);
  Region(const Region& other) : Region() { pixman_region32_copy(&region_, &other.region_); }
  Region& operator=(const Region& other) {
    pixman_region32_copy(&region_, &other.region_);
    return *this;
  }
  ~Region() { pixman_region32_fini(&region_); }

  void add(const SDL_Rect& rect);
  bool isEmpty() const;
  bool overlaps(const SDL_Rect& rect) const;
  // Its pixels within the rectangle.
  void keepWithin(const SDL_Rect& rect);
  std::vector<SDL_Rect> rectangles() const;
  // The smallest rectangle around it.
  SDL_Rect extents() const;

  pixman_region32_t* get() { return &region_; }

 private:
  mutable pixman_region32_t region_;
};

}  // namespace desktop
