// What an outing writes down as it goes. It is passed on line by line, so a crash loses nothing.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace monkey {

using Tally = std::map<std::string, long>;

class Diary {
 public:
  struct Contents {
    std::vector<std::string> script;
    Tally tally;
    std::string failure;  // Empty for none.
  };

  // Reads to the end of the file.
  static Contents read(std::FILE& file);

  explicit Diary(std::FILE& file) : file_(file) {}

  void command(const std::string& line) { write(kCommand, line); }
  void count(const std::string& what) { write(kCount, what); }
  void failure(const std::string& what) { write(kFailure, what); }

 private:
  static constexpr char kCommand = '>';
  static constexpr char kCount = '+';
  static constexpr char kFailure = '!';

  void write(char kind, const std::string& text);

  std::FILE& file_;
};

}  // namespace monkey
