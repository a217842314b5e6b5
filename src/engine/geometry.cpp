/*
 * Works out the inverse of a transform and the bounds of a transformed rectangle.
 */
#include "engine/geometry.h"

namespace engine {

std::optional<Transform> Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                   Vec2{-yAxis.x, xAxis.x} * (1 / determinant), Vec2{}};
  // Chosen so that the inverse takes `origin` back to (0, 0).
  result.origin = result.turn(origin) * -1;
  return result;
}

Box Transform::boxAround(Size size) const {
  const Vec2 across = xAxis * size.width;
  const Vec2 up = yAxis * size.height;
  // Each side adds only the edges that reach its way. A 4 by 2 rectangle turned by 90 degrees
  // spans -2 to 0 across and 0 to 4 up from `origin`.
  return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
          origin.x + std::max(across.x, 0.f) + std::max(up.x, 0.f),
          origin.y + std::max(across.y, 0.f) + std::max(up.y, 0.f)};
}

}  // namespace engine
