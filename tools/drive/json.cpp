/*
 * Turns raw bytes into a quoted JSON string, one UTF-8 piece at a time, with quotes, backslashes
 * and control characters escaped on the way.
 */
#include "drive/json.h"

namespace drive {

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto [size, isCharacter] = engine::firstUtf8Piece(text.substr(at));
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
