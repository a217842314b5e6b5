// What the tools share of a command line: its options, and one way to fail.
#pragma once

#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rig {

// A bad command or option. It keeps its words whole, as what() ends them at a NUL that they echo.
class BadInput : public std::invalid_argument {
 public:
  explicit BadInput(const std::string& words) : std::invalid_argument(words), words_(words) {}
  const std::string& words() const { return words_; }

 private:
  std::string words_;
};

inline void require(bool isSo, const std::string& otherwise) {
  if (!isSo) throw BadInput(otherwise);
}

// What an error may echo of its input, its start and its end: a line or a path of any length
// would otherwise come back whole.
inline std::string excerpt(std::string_view text) {
  constexpr std::size_t kKept = 150;
  if (text.size() <= 2 * kKept) return std::string(text);
  return std::string(text.substr(0, kKept)) + "..." + std::string(text.substr(text.size() - kKept));
}

// Throws BadInput unless the whole text is such a number.
template <class Number>
Number parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value - value != 0) {
    throw BadInput("not a number: " + excerpt(text));
  }
  return value;
}

struct Option {
  std::string name;     // as "--seed"
  std::string value;    // what follows the name, as "N"; none for a switch
  std::string meaning;  // its line in the help
  std::function<void(const std::string& value)> take;
};

struct CommandLine {
  std::string program;
  std::vector<Option> options;

  // Reads the arguments and returns the body's exit status. What the body throws goes to standard
  // error, and ends it with 1. --help prints the usage to standard output and ends with 0; a wrong
  // option, or a value that its `take` refuses with BadInput, prints why and the usage to standard
  // error and ends with 2. Either way the body is never run.
  int run(int argc, char** argv, const std::function<int()>& body) const;
  // The usage line, and a line for each option.
  std::string usage() const;
};

}  // namespace rig
