// Paints a frame's drawings with one SDL renderer, be it a window's or a picture's.
#pragma once

#include <filesystem>

#include "desktop/texture_cache.h"
#include "desktop/typesetter.h"
#include "engine/ports.h"

namespace desktop {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, std::filesystem::path resources, Typesetter& typesetter,
          engine::Host& host);

  void paint(const engine::Drawings& drawings);

 private:
  // A drawing's place in pixels: from the unit square, y down, as a texture lies.
  struct Placed {
    const engine::Drawing& drawing;
    engine::Transform quad;
    SDL_Rect clip;
  };

  Placed place(const engine::Drawing& drawing, float margin) const;
  void paint(const engine::Drawing& drawing, engine::Color color);
  void paint(const engine::Drawing& drawing, const engine::Picture* picture);
  void paint(const engine::Drawing& drawing, const engine::TextBlock* block);
  void paintTexture(const Placed& placed, std::string_view name,
                    const TextureCache::Source& source);
  void copyUpright(const Placed& placed, const SizedTexture& texture, PixelSize size);
  void copyAsFan(const Placed& placed, const SizedTexture& texture);

  SDL_Renderer& renderer_;
  std::filesystem::path resources_;
  Typesetter& typesetter_;
  engine::Host& host_;
  TextureCache textures_;
  PixelSize frame_;
  engine::Transform toPixels_;
};

}  // namespace desktop
