// Paints a frame's drawings with one SDL renderer, be it a window's or a picture's: it finds each
// drawing's place in pixels and its bitmap, and hands both to the canvas.
#pragma once

#include <filesystem>

#include "desktop/bitmap_cache.h"
#include "desktop/canvas.h"
#include "desktop/typesetter.h"
#include "engine/ports.h"

namespace desktop {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, std::filesystem::path resources, Typesetter& typesetter,
          engine::Host& host);

  void paint(const engine::Drawings& drawings);

 private:
  Stamp stampOf(const engine::Drawing& drawing, float margin) const;
  void paint(const engine::Drawing& drawing, engine::Color color);
  void paint(const engine::Drawing& drawing, const engine::Picture* picture);
  void paint(const engine::Drawing& drawing, const engine::TextBlock* block);
  void paint(Stamp stamp, bool isParticle, std::string_view name,
             const BitmapCache::Source& source);

  SDL_Renderer& renderer_;
  std::filesystem::path resources_;
  Typesetter& typesetter_;
  engine::Host& host_;
  bool hasGpu_;
  std::unique_ptr<Canvas> canvas_;
  BitmapCache bitmaps_;
  PixelSize frame_;
  engine::Transform toPixels_;
};

}  // namespace desktop
