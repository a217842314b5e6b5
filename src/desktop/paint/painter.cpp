// The painter: each drawing as a stamp of a bitmap, the layers that changed since the last frame,
// and the damage that the canvas repaints.
#include "desktop/paint/painter.h"

#include <bit>
#include <span>

#include "desktop/paint/png_reader.h"
#include "engine/fault.h"
#include "engine/message_box.h"

namespace desktop {
namespace {

using namespace engine;

// Text is set this much finer than the frame, as most labels lie in zoomed layers.
constexpr float kTextOversampling = 3;
// No picture is enlarged in advance to more than this many frames.
constexpr long kLargestEnlargement = 2;
// The bands beside a picture take the colour of its backdrop, this much darker. Without a backdrop
// they are this colour.
constexpr float kBandShade = 0.35f;
constexpr Color kBandWithoutBackdrop{20, 38, 42};

// The cache's key for a text's bitmap. The text comes last, after a fixed number of fields, so
// digits or spaces in it cannot pass for another style. A style value that changes the look but is
// missing here would let two looks share one bitmap.
std::string nameOf(const TextBlock& block, float density) {
  const TextStyle& style = block.style;
  const Vec2 shadow = style.shadow.value_or(Vec2{});
  const auto rgb = [](Color color) { return color.red << 16 | color.green << 8 | color.blue; };
  return format("%g %g %x %d %x %g %g %g %g %g %d ", density, style.size, rgb(style.color),
                style.bold, rgb(style.outline), style.outlineWidth, shadow.x, shadow.y,
                style.box.width, style.box.height, static_cast<int>(style.align)) +
         block.text;
}

// Averages the colours as stored, premultiplied and without regard to alpha. The shifts of 16, 8
// and 0 pick red, green and blue out of ARGB. The area divides the sums, so the bitmap must have
// at least one pixel.
Color meanColorOf(const Bitmap& bitmap) {
  std::uint64_t sums[3] = {};
  const Uint32* pixels = bitmap.pixels();
  const long area = bitmap.size().area();
  for (long i = 0; i < area; ++i) {
    for (int channel = 0; channel < 3; ++channel)
      sums[channel] += pixels[i] >> (16 - 8 * channel) & 255;
  }
  const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sums[channel] / area); };
  return {mean(0), mean(1), mean(2)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  SDL_Rect both{};
  return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

// Damage is painted in whole tiles: pixman does better with a few large pieces than many small
// ones.
class Tiles {
 public:
  static constexpr int kSide = 32;

  explicit Tiles(PixelSize frame)
      : frame_(frame),
        columns_((frame.width + kSide - 1) / kSide),
        rows_((frame.height + kSide - 1) / kSide),
        isDamaged_(static_cast<std::size_t>(columns_ * rows_)) {}

  void add(const Tiles& other) {
    for (std::size_t i = 0; i < isDamaged_.size(); ++i) {
      if (other.isDamaged_[i]) isDamaged_[i] = true;
    }
  }

  // Marks the tiles that the rectangle touches: pixels 30 to 33 mark columns 0 and 1. What lies
  // past the frame is clamped to the tiles at its edge, which keeps the index in range at the
  // price of some needless repainting.
  void add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const auto tileOf = [](int pixel, int tiles) {
      return std::clamp(pixel / kSide, 0, tiles - 1);
    };
    const int right = tileOf(rect.x + rect.w - 1, columns_);
    const int top = tileOf(rect.y + rect.h - 1, rows_);
    for (int row = tileOf(rect.y, rows_); row <= top; ++row) {
      for (int column = tileOf(rect.x, columns_); column <= right; ++column) {
        isDamaged_[row * columns_ + column] = true;
      }
    }
  }

  // Joins damaged neighbours in a row: columns 1, 2 and 4 give one rectangle 64 pixels wide at x =
  // 32 and one 32 wide at x = 128. Tiles that overhang the frame are then cut to it.
  Region region() const {
    std::vector<SDL_Rect> runs;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_;) {
        const int start = column;
        while (column < columns_ && isDamaged_[row * columns_ + column]) ++column;
        if (column > start)
          runs.push_back({start * kSide, row * kSide, (column - start) * kSide, kSide});
        // Steps over an undamaged tile. After a run the column already stands past it, so nothing
        // is added.
        column += column == start;
      }
    }
    Region region(runs);
    region.keepWithin({0, 0, frame_.width, frame_.height});
    return region;
  }

 private:
  PixelSize frame_;
  int columns_;
  int rows_;
  std::vector<bool> isDamaged_;
};

// Each layer that came, went or changed, and each that moved in the order, which uncovers what
// lies above it too, leaves its old and new place as damage.
template <typename Layer, typename Hash>
void addChanges(std::span<const Layer> now, std::span<const Layer> before, Tiles& tiles) {
  // The last frame's layers by their hash, and those alike in their order.
  std::vector<std::pair<std::size_t, std::size_t>> shown;
  shown.reserve(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) shown.emplace_back(Hash{}(before[i]), i);
  std::ranges::sort(shown);
  // Each layer is paired with the first like it that was shown after the last one paired.
  std::vector<bool> isKept(before.size());
  // Pairs only go forwards. With A, B, C before and B, A, C now, B pairs with place 1 and C with
  // place 2, while A at place 0 lies behind them and is damaged where it was and where it is.
  std::size_t next = 0;
  for (const Layer& layer : now) {
    const std::size_t hash = Hash{}(layer);
    // Failing one like it, a bar or dial that shows more or less of the same picture in the same
    // place changes only there.
    std::optional<std::size_t> alike;
    auto found = std::ranges::lower_bound(shown, std::pair{hash, next});
    for (; found != shown.end() && found->first == hash; ++found) {
      const Layer& was = before[found->second];
      // An equal hash is no proof, so the layers themselves are compared. The search goes on past
      // one that is merely alike, as an exact match may still follow.
      if (was == layer) break;
      if (!alike && layer.stamp.portion && was.stamp.portion && layer.isAlikeButForPortion(was)) {
        alike = found->second;
      }
    }
    const bool isSame = found != shown.end() && found->first == hash;
    if (isSame || alike) {
      const std::size_t paired = isSame ? found->second : *alike;
      isKept[paired] = true;
      next = paired + 1;
      if (!isSame) tiles.add(layer.stamp.changeFrom(before[paired].stamp));
    } else {
      tiles.add(layer.bounds);
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!isKept[i]) tiles.add(before[i].bounds);
  }
}

bool isPlacedAlike(const Drawing& a, const Drawing& b) {
  return a.content.index() == b.content.index() && a.size == b.size && a.transform == b.transform &&
         a.clip == b.clip && a.opacity == b.opacity && a.globalOrder == b.globalOrder &&
         a.portion == b.portion && a.isParticle == b.isParticle && a.isAdditive == b.isAdditive;
}

}  // namespace

// Compares with the copies that keep() made, not through the old drawings' pointers, whose targets
// may have changed since. Both iterators step in the order in which keep() stored the copies. That
// works because isPlacedAlike() has first made sure that the old content at this place is of the
// same kind.
bool Painter::Record::matches(const Drawings& next) const {
  if (next.size() != drawings.size()) return false;
  auto picture = pictures.begin();
  auto block = blocks.begin();
  for (std::size_t i = 0; i < next.size(); ++i) {
    const Drawing& drawing = next[i];
    if (!isPlacedAlike(drawing, drawings[i])) return false;
    if (const auto* color = std::get_if<Color>(&drawing.content)) {
      if (*color != std::get<Color>(drawings[i].content)) return false;
    } else if (const auto* shown = std::get_if<const Picture*>(&drawing.content)) {
      const Picture& was = *picture++;
      if ((*shown)->name != was.name || (*shown)->size != was.size) return false;
    } else {
      const TextBlock& now = *std::get<const TextBlock*>(drawing.content);
      const TextBlock& was = *block++;
      if (now.text != was.text || now.lines != was.lines || now.style != was.style) {
        return false;
      }
    }
  }
  return true;
}

void Painter::Record::keep(const Drawings& next) {
  drawings = next;
  pictures.clear();
  blocks.clear();
  for (const Drawing& drawing : next) {
    if (const auto* shown = std::get_if<const Picture*>(&drawing.content)) {
      pictures.push_back(**shown);
    } else if (const auto* block = std::get_if<const TextBlock*>(&drawing.content)) {
      blocks.push_back(**block);
    }
  }
}

// A ratio of zero or less fills the frame. For 16:9 in 1920 by 1200, the width is the smaller of
// 1920 and 2133 and the height the smaller of 1200 and 1080, so the picture is 1920 by 1080 at y =
// 60.
SDL_Rect pictureWithin(PixelSize frame, float ratio) {
  if (ratio <= 0) return {0, 0, frame.width, frame.height};
  const int width = std::min(frame.width, whole(static_cast<float>(frame.height) * ratio));
  const int height = std::min(frame.height, whole(static_cast<float>(frame.width) / ratio));
  return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

// Leaves out the bounds, which follow from the stamp and the bitmap, and isLively, for which
// damage() compares where the ground ends.
bool Painter::Layer::isAlikeButForPortion(const Layer& other) const {
  return bitmapId == other.bitmapId && stamp.quad == other.stamp.quad &&
         SDL_RectEquals(&stamp.clip, &other.stamp.clip) && stamp.opacity == other.stamp.opacity &&
         stamp.isAdditive == other.stamp.isAdditive;
}

bool Painter::Layer::operator==(const Layer& other) const {
  return isAlikeButForPortion(other) && stamp.portion == other.stamp.portion;
}

// The portion has to stay out, as addChanges() looks among equal hashes for a layer that differs
// only in it. The clip and isAdditive are not hashed either; comparing the layers tells those
// apart.
std::size_t Painter::LayerHash::operator()(const Layer& layer) const {
  const Transform& quad = layer.stamp.quad;
  std::size_t hash = layer.bitmapId;
  for (const float value :
       {quad.xAxis.x, quad.xAxis.y, quad.yAxis.x, quad.yAxis.y, quad.origin.x, quad.origin.y}) {
    hash = hash * 1000003 ^ std::bit_cast<std::uint32_t>(value);
  }
  return hash * 31 + layer.stamp.opacity;
}

Painter::Painter(std::unique_ptr<Canvas> canvas, std::filesystem::path resources,
                 Typesetter& typesetter, Host& host)
    : canvas_(std::move(canvas)),
      resources_(std::move(resources)),
      typesetter_(typesetter),
      host_(host) {
  // Quietly: one that cannot be read now is read, and reported, when a message is drawn.
  for (const std::string_view name : engine::kMessagePictures) {
    try {
      if (auto bytes = readPngFile(resources_ / name)) {
        messageFiles_.emplace(std::string(name), std::move(*bytes));
      }
    } catch (const engine::Shortage&) {
    }
  }
}

// place() notices only a new frame size, so a new ratio has to ask for a whole frame itself.
// Otherwise paint() could take unchanged drawings for the last frame again.
void Painter::keepRatio(float ratio) {
  ratio_ = ratio;
  isWhole_ = true;
}

// Returns true when it has shown a new frame. Drawings become layers, the layers are compared with
// the last frame's, and what meets the damage is drawn. A frame without change ends early, either
// before any layer is made, as the drawings match, or after, as the layers do.
bool Painter::paint(const Drawings& drawings) {
  place(canvas_->size());
  if (frame_.area() == 0) return false;
  bitmaps_.beginFrame(frame_);
  // Most frames of a screen at rest are the last one again, and cost no more than telling so.
  if (!isWhole_ && bitmaps_.isSettled() && record_.matches(drawings)) {
    // Marks the bitmaps as used in this frame too, or they would soon count as idle and could be
    // evicted while still on screen.
    bitmaps_.askAgain();
    return false;
  }
  record_.keep(drawings);
  layers_.clear();
  for (const Drawing& drawing : drawings) {
    if (drawing.opacity <= 0) continue;
    std::visit([&](auto content) { add(drawing, content); }, drawing.content);
  }
  addBands();

  // The ground is what lies under the first lively layer. It is kept apart, where the canvas can.
  const auto ground = static_cast<std::size_t>(std::ranges::find(layers_, true, &Layer::isLively) -
                                               layers_.begin());
  // This has to come before isWhole_ is cleared and the layers are swapped, as it reads both.
  const Damage damage = this->damage(ground);
  isWhole_ = false;
  std::swap(shown_, layers_);
  shownGround_ = ground;
  if (damage.frame.isEmpty()) return false;
  ++framesPainted_;
  const std::span<const Layer> layers(shown_);
  const auto drawWithin = [&](std::span<const Layer> part, const Region& within) {
    // Unchanged layers are drawn again where they meet the damage, since that area starts afresh.
    // Their bitmaps still exist: a copy asked for in this frame is not idle, and the cache evicts
    // only idle ones.
    for (const Layer& layer : part) {
      if (within.overlaps(layer.bounds)) canvas_->draw(layer.stamp, *layer.bitmap);
    }
  };
  canvas_->begin(damage.ground);
  drawWithin(layers.first(ground), damage.ground);
  canvas_->beginLively(damage.frame);
  drawWithin(layers.subspan(ground), damage.frame);
  canvas_->finish();
  return true;
}

void Painter::place(PixelSize frame) {
  if (frame != frame_) isWhole_ = true;
  frame_ = frame;
  picture_ = pictureWithin(frame, ratio_);
  const auto width = static_cast<float>(picture_.w);
  const auto height = static_cast<float>(picture_.h);
  // Design units count up from the bottom and pixels down from the top, hence the negative height.
  // With a picture 1080 high at y = 60, design height 0 lands on pixel row 1140 and
  // kDesignSize.height on 60.
  toPixels_ = {{width / kDesignSize.width, 0},
               {0, -height / kDesignSize.height},
               {static_cast<float>(picture_.x), static_cast<float>(picture_.y) + height}};
}

Painter::Damage Painter::wholeDamage() const {
  Damage damage;
  for (Region* part : {&damage.ground, &damage.frame})
    part->add({0, 0, frame_.width, frame_.height});
  return damage;
}

Painter::Damage Painter::damage(std::size_t ground) const {
  Damage damage;
  // Where the ground ends is compared as well, because a layer that has turned lively still equals
  // its old self.
  if (!isWhole_ && ground == shownGround_ && layers_ == shown_) return damage;
  // A frame painted whole has no need to tell what changed.
  if (isWhole_ || !followsDamage_ || !canvas_->keepsFrames()) return wholeDamage();
  const std::span<const Layer> now(layers_);
  const std::span<const Layer> before(shown_);
  Tiles groundTiles(frame_);
  addChanges<Layer, LayerHash>(now.first(ground), before.first(shownGround_), groundTiles);
  Tiles frameTiles(frame_);
  addChanges<Layer, LayerHash>(now.subspan(ground), before.subspan(shownGround_), frameTiles);
  // Repainted ground shows only once it is laid on the frame again.
  frameTiles.add(groundTiles);
  damage.ground = groundTiles.region();
  damage.frame = frameTiles.region();
  return damage;
}

Stamp Painter::stampOf(const Drawing& drawing, float margin) const {
  // Takes the unit square to the drawing's box, widened by the margin on every side and with y
  // turned over, as a bitmap's first row is its top. For 100 by 40 and a margin of 5, (0, 0) goes
  // to (-5, 45) and (1, 1) to (105, -5).
  const Transform fromSquare{{drawing.size.width + 2 * margin, 0},
                             {0, -drawing.size.height - 2 * margin},
                             {-margin, drawing.size.height + margin}};
  const Box& clip = drawing.clip;
  const Transform clipCorner{.origin = {clip.left, clip.bottom}};
  const SDL_Rect clipRect =
      rectOf((toPixels_ * clipCorner).boxAround({clip.width(), clip.height()}));
  SDL_Rect inPicture{};
  // Cut to the picture, so that no drawing reaches into the bands.
  SDL_IntersectRect(&clipRect, &picture_, &inPicture);
  return {.quad = toPixels_ * drawing.transform * fromSquare,
          .clip = inPicture,
          .opacity = static_cast<Uint8>(std::min(drawing.opacity, kOpaque)),
          .isAdditive = drawing.isAdditive,
          .portion = drawing.portion};
}

// A plain colour is drawn as one stretched pixel, made when the colour is first used. The pixel is
// set before ink() is asked for, which would otherwise remember it as transparent.
Bitmap& Painter::dotOf(Color color) {
  const Uint32 rgb = color.red << 16 | color.green << 8 | color.blue;
  auto [dot, isNew] = dots_.try_emplace(rgb, PixelSize{1, 1});
  if (isNew) *dot->second.pixels() = 0xff000000 | rgb;
  return dot->second;
}

void Painter::add(const Drawing& drawing, Color color) { add(stampOf(drawing, 0), dotOf(color)); }

void Painter::add(const Drawing& drawing, const Picture* picture) {
  // The source runs inside bitmaps_.get(), which is still at work on the entry, so it only notes a
  // shortage. The entry is forgotten after add() has returned.
  bool isShort = false;
  add(stampOf(drawing, 0), drawing.isParticle, picture->name, [&]() -> std::optional<Bitmap> {
    try {
      const auto kept = messageFiles_.find(picture->name);
      auto bitmap = kept != messageFiles_.end() ? readPng(resources_ / picture->name, kept->second)
                                                : readPng(resources_ / picture->name);
      // A shortage goes to the catch instead. The cache remembers this failure and does not call
      // the source again, so the report is not repeated in every frame.
      if (!bitmap) host_.reportResource(picture->name, "unreadable picture " + picture->name);
      return bitmap;
    } catch (const engine::Shortage& shortage) {
      isShort = true;
      host_.reportShortage(picture->name, shortage.reason());
      return std::nullopt;
    }
  });
  // Read again in the next frame.
  if (isShort) bitmaps_.forgetUnreadable(picture->name);
}

void Painter::add(const Drawing& drawing, const TextBlock* block) {
  // At 2 pixels to a design unit this is 6. The axis is negative, so its sign is dropped. The
  // density is part of the name, so a new scale sets the text anew.
  const float density = kTextOversampling * std::abs(toPixels_.yAxis.y);
  const std::string name = nameOf(*block, density);
  bool isShort = false;
  add(stampOf(drawing, Typesetter::margin(block->style)), false, name,
      [&]() -> std::optional<Bitmap> {
        try {
          return typesetter_.set(*block, drawing.size, density);
        } catch (const engine::Shortage& shortage) {
          isShort = true;
          host_.reportShortage(shortage.file().filename().string(), shortage.reason());
          return std::nullopt;
        }
      });
  // Set again in the next frame.
  if (isShort) bitmaps_.forgetUnreadable(name);
}

void Painter::add(Stamp stamp, bool isParticle, std::string_view name,
                  const BitmapCache::Source& source) {
  using Fit = BitmapCache::Fit;
  Transform& quad = stamp.quad;
  const PixelSize size{whole(quad.xAxis.length()), whole(quad.yAxis.length())};
  if (size.width < 1 || size.height < 1) return;
  // Without a GPU an enlarged copy spares scaling in each frame, but its memory grows with its
  // area, hence the limit.
  const bool enlarges =
      !canvas_->isAccelerated() && size.area() <= kLargestEnlargement * frame_.area();
  const Fit fit = isParticle ? Fit::Rough : enlarges ? Fit::Exact : Fit::ExactIfSmaller;
  Bitmap* bitmap = bitmaps_.get(name, size, fit, source);
  if (!bitmap) return;
  // Pixel on pixel, nothing blurs.
  if (stamp.isUpright() && bitmap->size() == size) {
    for (Vec2* v : {&quad.xAxis, &quad.yAxis, &quad.origin})
      *v = {std::round(v->x), std::round(v->y)};
  }
  add(stamp, *bitmap, isParticle);
}

// Drawings and bands alike end here. A layer with empty bounds is dropped, so it can neither cause
// damage nor mark the end of the ground.
void Painter::add(Stamp stamp, Bitmap& bitmap, bool isLively) {
  stamp.ink = bitmap.ink();
  const SDL_Rect bounds = stamp.bounds();
  if (SDL_RectEmpty(&bounds)) return;
  layers_.push_back({.stamp = stamp,
                     .bitmap = &bitmap,
                     .bitmapId = bitmap.id(),
                     .bounds = bounds,
                     .isLively = isLively});
}

// Beside the picture or above and below it, in the backdrop's colour, quietened.
void Painter::addBands() {
  const SDL_Rect frame{0, 0, frame_.width, frame_.height};
  if (SDL_RectEquals(&frame, &picture_)) return;
  Color color = kBandWithoutBackdrop;
  // The lowest layer that covers the picture at full opacity. Its mean colour is kept by bitmap
  // id, as working it out reads every pixel.
  const auto backdrop = std::ranges::find_if(layers_, [&](const Layer& layer) {
    return layer.stamp.opacity == kOpaque && contains(layer.bounds, picture_);
  });
  if (backdrop != layers_.end()) {
    if (backdropColor_.first != backdrop->bitmapId) {
      backdropColor_ = {backdrop->bitmapId, meanColorOf(*backdrop->bitmap)};
    }
    const Color mean = backdropColor_.second;
    const auto shade = [](std::uint8_t value) {
      return static_cast<std::uint8_t>(static_cast<float>(value) * kBandShade);
    };
    color = {shade(mean.red), shade(mean.green), shade(mean.blue)};
  }
  const bool isBeside = picture_.w < frame.w;
  const SDL_Rect first =
      isBeside ? SDL_Rect{0, 0, picture_.x, frame.h} : SDL_Rect{0, 0, frame.w, picture_.y};
  // Takes whatever the halving left over: a picture 1080 high in a frame of 1201 starts at y = 60,
  // so the first band is 60 high and this one 61.
  const SDL_Rect second =
      isBeside ? SDL_Rect{picture_.x + picture_.w, 0, frame.w - picture_.x - picture_.w, frame.h}
               : SDL_Rect{0, picture_.y + picture_.h, frame.w, frame.h - picture_.y - picture_.h};
  for (const SDL_Rect& band : {first, second}) {
    // Already in frame pixels, so toPixels_ has no part in it, and the clip is the band itself, as
    // stampOf() would cut it away.
    const Transform quad{{static_cast<float>(band.w), 0},
                         {0, static_cast<float>(band.h)},
                         {static_cast<float>(band.x), static_cast<float>(band.y)}};
    add({.quad = quad, .clip = band}, dotOf(color));
  }
}

}  // namespace desktop
