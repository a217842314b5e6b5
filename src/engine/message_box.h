// A message over everything else in the window. The game runs on below it, but gets no input until
// a tap on it or the back key has closed it.
#pragma once

#include <string_view>

namespace engine {

void showMessageBox(std::string_view text, std::string_view title);

}  // namespace engine
