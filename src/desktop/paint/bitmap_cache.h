// Bitmaps by name, in the very size at which they are drawn. That is sharper than scaling in every
// frame and, without a GPU, several times faster. What was drawn longest ago makes room for more.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "desktop/paint/bitmap.h"
#include "engine/text.h"

namespace desktop {

class BitmapCache {
 public:
  // Makes the bitmap in its full size, or nothing.
  using Source = std::function<std::optional<Bitmap>()>;
  // Whether a copy of exactly the size asked for is worth making.
  enum class Fit { Exact, ExactIfSmaller, Rough };

  // While a thing's size keeps changing it gets a rough fit, whatever is asked. Null when the
  // source gives nothing. Valid until the next call.
  Bitmap* get(std::string_view name, PixelSize size, Fit fit, const Source& source);
  // The budget goes by the size of the frame. Only what is on screen is kept beyond it.
  void beginFrame(PixelSize frameSize);
  // Whether every bitmap asked for in the latest frame is the one that will be given again, frame
  // after frame, for as long as the same is asked for.
  bool isSettled() const { return isSettled_; }
  // Asks for all that the last frame asked for, in the same order, as the frame that has just
  // begun would. It is for a frame that is the same as the last, when that one was settled.
  void askAgain();
  // Where the source gave nothing only for now, as where open files or memory ran short: it is
  // asked again when the bitmap is next asked for, and until then the frame is not settled.
  void forgetUnreadable(std::string_view name);

 private:
  struct Copy {
    Bitmap bitmap;
    long lastUse = 0;
  };
  // A size that has been asked for in every frame from `since` to `until`.
  struct Demand {
    PixelSize size;
    long since = 0;
    long until = 0;
  };
  struct Entry {
    std::list<Copy> copies;
    std::vector<Demand> demands;
    PixelSize fullSize;
    long firstFrame = 0;
    bool isUnreadable = false;
  };

  struct Asked {
    Entry* entry;
    PixelSize size;
    Fit fit;
    Copy* copy;
  };

  long framesAskedFor(Entry& entry, PixelSize size);
  Copy* fullCopy(Entry& entry, const Source& source);
  Copy* exactCopy(Entry& entry, PixelSize size, const Source& source);
  Copy* roughCopy(Entry& entry, PixelSize size, const Source& source);
  Copy& add(Entry& entry, Bitmap bitmap);
  void tidy();
  void keepWithin(long budget, const std::function<bool(const Copy&)>& isOfKind);

  engine::ByName<Entry> entries_;
  long frameBytes_ = 0;
  long frame_ = 0;
  std::vector<Asked> asked_;
  long askedIn_ = 0;
  bool isSettled_ = true;
};

}  // namespace desktop
