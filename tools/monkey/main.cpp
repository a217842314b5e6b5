// Plays the game at random until something breaks. README.md in this folder tells more.

#include <climits>
#include <filesystem>
#include <iostream>

#include "engine/random.h"
#include "monkey/outing.h"
#include "rig/command_line.h"

namespace monkey {
namespace {

// The last outing may be shorter: 25 minutes make outings of 10, 10 and 5.
constexpr double kMinutesAnOuting = 10;

// As a shell script, for the driver of the same build.
void printFailure(const Outing& outing, const Diary::Contents& diary) {
  // The driver is taken from the folder of the running program, whatever the working folder is.
  const auto drive = std::filesystem::canonical("/proc/self/exe").replace_filename("drive");
  std::cerr << "monkey: " << diary.failure << '\n';
  // On standard output the failure is a shell comment, so that the whole output can be saved and
  // run as a script.
  std::cout << "# " << diary.failure << '\n'
            << proximate(drive).string() << ' ' << outing.driveOptions() << " <<END\n";
  for (const std::string& line : diary.script) std::cout << line << '\n';
  std::cout << "scene\nEND\n";
}

// Draws the seed of each outing from one source, so that the same seed and minutes give the same
// series of outings. The first failure ends the play with 1, and the tallies gathered so far are
// not printed.
int play(std::uint32_t seed, double minutes) {
  engine::Random seeds(seed);
  Tally tally;
  for (double left = minutes; left > 0; left -= kMinutesAnOuting) {
    const Outing outing{.seed = static_cast<std::uint32_t>(seeds.between(1, INT_MAX)),
                        .seconds = std::min(left, kMinutesAnOuting) * 60};
    const Diary::Contents diary = outing.run();
    if (!diary.failure.empty()) {
      printFailure(outing, diary);
      return 1;
    }
    for (const auto& [what, times] : diary.tally) tally[what] += times;
    // Counts by the command's first word: "tap 600 360" goes to "did tap". A line with no space,
    // such as "launch", is taken whole, as find then gives npos.
    for (const std::string& line : diary.script) ++tally["did " + line.substr(0, line.find(' '))];
  }
  for (const auto& [what, times] : tally) std::cout << what << ": " << times << '\n';
  std::cout << "Nothing broke in " << minutes << " minutes.\n";
  return 0;
}

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  std::uint32_t seed = 1;
  double minutes = 60;
  const rig::CommandLine commandLine{
      .program = "monkey",
      .options = {
          {"--seed", "N", "seeds the outings, 1 unless given",
           [&](auto& value) { seed = rig::parseNumber<std::uint32_t>(value); }},
          {"--minutes", "M", "plays that many minutes of game time, 60 unless given",
           [&](auto& value) {
             minutes = rig::parseNumber<double>(value);
             // With 0 or less no outing would run, and play would still say that nothing broke.
             rig::require(minutes > 0, "the minutes must be more than 0");
           }},
      }};
  return commandLine.run(argc, argv, [&] { return monkey::play(seed, minutes); });
}
