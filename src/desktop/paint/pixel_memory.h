// Zeroed memory for pixels. Touching a large picture's fresh pages one by one can take longer than
// decoding it, so a large block is asked for in huge pages, and goes straight back to the system.
#pragma once

#include <cstdint>
#include <memory>

namespace desktop {

// Does the same for the heap, where small blocks come from. It is for the start of a program.
void growHeapInHugePages();

// Hands the gaps that freed blocks have left in the heap back to the system.
void trimHeap();

class PixelMemory {
 public:
  explicit PixelMemory(std::size_t bytes);

  std::uint8_t* data() const { return block_.get(); }
  // No less than was asked for.
  std::size_t size() const { return block_.get_deleter().bytes; }

 private:
  struct GiveBack {
    std::size_t bytes;
    void operator()(std::uint8_t* block) const;
  };

  std::unique_ptr<std::uint8_t, GiveBack> block_;
};

}  // namespace desktop
