// Small helps for using SDL from C++.
#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

// The function is part of the type, so an Owned stores nothing beside its pointer. A unique_ptr
// never calls this for null.
template <auto release>
struct Release {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

inline bool isAccelerated(SDL_Renderer& renderer) {
  // Zeroed, so a failed query leaves no flags set and counts as not accelerated.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_ACCELERATED;
}

}  // namespace desktop
