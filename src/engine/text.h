// Small tools for texts: printf-style formatting, UTF-8 told from broken bytes, and maps that are
// searched without copying keys.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The text with its first letter made small or capital, as where it starts or ends a sentence.
std::string withFirstLetter(std::string text, bool isCapital);

// The bytes of the character that a text begins with, or of the longest start of one there before
// it breaks off.
struct Utf8Piece {
  std::size_t size;
  bool isCharacter;
};

// Of a text that is not empty.
Utf8Piece firstUtf8Piece(std::string_view text);

// The text with U+FFFD in place of each piece that is not UTF-8, so that a path of other bytes can
// still be known by its shape where only UTF-8 can be shown.
std::string withBrokenUtf8Marked(std::string_view text);

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace engine
