// A node as large as the design space. It is placed by its bottom left and scales about its centre.
#pragma once

#include "engine/node.h"

namespace engine {

class Layer : public Node {
 public:
  Layer() {
    setSize(kDesignSize);
    setAnchor({0.5f, 0.5f});
  }

  Transform toParent() const override {
    Transform transform = Node::toParent();
    transform.origin = transform.origin + kScreenCentre;
    return transform;
  }
};

inline Layer& addLayer(Node& parent, int order = 0) {
  return parent.add(std::make_unique<Layer>(), order);
}

}  // namespace engine
