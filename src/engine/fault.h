// What is thrown when the game cannot go on, such as for broken level data. The host catches it,
// tells the message and ends without saving the frame in which it happened.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that could not be read for want of open files or memory. Nothing is wrong with it, and it
// may be read once they are to be had again, so what can go on without it catches this and tries
// again when it next needs the file. Uncaught, it ends the game as a fault does.
class Shortage : public Fault {
 public:
  // What ran short, in the player's words, such as "too many open files".
  Shortage(std::filesystem::path file, std::string reason)
      : Fault("cannot read " + file.string() + ": " + reason),
        file_(std::move(file)),
        reason_(std::move(reason)) {}

  const std::filesystem::path& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  std::string reason_;
};

}  // namespace engine
