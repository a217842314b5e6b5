// Reads the PNG files that the build makes: 8 bits a channel, with or without alpha, not
// interlaced. A general reader takes several times as long, which shows as a hitch when a picture
// is first drawn.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/paint/bitmap.h"
#include "engine/ports.h"

namespace desktop {

// Nothing when the file is missing, damaged or of another kind. Both throw an engine::Shortage
// where open files or memory run out as the file is read, and readPng where memory runs out as it
// is inflated.
std::optional<Bitmap> readPng(const std::filesystem::path& file);
// The file's bytes, to be read later by readPng without opening it again; nothing where it is
// missing or damaged. Throws as readPng does.
std::optional<std::string> readPngFile(const std::filesystem::path& file);
// The same as readPng, from the bytes of the file read before.
std::optional<Bitmap> readPng(const std::filesystem::path& file, std::string_view bytes);
// Whole when every chunk is there, from the header to the end, each with its checksum. That is
// several times quicker than reading the pixels.
engine::FileState checkPng(const std::filesystem::path& file);

}  // namespace desktop
