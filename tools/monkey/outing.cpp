/*
 * Forks a child that plays one outing, while the parent waits and then reads the diary from a
 * temporary file that both hold open. A failure that is thrown is written down by the child, which
 * still exits with 0. Any other status means that the child was cut short, and the parent names
 * the cause from it. The outing's seed settles the frame, the game's chances and the monkey's.
 */
#include "monkey/outing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "app/restaurants.h"
#include "monkey/monkey.h"

namespace monkey {
namespace {

using engine::format;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr engine::Size kFrames[] = {{1200, 720}, {1024, 768}, {2400, 1080}};

// Seed 7 gives 7 % 3 = 1, so 1024x768. The outing and driveOptions both ask here, so they agree.
engine::Size frameFor(std::uint32_t seed) { return kFrames[seed % std::size(kFrames)]; }

Save chooseSave(Chance& chance, Diary& diary) {
  if (chance.oneIn(20)) {
    diary.count("began with no save");
    return {};
  }
  Save save = saveAtSomeStage(chance);
  // Counted before the values are made absurd, while the opened level still belongs to a stage.
  diary.count(format("began in restaurant %d",
                     game::RestaurantForLevel(std::min(save["KD_Level_Open"], game::kLastLevel))));
  if (chance.oneIn(3)) {
    diary.count("began with absurd values");
    makeAbsurd(save, chance);
  }
  return save;
}

void play(const Outing& outing, Diary& diary) {
  rig::Rig rig({.frame = frameFor(outing.seed), .seed = outing.seed});
  // The complement differs from the game's seed in every bit, so the two sources do not start
  // alike.
  Chance chance(~outing.seed);
  Hands hands(rig, diary);
  hands.start(chooseSave(chance, diary));
  Monkey(rig, hands, chance).play(outing.seconds);
}

[[noreturn]] void playAndExit(const Outing& outing, std::FILE& file) {
  std::clog.setstate(std::ios::failbit);  // The game's log.
  Diary diary(file);
  try {
    play(outing, diary);
  } catch (const std::exception& error) {
    diary.failure(error.what());
  }
  // Returning would let the child go on in the parent's code as a second monkey.
  std::exit(0);
}

std::string causeOfDeath(int status) {
  if (WIFEXITED(status)) return "a sanitizer has made its report";
  if (WTERMSIG(status) == SIGALRM) return "the game hangs";
  return format("the game has crashed: %s", strsignal(WTERMSIG(status)));
}

}  // namespace

Diary::Contents Outing::run() const {
  const File file(std::tmpfile(), std::fclose);
  // Text still in a buffer would be copied into the child and written out by both processes.
  std::fflush(nullptr);
  // Without a file there is no fork, and both failures end in the same throw.
  const pid_t child = file ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "no process to play in");
  if (child == 0) playAndExit(*this, *file);

  int status = 0;
  waitpid(child, &status, 0);
  // The two processes share one file position, which the child's writing has left at the end.
  std::rewind(file.get());
  Diary::Contents contents = Diary::read(*file);
  // This takes the place of a failure that the child may have written before it died.
  if (status != 0) contents.failure = causeOfDeath(status);
  return contents;
}

std::string Outing::driveOptions() const {
  return format("--seed %u --frame %gx%g", seed, frameFor(seed).width, frameFor(seed).height);
}

}  // namespace monkey
