#include "rig/command_line.h"

#include <iostream>

namespace rig {

int CommandLine::run(int argc, char** argv, const std::function<int()>& body) const {
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string name = argv[i];
      if (switches.contains(name)) {
        switches.at(name)();
      } else if (options.contains(name) && i + 1 < argc) {
        options.at(name)(argv[++i]);
      } else {
        std::cerr << "usage: " << usage << '\n';
        return 2;
      }
    }
    return body();
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace rig
