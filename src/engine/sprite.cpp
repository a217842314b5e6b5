/*
 * Shows a picture kept by the director's resources, taking its size when the picture is set and
 * handing it out as drawing content.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {

Sprite::Sprite(std::string_view picture) {
  setAnchor({0.5f, 0.5f});
  setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
  // The same name again leaves alone a size that was set since.
  if (picture_ && picture_->name == name) return;
  picture_ = &director().resources().picture(name);
  setSize(picture_->size);
}

void Sprite::draw(Drawing own, Drawings& out) const {
  // A subclass may have filled in other parts of own, as ProgressDisplay does with its portion.
  own.content = picture_;
  out.push_back(own);
}

Sprite& addSprite(Node& parent, std::string_view picture, Vec2 at, int order) {
  return parent.addAt<Sprite>(at, order, picture);
}

void sizeSpritesShowing(Node& root, const std::vector<std::string>& pictures) {
  if (auto* sprite = dynamic_cast<Sprite*>(&root);
      sprite && sprite->size() == Size{} &&
      std::ranges::find(pictures, sprite->picture()) != pictures.end()) {
    sprite->setSize(director().resources().picture(sprite->picture()).size);
  }
  for (const auto& child : root.children()) sizeSpritesShowing(*child, pictures);
}

}  // namespace engine
