// A rectangle of one colour, placed by its bottom left.
#pragma once

#include "engine/node.h"

namespace engine {

class ColorBox : public Node {
 public:
  ColorBox(Size size, Color color) : color_(color) { setSize(size); }

 protected:
  void draw(Drawing own, Drawings& out) const override {
    own.content = color_;
    out.push_back(own);
  }

 private:
  Color color_;
};

}  // namespace engine
