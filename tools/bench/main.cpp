// Measures how light and fast the game is, in its real window and without a GPU, and prints each
// figure beside its target and the machine's load beside them, as figures depend on the machine.
// It ends with status 1 where a figure missed its target.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "bench/gauges.h"
#include "bench/trials.h"
#include "desktop/paint/pixel_memory.h"
#include "rig/command_line.h"
#include "virtual_display.h"

namespace {

using namespace bench;

void runTrial(const std::string& name) {
  const auto trial = std::ranges::find(kTrials, name, &Trial::name);
  if (trial == kTrials.end()) throw std::invalid_argument("there is no trial " + name);
  trial->run();
  printLoad();
}

std::string trialNames() {
  std::string names;
  for (const Trial& trial : kTrials) names += (names.empty() ? "" : ", ") + std::string(trial.name);
  return names;
}

bool runAllTrials() {
  printHeading();
  bool haveAllRun = true;
  for (const Trial& trial : kTrials) {
    haveAllRun &= std::system((thisProgram() + " --only " + std::string(trial.name)).c_str()) == 0;
  }
  return haveAllRun;
}

}  // namespace

int main(int argc, char** argv) {
  // As the game's own program does at its start.
  desktop::growHeapInHugePages();
  std::function<void()> single;
  const rig::CommandLine commandLine{
      .program = "bench",
      .options = {
          {"--only", "TRIAL", "runs one trial alone: " + trialNames(),
           [&](const std::string& name) {
             rig::require(std::ranges::find(kTrials, name, &Trial::name) != kTrials.end(),
                          "there is no trial " + rig::excerpt(name));
             single = [=] { runTrial(name); };
           }},
          {"--first-frame", "", "shows the first frame and prints the time, for the trial start",
           [&](auto&) { single = showFirstFrame; }},
          {"--tour", "MS",
           "plays the tour with every sync MS milliseconds slower and prints its figures, for "
           "the trial slow-disk",
           [&](const std::string& milliseconds) {
             const int slower = rig::parseNumber<int>(milliseconds);
             rig::require(slower >= 0 && slower <= 1000, "a sync is slowed by 0 to 1000 ms");
             single = [=] { tourWithSlowSyncs(slower); };
           }},
      }};
  return commandLine.run(argc, argv, [&] {
    std::optional<VirtualDisplay> display;
    if (!std::getenv("DISPLAY")) display.emplace();
    setenv("SDL_RENDER_DRIVER", "software", false);
    // Sounds are loaded and mixed as ever, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", false);
    std::clog.rdbuf(nullptr);
    if (!single) return runAllTrials() ? EXIT_SUCCESS : EXIT_FAILURE;
    single();
    return haveAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
