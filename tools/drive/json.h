// Just enough JSON for the driver's answers.
#pragma once

#include <string>

#include "engine/text.h"

namespace drive {

inline std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += static_cast<unsigned char>(c) < ' ' ? engine::format("\\u%04x", c) : std::string(1, c);
  }
  return out + '"';
}

inline std::string jsonNumber(float value) {
  const std::string text = engine::format("%g", value);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string jsonArray(const auto& items, const auto& toJson) {
  std::string out;
  for (const auto& item : items) (out += out.empty() ? "" : ", ") += toJson(item);
  return '[' + out + ']';
}

}  // namespace drive
