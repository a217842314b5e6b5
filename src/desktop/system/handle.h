// An open file of the system's, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace desktop {

class Handle {
 public:
  Handle() = default;
  explicit Handle(int handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
  // What this handle held is closed before it takes over the other's; a handle moved to itself is
  // left alone, or it would close its own file.
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      if (handle_ >= 0) close(handle_);
      handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ >= 0) close(handle_);
  }

  int get() const { return handle_; }
  explicit operator bool() const { return handle_ >= 0; }

 private:
  // Below zero is no file, as 0 is a valid descriptor.
  int handle_ = -1;
};

}  // namespace desktop
