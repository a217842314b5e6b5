// An X server without a screen, for a machine that has no display. While it lives, DISPLAY names
// it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "ended_process.h"

class VirtualDisplay {
 public:
  // Of that many bits a pixel, and started with those further options, such as "-extension"
  // "Composite" to leave out the visuals that an extension adds. Throws when Xvfb is not installed
  // or does not start.
  explicit VirtualDisplay(int depth = 24, const std::vector<std::string>& options = {}) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot start a process");
    std::vector<std::string> arguments{
        "Xvfb",      "-displayfd", std::to_string(ends[1]),
        "-screen",   "0",          "1920x1080x" + std::to_string(depth),
        "-nolisten", "tcp",        "-noreset"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    if ((server_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (server_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // It complains of every display that it finds taken.
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      execvp(words[0], words.data());
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    // The server finds a free display, and writes its number once it is ready: within half a
    // minute, even on a loaded machine.
    std::string number;
    pollfd ready{.fd = ends[0], .events = POLLIN};
    for (char digit = 0;
         poll(&ready, 1, 30'000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';) {
      number += digit;
    }
    close(ends[0]);
    if (number.empty()) {
      endProcess(server_);
      throw std::runtime_error(
          "there is no DISPLAY, and Xvfb is missing or does not start (Debian package: xvfb)");
    }
    setenv("DISPLAY", (':' + number).c_str(), true);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() { end(); }

  // As when the session ends, or the server is killed.
  void end() {
    if (server_ <= 0) return;
    endProcess(server_);
    server_ = 0;
  }

 private:
  pid_t server_ = 0;
};
