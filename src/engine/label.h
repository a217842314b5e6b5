// A node that shows a text in the game's font, anchored at its centre.
#pragma once

#include "engine/node.h"

namespace engine {

class Label : public Node {
 public:
  Label(std::string_view text, const TextStyle& style);

  const std::string& text() const { return block_.text; }
  // Costs a comparison when the text is the same.
  void setText(std::string_view text);
  const TextStyle& style() const { return block_.style; }
  void setStyle(const TextStyle& style);

 protected:
  void draw(Drawing own, Drawings& out) const override;

 private:
  void layOut();

  TextBlock block_;
};

Label& addLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 at,
                int order = 0);
// Scales the label by `scale`, or by less where it would be wider than `room`.
void fitInto(Label& label, float room, float scale = 1);

}  // namespace engine
