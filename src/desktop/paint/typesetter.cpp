// The typesetter on SDL_ttf: the font checked whole once, opened at each size it is set in.
#include "desktop/paint/typesetter.h"

#include <cstring>

#include "desktop/paint/out_of_memory.h"
#include "desktop/system/file_bytes.h"
#include "engine/fault.h"
#include "engine/ports.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kMeasuringSize = 200;
constexpr std::size_t kMostFonts = 24;
constexpr float kBoldness = 0.02f;  // In font sizes, on each side of a stroke.
// Far more than a font of every script needs.
constexpr std::size_t kLargestFile = 32 << 20;

// One coat of paint: the letters thickened by `spread` and moved by `offset`.
struct Coat {
  Color color;
  float spread = 0;
  Vec2 offset;
};

std::vector<Coat> coatsOf(const TextStyle& style) {
  const float face = style.bold ? style.size * kBoldness : 0;
  std::vector<Coat> coats;
  if (style.shadow) coats.push_back({kBlack, face + style.outlineWidth, *style.shadow});
  if (style.outlineWidth > 0) coats.push_back({style.outline, face + style.outlineWidth});
  if (style.bold) coats.push_back({style.color, face});
  coats.push_back({style.color});
  return coats;
}

float indent(Align align, float room) { return align == Align::Left ? 0 : room / 2; }

Uint32 numberAt(std::string_view bytes, std::size_t at) {
  Uint32 number = 0;
  std::memcpy(&number, bytes.data() + at, sizeof number);
  return SDL_SwapBE32(number);
}

// A font opens even when it has been cut short, and draws what it has lost as nothing. Its table of
// tables gives each one's place, length and checksum: the sum of its words, in which the head table
// leaves out the adjustment that it holds for the whole file. What is wrong, or nothing.
std::optional<std::string> faultOfFont(std::string_view bytes) {
  constexpr std::size_t kDirectory = 12;
  constexpr std::size_t kEntry = 16;
  constexpr std::size_t kAdjustment = 8;
  if (bytes.empty()) return "the file is empty";
  if (bytes.size() < kDirectory) return "the file is cut short";
  const std::size_t tables = numberAt(bytes, 4) >> 16;
  if (tables == 0) return "the file is not a font";
  if (bytes.size() < kDirectory + tables * kEntry) return "the file is cut short";
  for (std::size_t entry = kDirectory; entry < kDirectory + tables * kEntry; entry += kEntry) {
    const std::size_t start = numberAt(bytes, entry + 8);
    const std::size_t size = numberAt(bytes, entry + 12);
    if (start > bytes.size() || size > bytes.size() - start) return "the file is cut short";
    std::string table(bytes.substr(start, size));
    table.resize((size + 3) / 4 * 4);
    if (bytes.substr(entry, 4) == "head" && size >= kAdjustment + 4) {
      table.replace(kAdjustment, 4, 4, '\0');
    }
    Uint32 sum = 0;
    for (std::size_t word = 0; word < table.size(); word += 4) sum += numberAt(table, word);
    if (sum != numberAt(bytes, entry + 4)) return "a part of the file has been changed";
  }
  return std::nullopt;
}

}  // namespace

Typesetter::Typesetter(const std::filesystem::path& fontFile)
    : fontFile_(fontFile), fontName_(fontFile.filename().string()) {
  // Each size opens the bytes that were checked, never the file again: it may have changed.
  FileBytes read = readFile(fontFile, kLargestFile);
  if (read.state == FileState::Missing) {
    throw Fault("missing font " + fontName_ + ": " + fontFile.string() +
                " is not there. Reinstalling the game puts it back.");
  }
  const std::optional<std::string> fault =
      read.state == FileState::Damaged ? read.problem : faultOfFont(read.bytes);
  if (fault) throw damaged(*fault);
  fontBytes_ = std::move(read.bytes);
  TTF_Init();
  font(kMeasuringSize, 0);
}

Typesetter::~Typesetter() {
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* Typesetter::font(int pixels, int outline) {
  const std::pair key(pixels, outline);
  if (fonts_.size() >= kMostFonts && !fonts_.contains(key)) fonts_.clear();
  auto& font = fonts_[key];
  if (!font) {
    SDL_RWops* bytes = SDL_RWFromConstMem(fontBytes_.data(), std::ssize(fontBytes_));
    if (!bytes) throw memoryShortage(fontFile_);
    SDL_ClearError();
    font.reset(TTF_OpenFontRW(bytes, 1, pixels));
    if (!font && ranOutOfMemory()) throw memoryShortage(fontFile_);
    if (!font) throw damaged(std::string("it cannot be opened as a font: ") + SDL_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font.get(), outline);
  }
  return font.get();
}

Fault Typesetter::damaged(const std::string& fault) const {
  return Fault("damaged font " + fontName_ + ": " + fontFile_.string() + ": " + fault +
               ". Reinstalling the game mends it.");
}

float Typesetter::width(std::string_view line) {
  int pixels = 0;
  TTF_SizeUTF8(font(kMeasuringSize, 0), std::string(line).c_str(), &pixels, nullptr);
  return static_cast<float>(pixels) / kMeasuringSize;
}

float Typesetter::margin(const TextStyle& style) {
  return 2 + style.outlineWidth + style.shadow.value_or(Vec2{}).length();
}

Bitmap Typesetter::set(const TextBlock& block, Size box, float density) {
  const TextStyle& style = block.style;
  const int pixels = std::max(1, whole(style.size * density));
  density = static_cast<float>(pixels) / style.size;
  const float edge = margin(style);
  Bitmap page({whole((box.width + 2 * edge) * density), whole((box.height + 2 * edge) * density)});
  const float lineHeight = style.size * TextBlock::kLineHeight;
  for (const Coat& coat : coatsOf(style)) {
    float middle = (box.height - lineHeight * static_cast<float>(block.lines.size() + 1)) / 2;
    for (const std::string& line : block.lines) {
      middle += lineHeight;
      const float length = width(line) * style.size;
      const Vec2 centre{edge + indent(style.align, box.width - length) + length / 2 + coat.offset.x,
                        edge + middle - coat.offset.y};
      // An outline alone is hollow, so the plain letters go in as well.
      for (const int outline : {whole(coat.spread * density), 0}) {
        TTF_Font* face = font(pixels, outline);
        SDL_ClearError();
        const Surface letters(TTF_RenderUTF8_Blended(
            face, line.c_str(),
            {coat.color.red, coat.color.green, coat.color.blue, SDL_ALPHA_OPAQUE}));
        // Else a line of nothing, which shows nothing.
        if (!letters && ranOutOfMemory()) throw memoryShortage(fontFile_);
        if (!letters) break;
        SDL_Rect place{.x = whole(centre.x * density) - letters->w / 2,
                       .y = whole(centre.y * density) - letters->h / 2};
        SDL_BlitSurface(letters.get(), nullptr, page.surface(), &place);
        if (outline == 0) break;
      }
    }
  }
  // Blending onto a transparent page has left it premultiplied.
  return page;
}

}  // namespace desktop
