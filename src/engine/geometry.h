// Points, sizes, boxes and the transforms between nodes. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float length() const { return std::hypot(x, y); }
};

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Box of(Size size) { return {0, 0, size.width, size.height}; }
  constexpr float width() const { return right - left; }
  constexpr float height() const { return top - bottom; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr bool isEmpty() const { return right <= left || top <= bottom; }
  constexpr bool contains(Vec2 p) const {
    return !isEmpty() && p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
  }
  friend constexpr bool operator==(const Box&, const Box&) = default;
  constexpr Box intersection(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return origin + turn(p); }
  constexpr Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
  }
  friend constexpr bool operator==(const Transform&, const Transform&) = default;
  // Nothing for a transform that scales to zero.
  std::optional<Transform> inverse() const;
  // The upright box around a transformed rectangle of that size.
  Box boxAround(Size size) const;
};

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

// The design space is stretched over the whole frame, whatever the frame's shape.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCentre = kDesignSize.centre();

}  // namespace engine
