// Kills a process that is winning levels and buying things, and looks at the save that it leaves.
// Each repeat of the test (--gtest_repeat) kills at other moments.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/first_launch.h"
#include "app/saved_game.h"
#include "first_upgrade.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Saves = std::vector<SavedValues>;

constexpr int kKills = 20;
constexpr int kLevels = 2;

void press(rig::Rig& rig, std::string_view picture) {
  rig.waitUntil([&] { return rig.isInputOn() && rig.shows(picture); }, 20);
  rig.wait(1);
  rig.tap(picture);
}

// A level is won with one booster; it pays 8 coins, a gem and a key. The coins buy better noodles,
// the first upgrade, which the starting purse pays for, and the gems boosters at 50 each.
void winAndBuy(rig::Rig& rig) {
  for (int level = 1; level <= kLevels; ++level) {
    rig.level(level, 1);
    rig.wait(8);
    press(rig, "KD_PA_InstantServe.png");
    press(rig, "LCS_GreatBtn.png");
    press(rig, "MLS_Btn_2.png");
    if (level == 1) press(rig, "US_UpgradeBtn.png");
    rig.worldMap();
    press(rig, "MLS_Shop_Icon.png");
    rig.wait(2);
    rig.tap(rig.all("SS_Booster_PriceButton.png").front().centre());
  }
}

// Calls back with each new state of the save, once it has been committed.
void play(const ScratchFolder& folder, const std::function<void(const SavedValues&)>& onSaved) {
  rig::Rig rig({.saveFolder = folder.path(), .levelsFile = folder.path() / "levels.plist"});
  for (int level = 1; level <= kLevels + 1; ++level) {
    rig.defineLevel(level, 1, {.hasKey = true, .goal = 1, .customers = {{6}}});
  }
  rig.launch();
  SavedValues last = rig.store().values();
  rig.afterEachFrame([&] {
    if (rig.store().values() != last) onSaved(last = rig.store().values());
  });
  winAndBuy(rig);
  rig.wait(1);
}

SavedValues startingSave() {
  rig::Rig rig;
  rig.launch();
  rig.set("TotalCoin", firstUpgradesPrice());
  rig.set("FirstTimePA1", 1000);
  rig.set("InstantServeUnLock", true);
  rig.set("TotalInstaServeBooster", kLevels);
  rig.set("TotalRuby", 1000);
  rig.set("DailyRewardFirstTime", true);
  rig.set("DailyRewardDate", engine::wallClock().dayOfMonth());
  return rig.store().values();
}

void prepare(const ScratchFolder& folder, const SavedValues& save) {
  folder.write("levels.plist", "<plist><dict><key>Vendalix_Data</key><dict/></dict></plist>");
  replaceSaveFile(folder.path() / "save.sqlite", save);
}

// Whether the noodles' first upgrade has been bought.
bool hasUpgradedNoodles(SavedValues& save) {
  return save["Noodles_Coin"] != game::firstLaunchValue("Noodles_Coin");
}

// Every win has brought all of its pay, a bowl of pasta served in time, and every purchase has been
// paid for.
void expectBooksToBalance(SavedValues save) {
  int wins = 0;
  for (int level = 1; level <= kLevels; ++level) wins += save[game::completionKey(level, 1)];
  EXPECT_EQ(save["KeyCollection"], wins);
  EXPECT_EQ(save["KD_Level_Open"], 1 + wins);
  const int pay = save["Pasta_Coin"] + 2;  // A tip of two coins comes with it.
  const int price = firstUpgradesPrice();
  EXPECT_EQ(save["TotalCoin"], price + pay * wins - (hasUpgradedNoodles(save) ? price : 0));
  EXPECT_EQ(save["TotalRuby"], 1000 + wins - (save["TotalAddCustomerBooster"] - 3) * 50);
}

TEST(KilledGame, LeavesTheSaveAsBeforeOrAsAfterWhatItWasDoing) {
  static engine::Random random(1);
  Saves saves{startingSave()};
  const auto start = std::chrono::steady_clock::now();
  SavedValues lastGood;
  {
    const ScratchFolder folder;
    prepare(folder, saves.front());
    play(folder, [&](const SavedValues& save) { saves.push_back(save); });
    lastGood = readSaveFile(folder.path() / "last-good.sqlite").value_or(SavedValues{});
  }
  const auto duration = std::chrono::steady_clock::now() - start;
  std::ranges::for_each(saves, expectBooksToBalance);
  ASSERT_THAT(saves.back(), testing::IsSupersetOf({testing::Pair("KeyCollection", kLevels),
                                                   testing::Pair("TotalAddCustomerBooster", 9)}));
  ASSERT_TRUE(hasUpgradedNoodles(saves.back()));
  // Renewed at the last win, though not since.
  ASSERT_EQ(lastGood[game::completionKey(kLevels, 1)], 1);
  ASSERT_NE(lastGood, saves.back());

  auto* reached = static_cast<std::atomic<std::size_t>*>(mmap(
      nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  int killsInAWrite = 0;
  for (int round = 0; round < kKills; ++round) {
    const ScratchFolder folder;
    // A write in place keeps its journal, which holds something only while a write is made.
    const auto isWriting = [journal = folder.path() / "save.sqlite-journal"] {
      std::error_code unknown;
      return fs::file_size(journal, unknown) > 0 && !unknown;
    };
    prepare(folder, saves.front());
    *reached = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      play(folder, [&](const SavedValues&) { ++*reached; });
      pause();
    }
    // Every other kill waits for the next write to begin.
    std::this_thread::sleep_for(duration * random.uniform(0, 1));
    const auto patience = std::chrono::steady_clock::now() + duration;
    while (round % 2 && !isWriting() && *reached + 1 < saves.size() &&
           std::chrono::steady_clock::now() < patience) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 500)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, SIGKILL);
    killsInAWrite += isWriting();

    const SavedStore store(folder.path());
    const std::size_t next = std::min(*reached + 1, saves.size() - 1);
    ASSERT_THAT(store.values(), testing::AnyOf(saves[*reached], saves[next]));
    ASSERT_FALSE(exists(folder.path() / "damaged-1.sqlite"));
  }
  munmap(reached, sizeof(std::size_t));
  std::cout << kKills << " kills, " << killsInAWrite << " in the middle of a write\n";
}

}  // namespace
}  // namespace desktop
