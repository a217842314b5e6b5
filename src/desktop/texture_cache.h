// Textures by name, made in the very size at which they are drawn. That is sharper than scaling in
// every frame and, without a GPU, many times faster. What has not been drawn lately is let go.
#pragma once

#include <functional>
#include <vector>

#include "desktop/sdl.h"
#include "engine/text.h"

namespace desktop {

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

struct SizedTexture {
  Texture texture;
  PixelSize size;
  bool isOpaque = false;
  long lastUse = 0;
};

class TextureCache {
 public:
  // Makes the premultiplied original, or null.
  using Source = std::function<Surface()>;
  enum class Fit { Exact, Rough };

  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  // While a thing's size is changing from frame to frame it gets a rough fit, whatever is asked.
  // Null when the source is. Valid until the next call.
  const SizedTexture* get(std::string_view name, PixelSize size, Fit fit, const Source& source);
  void endFrame();

 private:
  struct Entry {
    Surface original;
    long originalUse = 0;
    bool isUnreadable = false;
    std::vector<SizedTexture> textures;
    std::vector<PixelSize> askedNow;
    std::vector<PixelSize> askedBefore;
  };

  SizedTexture* make(Entry& entry, PixelSize size, Fit fit, const Source& source);

  SDL_Renderer& renderer_;
  engine::ByName<Entry> entries_;
  long frame_ = 0;
};

}  // namespace desktop
