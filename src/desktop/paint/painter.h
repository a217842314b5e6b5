// Paints a frame's drawings on a canvas, be it a window's or a picture's: it finds each drawing's
// place in pixels and its bitmap, works out what differs from the last frame, and has the canvas
// repaint only that.
#pragma once

#include <filesystem>
#include <map>

#include "desktop/paint/bitmap_cache.h"
#include "desktop/paint/canvas.h"
#include "desktop/paint/typesetter.h"
#include "engine/ports.h"

namespace desktop {

// The largest rectangle of that width to height ratio that fits the frame, in its middle. All of
// the frame for a ratio of 0.
SDL_Rect pictureWithin(PixelSize frame, float ratio);

class Painter {
 public:
  Painter(std::unique_ptr<Canvas> canvas, std::filesystem::path resources, Typesetter& typesetter,
          engine::Host& host);

  // Paints and shows what has changed since the last frame. False when nothing had.
  bool paint(const engine::Drawings& drawings);
  // The next frame is painted whole, as when a window has been uncovered.
  void repaintWhole() { isWhole_ = true; }
  // Every frame that changed is painted whole while this is off. It is for comparing.
  void setFollowsDamage(bool on) { followsDamage_ = on; }
  bool followsDamage() const { return followsDamage_; }
  // How many frames have changed the canvas.
  long framesPainted() const { return framesPainted_; }
  // The picture keeps this width to height ratio whatever the frame's, between calm bands.
  void keepRatio(float ratio);

 private:
  // One thing laid on the canvas. Two are alike when they leave the same pixels.
  struct Layer {
    Stamp stamp;
    Bitmap* bitmap = nullptr;
    std::uint64_t bitmapId = 0;
    SDL_Rect bounds{};
    bool isLively = false;  // It changes in most frames, as a particle does.

    bool operator==(const Layer& other) const;
    // It lays the same picture in the same way, if perhaps more or less of it.
    bool isAlikeButForPortion(const Layer& other) const;
  };
  struct LayerHash {
    std::size_t operator()(const Layer& layer) const;
  };
  // What a frame repaints: the ground's damage, and the frame's, which holds the ground's.
  struct Damage {
    Region ground;
    Region frame;
  };

  // A frame's drawings by value, as their pictures and texts may change in place.
  struct Record {
    engine::Drawings drawings;
    std::vector<engine::Picture> pictures;
    std::vector<engine::TextBlock> blocks;

    bool matches(const engine::Drawings& next) const;
    void keep(const engine::Drawings& next);
  };

  void place(PixelSize frame);
  Stamp stampOf(const engine::Drawing& drawing, float margin) const;
  void add(const engine::Drawing& drawing, engine::Color color);
  void add(const engine::Drawing& drawing, const engine::Picture* picture);
  void add(const engine::Drawing& drawing, const engine::TextBlock* block);
  void add(Stamp stamp, bool isParticle, std::string_view name, const BitmapCache::Source& source);
  void add(Stamp stamp, Bitmap& bitmap, bool isLively = false);
  void addBands();
  Bitmap& dotOf(engine::Color color);
  // What to repaint of the last frame, this frame's ground being its first layers up to that one.
  Damage damage(std::size_t ground) const;
  Damage wholeDamage() const;

  std::unique_ptr<Canvas> canvas_;
  std::filesystem::path resources_;
  Typesetter& typesetter_;
  engine::Host& host_;
  BitmapCache bitmaps_;
  // The files of the pictures that messages are drawn with, read at the start, so that a notice of
  // open files running short still shows its box, and hides what lies under it.
  engine::ByName<std::string> messageFiles_;
  std::map<Uint32, Bitmap> dots_;
  std::pair<std::uint64_t, engine::Color> backdropColor_;  // By the bitmap's id.
  PixelSize frame_;
  SDL_Rect picture_{};
  float ratio_ = 0;
  engine::Transform toPixels_;
  std::vector<Layer> layers_;
  std::vector<Layer> shown_;
  std::size_t shownGround_ = 0;  // How many of the shown layers are the ground.
  Record record_;
  bool isWhole_ = true;
  bool followsDamage_ = true;
  long framesPainted_ = 0;
};

}  // namespace desktop
