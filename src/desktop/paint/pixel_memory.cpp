// Pixel memory: large blocks in huge pages straight from the system, and the heap told to do
// likewise.
#include "desktop/paint/pixel_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace desktop {
namespace {

constexpr std::size_t kHugePage = 2 << 20;

bool isLarge(std::size_t bytes) { return bytes >= kHugePage / 2; }

std::size_t blockSize(std::size_t bytes) {
  return isLarge(bytes) ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
}

// Huge pages lie on multiples of their size, so one more is mapped and the ends are cut off.
void* mapHugePages(std::size_t bytes) {
  std::size_t mapped = bytes + kHugePage;
  void* const start =
      mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return nullptr;
  void* block = start;
  std::align(kHugePage, bytes, block, mapped);
  if (block != start) munmap(start, bytes + kHugePage - mapped);
  munmap(static_cast<char*>(block) + bytes, mapped - bytes);
  madvise(block, bytes, MADV_HUGEPAGE);
  return block;
}

}  // namespace

// Room that is never touched costs nothing, and the heap is told to keep it once it is free again.
// Where the process may not have that much, the heap grows as it is used.
void growHeapInHugePages() {
  constexpr int kRoom = 30 << 20;
  mallopt(M_MMAP_THRESHOLD, kRoom + kHugePage);
  mallopt(M_TRIM_THRESHOLD, 2 * kRoom);
  const std::unique_ptr<char[]> room(new (std::nothrow) char[kRoom]);
  if (!room) return;
  void* start = room.get();
  std::size_t bytes = kRoom;
  std::align(kHugePage, kHugePage, start, bytes);
  madvise(start, bytes, MADV_HUGEPAGE);
}

void trimHeap() { malloc_trim(0); }

PixelMemory::PixelMemory(std::size_t bytes) : block_(nullptr, {blockSize(bytes)}) {
  block_.reset(
      static_cast<std::uint8_t*>(isLarge(bytes) ? mapHugePages(size()) : std::calloc(bytes, 1)));
  if (!block_) throw std::bad_alloc();
}

void PixelMemory::GiveBack::operator()(std::uint8_t* block) const {
  isLarge(bytes) ? static_cast<void>(munmap(block, bytes)) : std::free(block);
}

}  // namespace desktop
