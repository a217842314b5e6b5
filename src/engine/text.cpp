/*
 * Formats text, changes the case of a first letter and walks bytes as UTF-8 pieces, where
 * withBrokenUtf8Marked() steps by the sizes that firstUtf8Piece() returns.
 */
#include "engine/text.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  // The first pass only measures; it uses up the argument list, which is therefore started again
  // for the second.
  std::string text(std::vsnprintf(nullptr, 0, pattern, arguments), '\0');
  va_end(arguments);
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

std::string withFirstLetter(std::string text, bool isCapital) {
  if (!text.empty()) {
    // A plain char may be negative, which std::toupper and std::tolower do not accept.
    const auto letter = static_cast<unsigned char>(text[0]);
    text[0] = static_cast<char>(isCapital ? std::toupper(letter) : std::tolower(letter));
  }
  return text;
}

// The second byte's range depends on the first, which rules out overlong forms, surrogates and
// anything above U+10FFFF.
Utf8Piece firstUtf8Piece(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true};
  std::size_t size = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    size = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    size = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    size = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return {1, false};
  }
  for (std::size_t at = 1; at < size; ++at) {
    // The byte that does not fit is left for the next piece: E2 82 41 gives a broken piece of 2,
    // then the letter A.
    if (at >= text.size() || byte(at) < low || byte(at) > high) return {at, false};
    // Only the second byte has a special range.
    low = 0x80;
    high = 0xbf;
  }
  return {size, true};
}

std::string withBrokenUtf8Marked(std::string_view text) {
  std::string marked;
  for (std::size_t at = 0; at < text.size();) {
    const auto [size, isCharacter] = firstUtf8Piece(text.substr(at));
    if (isCharacter) {
      marked.append(text, at, size);
    } else {
      marked += "\ufffd";
    }
    at += size;
  }
  return marked;
}

}  // namespace engine
