/*
 * Paints drawings into a surface in memory, with no window needed, and writes it out as a PNG; a
 * file whose writing fails is removed and the error thrown.
 */
#include "desktop/sdl_screen.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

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
  // The writer buffers, so a disk that is full shows only when the file is flushed and closed.
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out)
    throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  // The stream does not own the file: saving closes the stream, yet the file stays open to be
  // flushed and checked.
  SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
  const bool isWritten = stream && IMG_SavePNG_RW(rgb.get(), stream, 1) == 0 &&
                         std::fflush(out) == 0 && !std::ferror(out);
  // Kept before closing and removing, which may change errno.
  const int error = errno;
  // The close comes first in the test, so that the file is closed even after a failed write.
  if (std::fclose(out) == 0 && isWritten) return;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  // EIO stands in where errno was 0 before the close.
  throw std::system_error(error ? error : EIO, std::generic_category(),
                          "cannot write " + file.string());
}

}  // namespace desktop
