#include "drive/json.h"

namespace drive {
namespace {

// The bytes of the character that the text begins with, or of the longest start of one there
// before it breaks off.
struct Piece {
  std::size_t size;
  bool isCharacter;
};

// The second byte's range depends on the first, which rules out overlong forms, surrogates and
// anything above U+10FFFF.
Piece firstPiece(std::string_view text) {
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
    if (at >= text.size() || byte(at) < low || byte(at) > high) return {at, false};
    low = 0x80;
    high = 0xbf;
  }
  return {size, true};
}

}  // namespace

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto [size, isCharacter] = firstPiece(text.substr(at));
    const char c = text[at];
    if (!isCharacter) {
      out += "\\ufffd";
    } else if (c == '"' || c == '\\') {
      (out += '\\') += c;
    } else if (static_cast<unsigned char>(c) < ' ') {
      out += engine::format("\\u%04x", c);
    } else {
      out.append(text, at, size);
    }
    at += size;
  }
  return out + '"';
}

}  // namespace drive
