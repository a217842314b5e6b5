#include "rig/command_line.h"

#include <algorithm>
#include <iostream>

namespace rig {
namespace {

constexpr std::string_view kHelp = "--help";

std::string spelt(const Option& option) {
  return option.value.empty() ? option.name : option.name + ' ' + option.value;
}

}  // namespace

int CommandLine::run(int argc, char** argv, const std::function<int()>& body) const {
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string name = argv[i];
      if (name == kHelp) {
        std::cout << usage();
        return 0;
      }
      const auto option = std::ranges::find(options, name, &Option::name);
      if (option == options.end() || (!option->value.empty() && i + 1 == argc)) {
        std::cerr << program << ": "
                  << (option == options.end() ? "there is no option " + excerpt(name)
                                              : name + " needs a value")
                  << '\n'
                  << usage();
        return 2;
      }
      option->take(option->value.empty() ? std::string() : argv[++i]);
    }
    return body();
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
}

std::string CommandLine::usage() const {
  std::string text = "usage: " + program;
  std::size_t widest = kHelp.size();
  for (const Option& option : options) {
    text += " [" + spelt(option) + ']';
    widest = std::max(widest, spelt(option).size());
  }
  text += '\n';
  const auto line = [&](const std::string& left, const std::string& meaning) {
    text += "  " + left + std::string(widest + 2 - left.size(), ' ') + meaning + '\n';
  };
  for (const Option& option : options) line(spelt(option), option.meaning);
  line(std::string(kHelp), "prints this, and runs nothing");
  return text;
}

}  // namespace rig
