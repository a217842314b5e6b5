/*
 * Arguments are first matched to options and kept, then each option takes its value in the order
 * given, and the body runs last. A failure on the way ends the run with the exit status that
 * stands for it.
 */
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

// Every argument is read before any is taken, so that --help and a mistake are answered alike
// wherever they stand.
int CommandLine::run(int argc, char** argv, const std::function<int()>& body) const {
  const auto refuse = [&](const std::string& why) {
    std::cerr << program << ": " << why << '\n' << usage();
    return 2;
  };
  // The pointers lead into options, which must not change while the run lasts.
  std::vector<std::pair<const Option*, std::string>> given;
  bool isHelpAsked = false;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == kHelp) {
      isHelpAsked = true;
      continue;
    }
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end()) return refuse("there is no option " + excerpt(name));
    // This check keeps the ++i below within argv. A value is taken as it stands, even if it looks
    // like an option: in "--seed --help" the seed's value is "--help", and no help is asked for.
    if (!option->value.empty() && i + 1 == argc) return refuse(name + " needs a value");
    given.emplace_back(&*option, option->value.empty() ? std::string() : argv[++i]);
  }
  if (isHelpAsked) {
    std::cout << usage();
    return 0;
  }
  for (const auto& [option, value] : given) {
    try {
      option->take(value);
    } catch (const BadInput& wrong) {
      return refuse(option->name + ": " + wrong.words());
    }
  }
  try {
    return body();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
}

std::string CommandLine::usage() const {
  std::string text = "usage: " + program;
  // Starts from --help, which is not among the options, so that the padding's unsigned subtraction
  // cannot wrap. With "--seed N" as the widest at 8, "--help" gets 8 + 2 - 6 = 4 spaces.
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
