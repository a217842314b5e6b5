// A spray of small pictures, as a property list describes it (see assets/README.md). An effect
// with an end removes itself when its last particle has died; an endless one is started and
// stopped.
#pragma once

#include "engine/node.h"
#include "engine/property_list.h"

namespace engine {

class ParticleEffect : public Node {
 public:
  // It starts at once. A file that cannot be read is reported once, and the effect shows nothing.
  // One that could not be read for want of open files or memory is read again by the next effect.
  explicit ParticleEffect(std::string_view file);

  void setPicture(std::string_view name);
  void start();
  // Emits no more; what is in the air dies away.
  void stop() { isEmitting_ = false; }

 protected:
  void draw(Drawing own, Drawings& out) const override;

 private:
  struct Range {
    float least = 0;
    float most = 0;
  };
  struct Recipe {
    const Picture* picture = nullptr;
    int burst = 0;
    float rate = 0;
    std::optional<float> duration;
    Range life, x, y, angle, speed, size, spin;
    float gravity = 0, drag = 0, growth = 1, opacity = 1, fadeIn = 0, fadeOut = 0;
    bool isAdditive = false;
  };
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 0, size = 0, spin = 0;
  };

  // Nothing when the file cannot be read or names no picture, which is reported.
  static const Property* listOf(std::string_view file);
  static Recipe read(const Property& list);
  void emit();
  void step();

  Recipe recipe_;
  std::vector<Particle> particles_;
  bool isEmitting_ = false;
  Vec2 lastPosition_;
  float age_ = 0;
  float due_ = 0;
};

ParticleEffect& addParticles(Node& parent, std::string_view file, Vec2 at, int order = 0);

}  // namespace engine
