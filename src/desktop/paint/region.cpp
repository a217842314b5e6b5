// Regions of a canvas on pixman's: the rectangles that a frame repaints.
#include "desktop/paint/region.h"

namespace desktop {
namespace {

// The far corner lies just outside: a rectangle at 10, 20 of 5 by 4 becomes the corners 10, 20 and
// 15, 24.
pixman_box32_t boxOf(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

SDL_Rect rectOf(const pixman_box32_t& box) {
  return {box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
}

}  // namespace

Region::Region(std::span<const SDL_Rect> rects) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rects.size());
  for (const SDL_Rect& rect : rects) {
    if (rect.w > 0 && rect.h > 0) boxes.push_back(boxOf(rect));
  }
  // The default constructor does not run here, so this is what first sets up region_ for the
  // destructor to free, even with no boxes.
  pixman_region32_init_rects(&region_, boxes.data(), static_cast<int>(boxes.size()));
}

void Region::add(const SDL_Rect& rect) {
  // pixman takes the sides unsigned, so a negative one would turn into a huge one.
  if (rect.w > 0 && rect.h > 0) {
    pixman_region32_union_rect(&region_, &region_, rect.x, rect.y, rect.w, rect.h);
  }
}

bool Region::isEmpty() const { return !pixman_region32_not_empty(&region_); }

// Covering a part is enough, but touching at an edge is not, as far edges are left out.
bool Region::overlaps(const SDL_Rect& rect) const {
  pixman_box32_t box = boxOf(rect);
  return rect.w > 0 && rect.h > 0 &&
         pixman_region32_contains_rectangle(&region_, &box) != PIXMAN_REGION_OUT;
}

void Region::keepWithin(const SDL_Rect& rect) {
  pixman_region32_intersect_rect(&region_, &region_, rect.x, rect.y, rect.w, rect.h);
}

// The boxes stay the region's own, so they are copied out and outlast later changes to it.
std::vector<SDL_Rect> Region::rectangles() const {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
  std::vector<SDL_Rect> rects;
  rects.reserve(count);
  for (int i = 0; i < count; ++i) rects.push_back(rectOf(boxes[i]));
  return rects;
}

// Width and height are 0 for an empty region.
SDL_Rect Region::extents() const { return rectOf(*pixman_region32_extents(&region_)); }

}  // namespace desktop
