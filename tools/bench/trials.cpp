#include "bench/trials.h"

#include <unistd.h>

#include <iostream>
#include <numeric>
#include <thread>

#include "app/saved_game.h"
#include "bench/frame_log.h"
#include "bench/gauges.h"
#include "bench/slow_syncs.h"
#include "bench/tour.h"
#include "bench/windowed_game.h"
#include "desktop/save/save_writer.h"
#include "player/campaign.h"
#include "player/kitchen_player.h"
#include "scratch_folder.h"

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
// with the screen that shows, so it is read in the level list, after two whole seconds of that
// were drawn: long enough for the heap to have been trimmed once, as it is every 120 frames drawn.
void endurance() {
  constexpr int kEarly = 10;
  constexpr int kLate = 100;
  constexpr int kDrawsEvery = 30;
  WindowedGame game;
  game.drawsEvery = kDrawsEvery;
  std::vector<double> memory;
  const auto readMemory = [&](const player::SubLevelResult&) {
    game.drawsEvery = 1;
    game.wait(2);
    game.drawsEvery = kDrawsEvery;
    memory.push_back(mebibytesNow());
  };
  player::Hands hands(game);
  player::playCampaign(hands,
                       {.lastLevel = kLate / game::kSubLevels + 1, .afterSubLevel = readMemory});
  if (memory.size() < kLate) throw std::runtime_error("the player was stopped by a level");
  const double early = memory[kEarly - 1];
  const double late = memory[kLate - 1];
  printFigure("memory after 100 rounds against after 10", 100 * (late / early - 1), 5, "%",
              format("%.1f and %.1f MiB; one frame in %d drawn", late, early, kDrawsEvery));
}

// The game's own loop in real time, for that long. Returns the share of a core that it took.
double shareOfACoreIn(WindowedGame& game, std::chrono::seconds rest) {
  const double begin = nowInMilliseconds();
  const double cpu = cpuMilliseconds();
  const std::jthread closer([&] {
    std::this_thread::sleep_for(rest);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  game.host().run();
  return (cpuMilliseconds() - cpu) / (nowInMilliseconds() - begin);
}

// Taking the window off the screen is what a window manager does to minimise it.
void minimised() {
  constexpr std::chrono::seconds kRest{5};
  WindowedGame game;
  game.wait(1);
  SDL_HideWindow(SDL_GetWindowFromID(1));
  const auto frames = engine::director().frame();
  const double share = shareOfACoreIn(game, kRest);
  printFigure("minimised, frames", static_cast<double>(engine::director().frame() - frames), 0, "",
              format("in %d s", static_cast<int>(kRest.count())));
  printFigure("minimised, share of a core", 100 * share, 1, "%", "the music plays on");
}

// The map at rest, and the settings popup over it, in a window of the default size and in a
// large one.
void still() {
  constexpr std::chrono::seconds kRest{5};
  constexpr double kUntilTheMap = 7;
  constexpr double kUntilOpen = 2;
  const auto measure = [&](int width, int height) {
    WindowedGame game(desktop::WindowPlace{
        .width = width, .height = height, .lastWidth = width, .lastHeight = height});
    game.wait(kUntilTheMap);
    const auto atRest = [&](std::string_view what) {
      const desktop::Painter& painter = game.host().painter();
      const long painted = painter.framesPainted();
      const auto frames = engine::director().frame();
      const double share = shareOfACoreIn(game, kRest);
      printFigure(what, 100 * share, 1, "%",
                  format("%d x %d; %ld of %ld frames painted", width, height,
                         painter.framesPainted() - painted,
                         static_cast<long>(engine::director().frame() - frames)));
    };
    atRest("the map at rest, share of a core");
    game.tap("MLS_Setting.png");
    game.wait(kUntilOpen);
    atRest("the settings over it, share of a core");
  };
  measure(1200, 720);
  measure(1920, 1080);
}

// Each kitchen of the tour, painted from damage and whole by turns, frame by frame.
void damage() {
  WindowedGame game;
  desktop::Painter& painter = game.host().painter();
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> times;
  game.afterEachFrame = [&](double) {
    const auto layers = game.layers();
    if (player::isKitchen({.layers = layers}) && !engine::director().isChangingScene()) {
      auto& [byDamage, whole] = times[layers.front()];
      (painter.followsDamage() ? byDamage : whole).push_back(game.frameCpuMilliseconds());
    }
    painter.setFollowsDamage(!painter.followsDamage());
  };
  playTour(game);
  game.afterEachFrame = nullptr;
  for (const auto& [kitchen, both] : times) {
    const auto& [byDamage, whole] = both;
    printFigure(format("%s in play, from damage against whole", kitchen.c_str()),
                mean(byDamage) / mean(whole), 0.5, "",
                format("%.2g against %.2g ms of a core a frame", mean(byDamage), mean(whole)));
  }
}

// The tour on a disk whose every sync takes 8 ms, beside the same with syncs at once, each in a
// process of its own: no frame waits on the disk, so the busiest kitchen plays alike on both. Each
// is played twice, by turns, and the quicker of the two is taken, as other work on the machine
// slows one tour or another; the longest frame is the longer of the two slow tours'.
void slowDisk() {
  struct Tour {
    double slowest99th = 0;
    double longest = 0;
    long syncs = 0;
    char kitchen[64] = "";
  };
  const auto tour = [](int syncMilliseconds) {
    const desktop::Owned<FILE, pclose> child(
        popen((thisProgram() + format(" --tour %d", syncMilliseconds)).c_str(), "r"));
    Tour played;
    if (!child || fscanf(child.get(), "%lf %lf %ld %63s", &played.slowest99th, &played.longest,
                         &played.syncs, played.kitchen) != 4) {
      throw std::runtime_error("the tour did not end");
    }
    return played;
  };
  constexpr int kSlowSync = 8;
  const Tour slowOnce = tour(kSlowSync);
  const Tour quickOnce = tour(0);
  const Tour slowAgain = tour(kSlowSync);
  const Tour quickAgain = tour(0);
  const auto quicker = [](const Tour& one, const Tour& other) {
    return one.slowest99th <= other.slowest99th ? one : other;
  };
  const Tour slow = quicker(slowOnce, slowAgain);
  const Tour quick = quicker(quickOnce, quickAgain);
  printFigure("drawn 99th percentile, syncs taking 8 ms", slow.slowest99th, 16.7, "ms",
              format("%s; %ld syncs made; the other tour %.3g ms", slow.kitchen, slow.syncs,
                     std::max(slowOnce.slowest99th, slowAgain.slowest99th)));
  printFigure("the same, syncs at once", quick.slowest99th, 16.7, "ms",
              format("%s; %ld syncs made; the other tour %.3g ms", quick.kitchen, quick.syncs,
                     std::max(quickOnce.slowest99th, quickAgain.slowest99th)));
  printFigure("the first against the second", slow.slowest99th / quick.slowest99th, 1.2, "", "");
  printFigure("longest frame in play, syncs taking 8 ms",
              std::max(slowOnce.longest, slowAgain.longest), 33, "ms", "");
}

// A frame that buys an upgrade commits its price and the upgrade's keys together: it hands them
// to the save's writer and goes on, and the writer waits for the disk to keep them.
void saving() {
  constexpr int kCommits = 300;
  const ScratchFolder folder;
  desktop::SaveWriter store(folder.path());
  std::vector<double> handed;
  std::vector<double> written;
  for (int commit = 0; commit < kCommits; ++commit) {
    for (const char* key : {"TotalCoin", "Noodles_Coin", "Noodles_Level"}) {
      store.writeInt(key, commit);
    }
    store.flush();
    const double begin = nowInMilliseconds();
    store.commit();
    handed.push_back(nowInMilliseconds() - begin);
    // A frame that found the writer busy hands over at the next.
    for (int tries = 0; !store.isCommitted(); ++tries) {
      if (tries == kCommits) throw std::runtime_error("the save could not be written");
      store.finish();
      store.commit();
    }
    written.push_back(nowInMilliseconds() - begin);
  }
  printFigure(
      "a commit of one frame's writes, 99th percentile", slowest99th(written), 16.7, "ms",
      format("off the frame; the median of %d is %.2g ms", kCommits, percentile(written, 0.5)));
  printFigure("the frame's hand-over to the writer, 99th", slowest99th(handed), 1, "ms",
              format("the median is %.2g ms", percentile(handed, 0.5)));
}

}  // namespace

const std::vector<Trial> kTrials{
    {"start", start},         {"rules", rules},         {"drawing", drawing},
    {"endurance", endurance}, {"minimised", minimised}, {"still", still},
    {"damage", damage},       {"saving", saving},       {"slow-disk", slowDisk}};

void tourWithSlowSyncs(int syncMilliseconds) {
  slowSyncs(std::chrono::milliseconds(syncMilliseconds));
  const long syncs = syncsMade();
  WindowedGame game;
  const FrameLog::Times play = timeTour(game).play();
  const auto busiest = std::ranges::max_element(
      play, {}, [](const auto& named) { return slowest99th(named.second); });
  double most = 0;
  for (const auto& [name, times] : play) most = std::max(most, longest(times));
  std::cout << format("%f %f %ld %s", slowest99th(busiest->second), most, syncsMade() - syncs,
                      busiest->first.c_str())
            << std::endl;
}

void showFirstFrame() {
  WindowedGame game;
  game.wait(engine::Director::kTick);
  std::cout << std::fixed << nowInMilliseconds() << std::endl;
}

std::string thisProgram() { return format("exec /proc/%d/exe", getpid()); }

}  // namespace bench
