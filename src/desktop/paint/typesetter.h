// Measures texts and sets them into pixels, in the game's one font.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "desktop/paint/bitmap.h"
#include "engine/drawing.h"
#include "engine/fault.h"

namespace desktop {

class Typesetter {
 public:
  // Throws a Fault when the font is missing, damaged or cannot be read, which says why and what
  // mends it; an engine::Shortage where open files or memory run short.
  explicit Typesetter(const std::filesystem::path& fontFile);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  // In font sizes.
  float width(std::string_view line);
  // How far outline and shadow may reach beyond a label's box, in design units.
  static float margin(const engine::TextStyle& style);
  // The label's box and its margin, at `density` pixels to the design unit. Throws an
  // engine::Shortage where memory runs short for it: nothing is wrong with the text or the font.
  Bitmap set(const engine::TextBlock& block, engine::Size box, float density);

 private:
  TTF_Font* font(int pixels, int outline);
  engine::Fault damaged(const std::string& fault) const;

  std::filesystem::path fontFile_;
  std::string fontName_;
  std::string fontBytes_;  // Read by the fonts for as long as they are open.
  std::map<std::pair<int, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace desktop
