// The PNG reader: the chunks of the file, then its rows inflated and unfiltered into a bitmap.
#include "desktop/paint/png_reader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "desktop/paint/out_of_memory.h"
#include "desktop/system/file_bytes.h"

namespace desktop {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// A header's depth, colour type, compression, filtering and interlacing.
constexpr std::string_view kRgb{"\x08\x02\0\0\0", 5};
constexpr std::string_view kRgba{"\x08\x06\0\0\0", 5};
constexpr int kLongestSide = 8192;
// Many times the largest picture that the build makes.
constexpr std::size_t kLargestFile = 64 << 20;

// Red, green, blue and alpha, worked on side by side.
using Bytes [[gnu::vector_size(4)]] = Uint8;
using Channels [[gnu::vector_size(8)]] = Sint16;
using Products [[gnu::vector_size(8)]] = Uint16;

enum class Filter : Uint8 { None, Left, Above, Average, Paeth };

struct Contents {
  PixelSize size;
  int channels = 0;
  std::string deflated;
};

Uint32 numberAt(std::string_view bytes) {
  Uint32 number = 0;
  std::memcpy(&number, bytes.data(), sizeof number);
  return SDL_SwapBE32(number);
}

// A chunk is its length, its name, its data and a checksum. The pixels carry a checksum of their
// own.
std::optional<Contents> contentsOf(std::string_view file) {
  constexpr std::size_t kChunkFrame = 12;
  if (!file.starts_with(kSignature)) return std::nullopt;
  Contents contents;
  for (file.remove_prefix(kSignature.size());
       file.size() >= kChunkFrame && numberAt(file) <= file.size() - kChunkFrame;
       file.remove_prefix(kChunkFrame + numberAt(file))) {
    const std::string_view name = file.substr(4, 4);
    const std::string_view data = file.substr(8, numberAt(file));
    if (name == "IDAT") contents.deflated += data;
    if (name != "IHDR" || data.size() < 8) continue;
    contents.size = {static_cast<int>(numberAt(data)), static_cast<int>(numberAt(data.substr(4)))};
    contents.channels = data.ends_with(kRgba) ? 4 : data.ends_with(kRgb) ? 3 : 0;
  }
  const auto [least, most] = std::minmax(contents.size.width, contents.size.height);
  if (contents.channels == 0 || least < 1 || most > kLongestSide) return std::nullopt;
  return contents;
}

// Throws a Shortage where there is no memory for the decompressor: the file may well be whole.
bool inflate(const std::filesystem::path& file, std::string_view deflated, std::span<Uint8> out) {
  const Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(
      libdeflate_alloc_decompressor());
  if (!inflater) throw memoryShortage(file);
  return libdeflate_zlib_decompress(inflater.get(), deflated.data(), deflated.size(), out.data(),
                                    out.size(), nullptr) == 0;
}

// Whichever of the three is nearest to left + above - corner.
Channels paeth(Channels left, Channels above, Channels corner) {
  const Channels low = left < above ? left : above;
  const Channels high = left > above ? left : above;
  const Channels threshold = corner * 3 - above - left;
  return threshold > low ? (high > threshold ? corner : low) : high;
}

// A row holds how far its pixels are from a guess. They replace those of the row above in `pixels`.
void unfilter(const Uint8* row, int channels, std::span<Channels> pixels) {
  const auto add = [=](auto guess) {
    const Uint8* stored = row + 1;
    Channels left{};
    Channels corner{};
    for (Channels& pixel : pixels) {
      Bytes difference;
      std::memcpy(&difference, stored, sizeof difference);
      stored += channels;
      left = (__builtin_convertvector(difference, Channels) + guess(left, pixel, corner)) & 255;
      corner = std::exchange(pixel, left);
    }
  };
  switch (static_cast<Filter>(*row)) {
    case Filter::Left: return add([](auto left, auto, auto) { return left; });
    case Filter::Above: return add([](auto, auto above, auto) { return above; });
    case Filter::Average: return add([](auto left, auto up, auto) { return (left + up) >> 1; });
    case Filter::Paeth: return add([](auto... around) { return paeth(around...); });
    default: return add([](auto...) { return Channels{}; });
  }
}

// x / 255 is (x + x / 256) / 256.
Bytes premultiplied(Channels pixel, bool isOpaque) {
  constexpr Products kFullAlpha{0, 0, 0, 255};
  const auto rgba = reinterpret_cast<Products>(pixel);
  Products bgra = __builtin_shufflevector(rgba, rgba, 2, 1, 0, 3) | kFullAlpha;
  if (!isOpaque) {
    bgra = bgra * __builtin_shufflevector(rgba, rgba, 3, 3, 3, 3) + 128;
    bgra = (bgra + (bgra >> 8)) >> 8;
  }
  return __builtin_convertvector(bgra, Bytes);
}

}  // namespace

engine::FileState checkPng(const std::filesystem::path& file) {
  using engine::FileState;
  constexpr std::size_t kChunkFrame = 12;
  const FileBytes read = readFile(file, kLargestFile);
  if (read.state != FileState::Whole) return read.state;
  std::string_view rest = read.bytes;
  if (!rest.starts_with(kSignature)) return FileState::Damaged;
  rest.remove_prefix(kSignature.size());
  if (rest.size() < kChunkFrame || rest.substr(4, 4) != "IHDR") return FileState::Damaged;
  for (; rest.size() >= kChunkFrame && numberAt(rest) <= rest.size() - kChunkFrame;
       rest.remove_prefix(kChunkFrame + numberAt(rest))) {
    const std::string_view named = rest.substr(4, 4 + numberAt(rest));
    if (libdeflate_crc32(0, named.data(), named.size()) != numberAt(rest.substr(4 + named.size())))
      return FileState::Damaged;
    if (named.starts_with("IEND"))
      return rest.size() == kChunkFrame ? FileState::Whole : FileState::Damaged;
  }
  return FileState::Damaged;
}

std::optional<Bitmap> readPng(const std::filesystem::path& file) {
  return readPng(file, readFile(file, kLargestFile).bytes);
}

std::optional<std::string> readPngFile(const std::filesystem::path& file) {
  FileBytes read = readFile(file, kLargestFile);
  if (read.state != engine::FileState::Whole) return std::nullopt;
  return std::move(read.bytes);
}

std::optional<Bitmap> readPng(const std::filesystem::path& file, std::string_view bytes) {
  const auto contents = contentsOf(bytes);
  if (!contents) return std::nullopt;
  const auto& [size, channels, deflated] = *contents;

  // The rows are inflated into the far end of the bitmap's own memory, and the finished pixels
  // never catch up with them. The spare byte is read along with the last pixel of three channels.
  const std::size_t rowLength = 1 + size.width * channels;
  PixelMemory memory(size.area() * sizeof(Bytes) + size.height + 1);
  const std::span rows = std::span(memory.data(), memory.size() - 1).last(rowLength * size.height);
  if (!inflate(file, deflated, rows)) return std::nullopt;

  const bool isOpaque = channels == 3;
  std::vector<Channels> pixels(size.width);
  auto* out = reinterpret_cast<Bytes*>(memory.data());
  for (int y = 0; y < size.height; ++y) {
    unfilter(&rows[y * rowLength], channels, pixels);
    for (const Channels pixel : pixels) *out++ = premultiplied(pixel, isOpaque);
  }
  return Bitmap(size, std::move(memory), isOpaque);
}

}  // namespace desktop
