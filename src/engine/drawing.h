// What a frame is made of. The scene tree turns itself into a list of drawings, back to front;
// the screen paints that list, and the test driver reads it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A picture's size is in design units, however many pixels its file has.
struct Picture {
  std::string name;
  Size size;
};

enum class Align { Left, Centre };

struct TextStyle {
  float size = 20;
  Color color = kWhite;
  bool bold = false;
  Color outline = kBlack;
  float outlineWidth = 0;
  std::optional<Vec2> shadow;  // The offset of a black shadow.
  Size box;                    // With a width the text wraps; with a height it is centred in it.
  Align align = Align::Centre;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text broken into lines.
struct TextBlock {
  static constexpr float kLineHeight = 1.2f;  // In font sizes.

  std::string text;
  std::vector<std::string> lines;
  TextStyle style;
};

enum class Sweep { FromLeft, FromBottom, Clockwise, Anticlockwise };

// The part of a picture that a progress display shows. Radial sweeps begin at twelve o'clock.
struct Portion {
  Sweep sweep = Sweep::FromLeft;
  float percent = 0;

  friend constexpr bool operator==(Portion, Portion) = default;
};

struct Drawing {
  std::variant<const Picture*, const TextBlock*, Color> content;
  Size size;
  Transform transform;  // From the rectangle (0, 0) to `size` into the design space.
  Box clip = Box::of(kDesignSize);
  int opacity = kOpaque;
  int globalOrder = 0;
  std::optional<Portion> portion;
  bool isParticle = false;
  bool isAdditive = false;

  Box box() const { return transform.boxAround(size); }
};

using Drawings = std::vector<Drawing>;

}  // namespace engine
