/*
 * Turns a property list into a recipe, and plays that recipe as particles that move by a fixed
 * tick each time the "step" timer fires. A step shifts the living particles, emits new ones, ages
 * and moves them all, then drops the dead; `draw` only reads the result. Once emission has stopped
 * and the last particle is gone the timer ends, and an effect with a duration leaves the tree.
 */
#include "engine/particle_effect.h"

#include <numbers>
#include <utility>

#include "engine/director.h"
#include "engine/fault.h"

namespace engine {
namespace {

// Caps both the rate per second and the particles alive at once.
constexpr float kMostParticles = 500;
constexpr double kLargestValue = 5000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr auto kStep = static_cast<float>(Director::kTick);

// Keeps numbers from a file finite and small enough for the later cast to int: 1e9 becomes 5000,
// and a NaN or an infinity becomes 0.
float sane(double value) {
  return std::isfinite(value) ? static_cast<float>(std::clamp(value, -kLargestValue, kLargestValue))
                              : 0;
}

}  // namespace

// A list that is returned has a picture name, which `read` dereferences without asking again. The
// fault thrown here for a missing name is caught below and reported like an unreadable file.
const Property* ParticleEffect::listOf(std::string_view file) {
  Resources& resources = director().resources();
  try {
    const Property& list = resources.propertyList(file);
    if (!list.find<std::string>("picture")) {
      throw Fault(std::string(file) + ": no picture is named");
    }
    return &list;
  } catch (const Shortage& shortage) {
    director().ports().host.reportShortage(file, shortage.reason());
    return nullptr;
  } catch (const Fault& fault) {
    resources.report(file, fault.what());
    return nullptr;
  }
}

ParticleEffect::Recipe ParticleEffect::read(const Property& list) {
  const auto number = [&](std::string_view key, float otherwise) {
    return sane(list.number(key, otherwise));
  };
  // An array gives its first and last entries, so one entry stands for both ends; a plain number
  // also makes a range of no width.
  const auto range = [&](std::string_view key, float otherwise = 0) -> Range {
    const auto* ends = list.find<Property::Array>(key);
    if (ends && !ends->empty()) return {sane(ends->front().number()), sane(ends->back().number())};
    return {number(key, otherwise), number(key, otherwise)};
  };
  const Picture& picture = director().resources().picture(*list.find<std::string>("picture"));
  const auto* additive = list.find<bool>("additive");
  const float rate = std::clamp(number("rate", 0), 0.f, kMostParticles);
  // Without a rate there is nothing to go on emitting, so a burst alone gets a duration of 0 and
  // ends by itself.
  const bool isEndless = rate > 0 && !list.find("duration");
  return {.picture = &picture,
          .burst = static_cast<int>(number("burst", 0)),
          .rate = rate,
          .duration = isEndless ? std::nullopt : std::optional(number("duration", 0)),
          .life = range("life"),
          .x = range("x"),
          .y = range("y"),
          .angle = range("angle"),
          .speed = range("speed"),
          .size = range("size", picture.size.width),
          .spin = range("spin"),
          .gravity = number("gravity", 0),
          .drag = std::clamp(number("drag", 0), 0.f, 1 / kStep),
          .growth = number("growth", 1),
          .opacity = std::clamp(number("opacity", 1), 0.f, 1.f),
          .fadeIn = number("fadeIn", 0),
          .fadeOut = number("fadeOut", 0),
          .isAdditive = additive && *additive};
}

ParticleEffect::ParticleEffect(std::string_view file) {
  // Its picture is looked up outside the catch: what a host throws for a missing one goes on to
  // the caller, rather than being taken for a fault of the file and dropped as told already.
  if (const Property* list = listOf(file)) recipe_ = read(*list);
  start();
}

// The size range stays as read, so a new picture is drawn as wide as the old one would have been.
void ParticleEffect::setPicture(std::string_view name) {
  recipe_.picture = &director().resources().picture(name);
}

// Particles still in the air are kept. The burst is only noted as due, and leaves with the next
// step, when the node has been given its place.
void ParticleEffect::start() {
  isEmitting_ = true;
  age_ = 0;
  due_ = static_cast<float>(std::max(recipe_.burst, 0));
  scheduleEveryFrame("step", [this] { step(); });
}

void ParticleEffect::emit() {
  const auto pick = [](Range range) {
    return director().decorRandom().uniform(range.least, range.most);
  };
  const float angle = pick(recipe_.angle) * kRadiansPerDegree;
  particles_.push_back({.position = {pick(recipe_.x), pick(recipe_.y)},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
                        .life = pick(recipe_.life),
                        .size = pick(recipe_.size),
                        .spin = pick(recipe_.spin) * kRadiansPerDegree});
}

void ParticleEffect::step() {
  // What is in the air stays behind when the emitter moves, and so draws a trail.
  const Vec2 moved = position() - std::exchange(lastPosition_, position());
  for (Particle& particle : particles_) particle.position = particle.position - moved;
  if (isEmitting_) {
    // Fractions carry over: at 0.4 a step, `due_` reaches 1.2 on the third, emits one and keeps
    // 0.2. Particles over the cap are counted off unmade, so they do not pile up for later.
    for (due_ += recipe_.rate * kStep; due_ >= 1; --due_) {
      if (static_cast<float>(particles_.size()) < kMostParticles) emit();
    }
    age_ += kStep;
    // Tested after emitting, so that a duration of 0 still lets the burst out.
    if (recipe_.duration && age_ >= *recipe_.duration) stop();
  }
  for (Particle& particle : particles_) {
    particle.age += kStep;
    // Drag was clamped to one over the step, so this factor stays between 0 and 1: drag can halt a
    // particle but not turn it back.
    particle.velocity =
        particle.velocity * (1 - recipe_.drag * kStep) + Vec2{0, recipe_.gravity * kStep};
    particle.position = particle.position + particle.velocity * kStep;
  }
  // Also drops a particle whose life is 0 or less before it is drawn, so `draw` can divide by the
  // life.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isEmitting_ || !particles_.empty()) return;
  unschedule("step");
  if (recipe_.duration) removeFromParent();
}

void ParticleEffect::draw(Drawing own, Drawings& out) const {
  // The empty check must come first: an effect whose file was not read has no particles and a null
  // picture.
  if (particles_.empty() || recipe_.picture->size.width <= 0) return;
  own.content = recipe_.picture;
  own.size = recipe_.picture->size;
  own.isParticle = true;
  own.isAdditive = recipe_.isAdditive;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    // Size is a width: 32 with a growth of 2 is 48 at half its life, a scale of 0.75 for a picture
    // 64 wide.
    const float scale = particle.size * std::lerp(1.f, recipe_.growth, t) / own.size.width;
    const float turn = particle.spin * particle.age;
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * scale;
    Transform place{across, {-across.y, across.x}, particle.position};
    // Moves the picture's centre onto the particle's position, so that it spins and grows about
    // its middle.
    place.origin = place(own.size.centre() * -1);
    float strength = recipe_.opacity;
    // Fades are fractions of the life: with a `fadeIn` of 0.2, a particle at 0.05 has a quarter of
    // its strength. A fade of 0 fails the test, and so is not divided by.
    if (t < recipe_.fadeIn) strength *= t / recipe_.fadeIn;
    if (1 - t < recipe_.fadeOut) strength *= (1 - t) / recipe_.fadeOut;
    Drawing& drawing = out.emplace_back(own);
    drawing.transform = own.transform * place;
    drawing.opacity = static_cast<int>(static_cast<float>(own.opacity) * strength);
  }
}

ParticleEffect& addParticles(Node& parent, std::string_view file, Vec2 at, int order) {
  return parent.addAt<ParticleEffect>(at, order, file);
}

}  // namespace engine
