// The screen port on SDL: the frame painted into the window, and pictures shot of it.
#include "desktop/program/sdl_screen.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "desktop/paint/software_canvas.h"

namespace desktop {

namespace fs = std::filesystem;

SdlScreen::SdlScreen(const std::filesystem::path& resources, engine::Size frame, engine::Host& host)
    : resources_(resources), frame_(frame), host_(host), typesetter_(resources / "Font.ttf") {}

void SdlScreen::savePicture(const engine::Drawings& drawings, const std::filesystem::path& file) {
  const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame_.width),
                                                      static_cast<int>(frame_.height), 32,
                                                      SDL_PIXELFORMAT_RGB888));
  if (!canvas) throw std::bad_alloc();
  painterFor(std::make_unique<SoftwareCanvas>(*canvas)).paint(drawings);
  const Surface rgb(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_RGB24, 0));
  // Opened so that a named pipe with no reader refuses rather than waits. The writer buffers, so a
  // disk that is full shows only when the file is flushed and closed.
  const int handle =
      open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (handle < 0) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  }
  fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  FILE* out = fdopen(handle, "wb");
  SDL_RWops* stream = out ? SDL_RWFromFP(out, SDL_FALSE) : nullptr;
  const bool isWritten = stream && IMG_SavePNG_RW(rgb.get(), stream, 1) == 0 &&
                         std::fflush(out) == 0 && !std::ferror(out);
  const int error = errno;
  if ((out ? std::fclose(out) : close(handle)) == 0 && isWritten) return;
  // Only a picture cut short is taken away, never what else the name may stand for.
  std::error_code ignored;
  if (fs::is_regular_file(fs::symlink_status(file, ignored))) fs::remove(file, ignored);
  throw std::system_error(error ? error : EIO, std::generic_category(),
                          "cannot write " + file.string());
}

}  // namespace desktop
