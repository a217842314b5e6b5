#include "desktop/sdl_screen.h"

#include <SDL_image.h>

#include "desktop/software_canvas.h"

namespace desktop {

SdlScreen::SdlScreen(const std::filesystem::path& resources, engine::Size frame, engine::Host& host)
    : resources_(resources), frame_(frame), host_(host), typesetter_(resources / "Font.ttf") {}

void SdlScreen::savePicture(const engine::Drawings& drawings, const std::filesystem::path& file) {
  const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame_.width),
                                                      static_cast<int>(frame_.height), 32,
                                                      SDL_PIXELFORMAT_RGB888));
  if (!canvas) throw std::bad_alloc();
  painterFor(std::make_unique<SoftwareCanvas>(*canvas)).paint(drawings);
  const Surface rgb(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  }
}

}  // namespace desktop
