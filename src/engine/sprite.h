// A node that shows a picture, anchored at its centre and as large as the picture.
#pragma once

#include "engine/node.h"

namespace engine {

class Sprite : public Node {
 public:
  explicit Sprite(std::string_view picture);

  const std::string& picture() const { return picture_->name; }
  void setPicture(std::string_view name);

 protected:
  void draw(Drawing own, Drawings& out) const override;

 private:
  const Picture* picture_ = nullptr;
};

Sprite& addSprite(Node& parent, std::string_view picture, Vec2 at, int order = 0);

// Gives each sprite below `root` that shows one of the pictures named, and has had no size, its
// picture's size: one made while its picture could not be read, now that it has been.
void sizeSpritesShowing(Node& root, const std::vector<std::string>& pictures);

}  // namespace engine
