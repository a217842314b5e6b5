#include "bench/trials.h"

#include <unistd.h>

#include <iostream>
#include <numeric>
#include <thread>

#include "app/saved_game.h"
#include "bench/frame_log.h"
#include "bench/gauges.h"
#include "bench/tour.h"
#include "bench/windowed_game.h"
#include "player/campaign.h"

namespace bench {
namespace {

using engine::format;

double longest(const std::vector<double>& times) { return percentile(times, 1); }
double slowest99th(const std::vector<double>& times) { return percentile(times, 0.99); }
double mean(const std::vector<double>& times) {
  return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
}

void printWorst(std::string_view what, const FrameLog::Times& all,
                double (*figureOf)(const std::vector<double>&), double most) {
  const auto worst =
      std::ranges::max_element(all, {}, [&](const auto& named) { return figureOf(named.second); });
  const auto& [name, times] = *worst;
  printFigure(what, figureOf(times), most, "ms",
              format("%s; the median of %zu is %.2g ms", name.c_str(), times.size(),
                     percentile(times, 0.5)));
}

void start() {
  constexpr int kLaunches = 9;
  std::vector<double> times;
  for (int launch = 0; launch < kLaunches; ++launch) {
    const double begin = nowInMilliseconds();
    const desktop::Owned<FILE, pclose> child(
        popen((thisProgram() + " --first-frame").c_str(), "r"));
    double end = 0;
    if (!child || fscanf(child.get(), "%lf", &end) != 1) throw std::runtime_error("no first frame");
    times.push_back(end - begin);
  }
  printFigure("start to first frame, first launch", percentile(times, 0.5), 200, "ms",
              format("the median of %d; the longest took %.0f ms", kLaunches, longest(times)));
}

FrameLog timeTour(WindowedGame& game) {
  FrameLog log(game);
  game.afterEachFrame = [&](double milliseconds) { log.note(milliseconds); };
  playTour(game);
  game.afterEachFrame = nullptr;
  return log;
}

void rules() {
  WindowedGame game;
  game.drawsEvery = 0;
  printWorst("busiest kitchen's frame, not drawn, mean", timeTour(game).play(), mean, 0.05);
}

void drawing() {
  WindowedGame game;
  const FrameLog log = timeTour(game);
  printWorst("the same drawn, 99th percentile", log.play(), slowest99th, 16.7);
  printWorst("longest frame in play", log.play(), longest, 33);
  printWorst("building a screen, its pictures loaded", log.building(), longest, 150);
  printFigure("peak memory, map and five kitchens", mebibytesAtPeak(), 115, "MiB", "resident");
}

// The campaign from its beginning, few of its frames drawn to save time. Memory rises and falls
// with the screen that shows, so it is read in the level list, after a whole second of that was
// drawn.
void endurance() {
  constexpr int kEarly = 10;
  constexpr int kLate = 100;
  constexpr int kDrawsEvery = 30;
  WindowedGame game;
  game.drawsEvery = kDrawsEvery;
  std::vector<double> memory;
  const auto readMemory = [&](const player::SubLevelResult&) {
    game.drawsEvery = 1;
    game.wait(1);
    game.drawsEvery = kDrawsEvery;
    memory.push_back(mebibytesNow());
  };
  player::Hands hands(game);
  player::playCampaign(hands,
                       {.lastLevel = kLate / game::kSubLevels + 1, .afterSubLevel = readMemory});
  if (memory.size() < kLate) throw std::runtime_error("the player was stopped by a level");
  const double early = memory[kEarly - 1];
  const double late = memory[kLate - 1];
  printFigure("memory after 100 levels against after 10", 100 * (late / early - 1), 5, "%",
              format("%.1f and %.1f MiB; one frame in %d drawn", late, early, kDrawsEvery));
}

// Taking the window off the screen is what a window manager does to minimise it.
void minimised() {
  constexpr std::chrono::seconds kRest{5};
  WindowedGame game;
  game.wait(1);
  SDL_HideWindow(SDL_GetWindowFromID(1));
  const auto frames = engine::director().frame();
  const double begin = nowInMilliseconds();
  const double cpu = cpuMilliseconds();
  const std::jthread closer([&] {
    std::this_thread::sleep_for(kRest);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  game.host().run();
  const double share = (cpuMilliseconds() - cpu) / (nowInMilliseconds() - begin);
  printFigure("minimised, frames", static_cast<double>(engine::director().frame() - frames), 0, "",
              format("in %d s", static_cast<int>(kRest.count())));
  printFigure("minimised, share of a core", 100 * share, 1, "%", "the music plays on");
}

}  // namespace

const std::vector<Trial> kTrials{{"start", start},
                                 {"rules", rules},
                                 {"drawing", drawing},
                                 {"endurance", endurance},
                                 {"minimised", minimised}};

void showFirstFrame() {
  WindowedGame game;
  game.wait(engine::Director::kTick);
  std::cout << std::fixed << nowInMilliseconds() << std::endl;
}

std::string thisProgram() { return format("exec /proc/%d/exe", getpid()); }

}  // namespace bench
