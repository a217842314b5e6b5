// Makes the allocations of a few pages or more fail while it lives, as where the kernel has no
// memory left to give: those of SDL and of the libraries that allocate through it (the mixer, the
// fonts, the pictures' library), the PNG decompressor's and the XML parser's. A file read whole
// before then fails as it is decoded, though the small things around it, such as a picture's
// handle, are still made. What was allocated before is freed as ever.
#pragma once

#include <SDL.h>
#include <libdeflate.h>

#include <cstdlib>
#include <pugixml.hpp>

class ShortMemory {
 public:
  ShortMemory() {
    SDL_GetMemoryFunctions(&kept().malloc, &kept().calloc, &kept().realloc, &kept().free);
    SDL_SetMemoryFunctions(none, noArray, noMore, kept().free);
    libdeflate_set_memory_allocator(noneOfTheLibraries, std::free);
    pugi::set_memory_management_functions(noneOfTheLibraries, std::free);
  }
  ShortMemory(const ShortMemory&) = delete;
  ShortMemory& operator=(const ShortMemory&) = delete;
  ~ShortMemory() {
    SDL_SetMemoryFunctions(kept().malloc, kept().calloc, kept().realloc, kept().free);
    libdeflate_set_memory_allocator(std::malloc, std::free);
    pugi::set_memory_management_functions(std::malloc, std::free);
  }

 private:
  struct Allocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
  };
  static Allocator& kept() {
    static Allocator allocator;
    return allocator;
  }
  static constexpr size_t kLeastRefused = 4096;

  static void* none(size_t size) { return size < kLeastRefused ? kept().malloc(size) : nullptr; }
  static void* noArray(size_t count, size_t size) {
    return count * size < kLeastRefused ? kept().calloc(count, size) : nullptr;
  }
  static void* noMore(void* memory, size_t size) {
    return size < kLeastRefused ? kept().realloc(memory, size) : nullptr;
  }
  static void* noneOfTheLibraries(size_t size) {
    return size < kLeastRefused ? std::malloc(size) : nullptr;
  }
};
