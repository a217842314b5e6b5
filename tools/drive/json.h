// Just enough JSON for the driver's answers.
#pragma once

#include <string>

#include "engine/text.h"

namespace drive {

// A JSON string of any bytes: whatever is not UTF-8 reads as U+FFFD, one for each broken piece, so
// that an answer which echoes the input is still valid JSON.
std::string jsonText(std::string_view text);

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
