// Stamps: where a drawing lands on a canvas, in whole pixels, and how it is laid on.
#include "desktop/paint/stamp.h"

#include <numbers>

#include "desktop/paint/bitmap.h"

namespace desktop {
namespace {

using namespace engine;

// The part of the unit square that a bar shows; all of it for anything else.
Transform barOf(const std::optional<Portion>& portion) {
  if (!portion) return {};
  const float part = portion->percent / 100;
  if (portion->sweep == Sweep::FromLeft) return {.xAxis = {part, 0}};
  // From the bottom edge up, so that the edge that stays is where the whole quad's is, to the bit.
  if (portion->sweep == Sweep::FromBottom) return {.yAxis = {0, -part}, .origin = {0, 1}};
  return {};
}

// A dial's fan has a point at each eighth of its round, and one where it ends.
constexpr float kEighth = 12.5f;

std::vector<Vec2> dialOf(const Portion& portion) {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  const float side = portion.sweep == Sweep::Clockwise ? 1 : -1;
  const auto onEdge = [&](float percent) {
    const float angle = percent / 50 * std::numbers::pi_v<float>;
    const Vec2 ray{side * std::sin(angle), -std::cos(angle)};
    const Vec2 point = kCentre + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    return Vec2{std::clamp(point.x, 0.f, 1.f), std::clamp(point.y, 0.f, 1.f)};
  };
  std::vector<Vec2> fan{kCentre};
  for (float percent = 0; percent < portion.percent; percent += kEighth) {
    fan.push_back(onEdge(percent));
  }
  fan.push_back(onEdge(portion.percent));
  return fan;
}

// Whole pixels that take in all of the box.
SDL_Rect rectAround(const Box& box) {
  const int left = static_cast<int>(std::floor(box.left));
  const int top = static_cast<int>(std::floor(box.bottom));
  return {left, top, static_cast<int>(std::ceil(box.right)) - left,
          static_cast<int>(std::ceil(box.top)) - top};
}

// Empty when they do not meet.
SDL_Rect inside(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

// What of the outer rectangle is not the inner one within it, as a rectangle, when it is one.
// Otherwise all of the outer one.
SDL_Rect outside(const SDL_Rect& outer, const SDL_Rect& inner) {
  if (SDL_RectEmpty(&inner)) return outer;
  const int outerRight = outer.x + outer.w;
  const int outerBottom = outer.y + outer.h;
  const int innerRight = inner.x + inner.w;
  const int innerBottom = inner.y + inner.h;
  const bool isAcross = inner.x == outer.x && innerRight == outerRight;
  const bool isDown = inner.y == outer.y && innerBottom == outerBottom;
  if (isAcross && inner.y == outer.y)
    return {outer.x, innerBottom, outer.w, outerBottom - innerBottom};
  if (isAcross && innerBottom == outerBottom) return {outer.x, outer.y, outer.w, inner.y - outer.y};
  if (isDown && inner.x == outer.x) return {innerRight, outer.y, outerRight - innerRight, outer.h};
  if (isDown && innerRight == outerRight) return {outer.x, outer.y, inner.x - outer.x, outer.h};
  return outer;
}

}  // namespace

SDL_Rect rectOf(const Box& box) {
  const int x = whole(box.left);
  const int y = whole(box.bottom);
  return {x, y, whole(box.right) - x, whole(box.top) - y};
}

bool Stamp::isDial() const {
  return portion && (portion->sweep == Sweep::Clockwise || portion->sweep == Sweep::Anticlockwise);
}

std::vector<Vec2> Stamp::fan() const {
  if (isDial()) return dialOf(*portion);
  const Transform bar = barOf(portion);
  return {bar({0, 0}), bar({1, 0}), bar({1, 1}), bar({0, 1})};
}

SDL_Rect Stamp::changeFrom(const Stamp& before) const {
  const SDL_Rect now = bounds();
  const SDL_Rect was = before.bounds();
  SDL_Rect both{};
  SDL_UnionRect(&now, &was, &both);
  if (!portion || !before.portion || portion->sweep != before.portion->sweep) return both;
  const bool showsMore = portion->percent > before.portion->percent;
  if (isDial()) {
    // The fans share their first triangles, up to the last eighth begun by both. The rest lie
    // in the wedge from the centre to the edge of the larger fan beyond it.
    const Portion& larger = showsMore ? *portion : *before.portion;
    const float less = std::min(portion->percent, before.portion->percent);
    const std::vector<Vec2> fan = dialOf(larger);
    const auto shared = static_cast<std::size_t>(std::ceil(less / kEighth));
    const Vec2 centre = quad(fan.front());
    // A pixel wider, as the corners are rounded on the way to pixman.
    Box wedge{centre.x - 1, centre.y - 1, centre.x + 1, centre.y + 1};
    for (std::size_t i = std::max<std::size_t>(shared, 1); i < fan.size(); ++i) {
      const Vec2 point = quad(fan[i]);
      wedge = {std::min(wedge.left, point.x - 1), std::min(wedge.bottom, point.y - 1),
               std::max(wedge.right, point.x + 1), std::max(wedge.top, point.y + 1)};
    }
    return inside(both, rectAround(wedge));
  }
  // An upright bar shows the same pixels where both show it: only the strip between their ends
  // differs.
  if (!isUpright()) return both;
  return showsMore ? outside(now, was) : outside(was, now);
}

SDL_Rect Stamp::bounds() const {
  const Box quadBox = (quad * barOf(portion)).boxAround({1, 1});
  // Upright edges stay where they are rounded to, so that neighbours meet. Turned ones are
  // smoothed: the pixels half out of them take a little of the picture, as far as the ink's
  // margin reaches, or a pixel when that is not known.
  const SDL_Rect around =
      isUpright()
          ? rectOf(quadBox)
          : rectAround({quadBox.left - 1, quadBox.bottom - 1, quadBox.right + 1, quadBox.top + 1});
  if (!ink) return inside(around, clip);
  const Box& box = ink->box;
  const Box inkBox = (quad * Transform{{box.width(), 0}, {0, box.height()}, {box.left, box.bottom}})
                         .boxAround({1, 1});
  const Vec2 middle = quad({0.5f, 0.5f});
  const Vec2 reach{std::hypot(quad.xAxis.x * ink->reach.x, quad.yAxis.x * ink->reach.y),
                   std::hypot(quad.xAxis.y * ink->reach.x, quad.yAxis.y * ink->reach.y)};
  const SDL_Rect inked = rectAround(inkBox.intersection(
      {middle.x - reach.x, middle.y - reach.y, middle.x + reach.x, middle.y + reach.y}));
  // A bar or a dial shows only part of its quad, which the ink knows nothing of.
  const bool stopsAtItsBox = isUpright() || portion;
  return inside(stopsAtItsBox ? inside(around, clip) : clip, inked);
}

}  // namespace desktop
