#include "engine/text.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::string text(std::vsnprintf(nullptr, 0, pattern, arguments), '\0');
  va_end(arguments);
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

std::string withFirstLetter(std::string text, bool isCapital) {
  if (!text.empty()) {
    const auto letter = static_cast<unsigned char>(text[0]);
    text[0] = static_cast<char>(isCapital ? std::toupper(letter) : std::tolower(letter));
  }
  return text;
}

}  // namespace engine
