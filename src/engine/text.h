// Small tools for texts: printf-style formatting, and maps that are searched without copying keys.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The text with its first letter made small or capital, as where it starts or ends a sentence.
std::string withFirstLetter(std::string text, bool isCapital);

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace engine
