/*
 * Keeps pictures as textures in the sizes they are drawn at, so that resampling is rare. `get`
 * looks for a texture that will do and has `make` build one where none does. A size asked for in
 * the frame before earns an exact texture, while a changing one makes do with a rough one.
 * `endFrame` must run once a frame, as it moves on both that memory of sizes and the clock by
 * which originals and textures expire.
 */
#include "desktop/texture_cache.h"

#include <algorithm>

#include "desktop/pixels.h"

namespace desktop {
namespace {

// In frames.
constexpr long kOriginalLife = 40;
constexpr long kTextureLife = 120;

// Near enough for a thing in motion.
bool isNear(PixelSize have, PixelSize want) {
  // For a wanted width of 100, widths from 80 to 200 will do. Only widths are compared.
  return have.width * 5 >= want.width * 4 && have.width <= want.width * 2;
}

// The original, halved for as long as it stays larger than wanted.
PixelSize roughSize(PixelSize original, PixelSize want) {
  // An original of 1000 by 800, wanted at 200 by 200, goes to 500 by 400, then 250 by 200, and
  // stops as 125 is too narrow. A growing or shrinking picture thus shares a few sizes.
  while (original.width / 2 >= want.width && original.height / 2 >= want.height) {
    original = {original.width / 2, original.height / 2};
  }
  return original;
}

}  // namespace

const SizedTexture* TextureCache::get(std::string_view name, PixelSize size, Fit fit,
                                      const Source& source) {
  auto known = entries_.find(name);
  if (known == entries_.end()) known = entries_.emplace(name, Entry{}).first;
  Entry& entry = known->second;
  // The first texture of a picture counts as steady, so a still picture is sharp at once.
  const bool isSteady = entry.textures.empty() || std::ranges::count(entry.askedBefore, size) > 0;
  entry.askedNow.push_back(size);
  if (!isSteady) fit = Fit::Rough;

  auto found = std::ranges::find(entry.textures, size, &SizedTexture::size);
  if (found == entry.textures.end() && fit == Fit::Rough) {
    found = std::ranges::find_if(entry.textures,
                                 [size](const auto& made) { return isNear(made.size, size); });
  }
  SizedTexture* texture = found != entry.textures.end() ? &*found : make(entry, size, fit, source);
  if (texture) texture->lastUse = frame_;
  return texture;
}

SizedTexture* TextureCache::make(Entry& entry, PixelSize size, Fit fit, const Source& source) {
  if (!entry.original && !entry.isUnreadable) entry.original = source();
  // Once the source has given nothing, it is not asked again for this name.
  entry.isUnreadable = !entry.original;
  if (entry.isUnreadable) return nullptr;
  entry.originalUse = frame_;
  if (fit == Fit::Rough) size = roughSize({entry.original->w, entry.original->h}, size);
  // The rough size may differ from the one `get` looked for and be there already.
  const auto found = std::ranges::find(entry.textures, size, &SizedTexture::size);
  if (found != entry.textures.end()) return &*found;

  const Surface pixels = resampled(*entry.original, size.width, size.height);
  const bool isOpaque = unpremultiply(*pixels);
  Texture texture(SDL_CreateTexture(&renderer_, pixels->format->format, SDL_TEXTUREACCESS_STREAMING,
                                    size.width, size.height));
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return &entry.textures.emplace_back(SizedTexture{std::move(texture), size, isOpaque});
}

void TextureCache::endFrame() {
  for (auto& [name, entry] : entries_) {
    entry.askedBefore.swap(entry.askedNow);
    entry.askedNow.clear();
    if (frame_ - entry.originalUse > kOriginalLife) entry.original.reset();
    std::erase_if(entry.textures,
                  [this](const auto& made) { return frame_ - made.lastUse > kTextureLife; });
  }
  // Unreadable entries stay, so that their source is not tried again every frame.
  std::erase_if(entries_, [](const auto& named) {
    return named.second.textures.empty() && !named.second.isUnreadable;
  });
  ++frame_;
}

}  // namespace desktop
