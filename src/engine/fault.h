// What is thrown when the game cannot go on, such as for broken level data. The host catches it,
// tells the message and ends without saving the frame in which it happened.
#pragma once

#include <stdexcept>

namespace engine {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
