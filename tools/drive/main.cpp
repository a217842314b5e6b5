// The game without a window, played by a script: one command a line in, one line of JSON out.
// README.md in this folder tells the commands.

#include <csignal>
#include <iostream>

#include "drive/commands.h"
#include "drive/json.h"
#include "engine/fault.h"
#include "rig/command_line.h"

namespace drive {
namespace {

using rig::parseNumber;
using rig::require;
using rig::Rig;

constexpr int kLargestFrameSide = 16384;

// An error of the system, such as of a shot, may name a file by its whole path. A bad command is
// echoed whole, NUL and all.
std::string errorJson(const std::exception& error) {
  const auto* bad = dynamic_cast<const rig::BadInput*>(&error);
  return "{\"error\": " + jsonText(rig::excerpt(bad ? bad->words() : error.what())) + '}';
}

// A fault of the game is not caught here: it ends the run. A game file that could not be read for
// want of open files or memory is no fault of the game's.
int play(const rig::Options& options) {
  Rig rig(options);
  for (std::string line; std::getline(std::cin, line);) {
    try {
      std::cout << answer(rig, line) << std::endl;
    } catch (const std::invalid_argument& error) {
      std::cout << errorJson(error) << std::endl;
    } catch (const std::system_error& error) {
      std::cout << errorJson(error) << std::endl;
    } catch (const engine::Shortage& shortage) {
      std::cout << errorJson(shortage) << std::endl;
    }
  }
  return 0;
}

engine::Size parseFrame(std::string_view text) {
  const auto cross = text.find('x');
  const int width = parseNumber<int>(text.substr(0, cross));
  const int height = cross == std::string_view::npos ? 0 : parseNumber<int>(text.substr(cross + 1));
  require(std::min(width, height) >= 1 && std::max(width, height) <= kLargestFrameSide,
          "not a frame size: " + std::string(text));
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
  // Past a limit on the size of files a write fails, which is answered, rather than ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
  rig::Options options;
  const rig::CommandLine commandLine{
      .program = "drive",
      .options = {
          {"--save", "DIR", "keeps the saved game in DIR; without it, in memory",
           [&](auto& value) { options.saveFolder = value; }},
          {"--levels", "FILE", "reads the level data from FILE in place of the shipped one",
           [&](auto& value) { options.levelsFile = value; }},
          {"--frame", "WxH", "the device's frame size, as 1200x720",
           [&](auto& value) { options.frame = drive::parseFrame(value); }},
          {"--seed", "N", "seeds every random source, so that a script gives the same answers",
           [&](auto& value) { options.seed = rig::parseNumber<std::uint32_t>(value); }},
          {"--clock", "TIME", "the local time at the start, as 2026-03-10T10:15:30",
           [&](auto& value) { options.clock = value; }},
      }};
  return commandLine.run(argc, argv, [&] { return drive::play(options); });
}
