// Plays the campaign from a fresh save and prints a row for each sub-level. README.md tells more.
#include <cstdio>
#include <iostream>

#include "app/level_data.h"
#include "app/saved_game.h"
#include "player/campaign.h"
#include "rig/command_line.h"
#include "rig/rig.h"

namespace {

void printRow(const player::SubLevelResult& result) {
  const player::Attempt& attempt = result.lastAttempt;
  const player::Purchases& bought = result.purchases;
  std::printf("%3d-%d  %4d %-6s  %4d %-4s  %8d  %4.0f s  %6d  %2d of %d, %3d%%\n",
              result.subLevel.level, result.subLevel.number, attempt.goal,
              result.subLevel.goalUnit.c_str(), attempt.reached, attempt.isWon ? "won" : "lost",
              result.attempts, attempt.seconds, result.wallet, bought.steps, bought.allSteps,
              100 * bought.coins / bought.allCoins);
  std::fflush(stdout);
}

// True when all were won.
bool printSum(const std::vector<player::SubLevelResult>& results, int lastLevel) {
  int won = 0;
  int attempts = 0;
  for (const player::SubLevelResult& result : results) {
    // A booster tutorial makes the player begin its level early.
    if (result.subLevel.level > lastLevel) continue;
    won += result.lastAttempt.isWon;
    attempts += result.attempts;
  }
  std::printf("won %d of %d rounds, %d attempts\n", won, lastLevel * game::kSubLevels, attempts);
  return won == lastLevel * game::kSubLevels;
}

// The hub shows the level after the last that was won, so a levels file that ends with the last
// level to play is given a stand-in for the next: that last level again, which is never played.
void standInForLevelAfter(rig::Rig& rig, int lastLevel) {
  if (lastLevel == game::kLastLevel) return;
  bool isAdded = false;
  for (int subLevel = 1; subLevel <= game::kSubLevels; ++subLevel) {
    if (rig.hasLevelData(lastLevel + 1, subLevel)) continue;
    rig.defineLevel(lastLevel + 1, subLevel, game::levelData(lastLevel, subLevel));
    isAdded = true;
  }
  if (isAdded) rig.launch();
}

}  // namespace

int main(int argc, char** argv) {
  rig::Options rigOptions;
  double tapInterval = player::kSteadyTapInterval;
  std::vector<player::SubLevelResult> results;
  player::CampaignOptions campaign{.afterSubLevel = [&](const player::SubLevelResult& result) {
    printRow(result);
    results.push_back(result);
  }};

  using rig::parseNumber;
  const rig::CommandLine commandLine{
      .program = "campaign",
      .options = {
          {"--seed", "N", "seeds every random source",
           [&](auto& text) { rigOptions.seed = parseNumber<std::uint32_t>(text); }},
          {"--tap-interval", "SECONDS", "the seconds between two taps; more makes a slower player",
           [&](auto& text) {
             tapInterval = parseNumber<double>(text);
             rig::require(tapInterval > 0, "the seconds must be more than 0");
           }},
          {"--no-upgrades", "", "buys no upgrades", [&](auto&) { campaign.buysUpgrades = false; }},
          {"--up-to", "LEVEL", "stops after that level, from 1 to 120",
           [&](auto& text) {
             campaign.lastLevel = parseNumber<int>(text);
             rig::require(campaign.lastLevel >= 1 && campaign.lastLevel <= game::kLastLevel,
                          "the level must be from 1 to " + std::to_string(game::kLastLevel));
           }},
          {"--levels", "FILE", "reads the level data from FILE in place of the shipped one",
           [&](auto& text) { rigOptions.levelsFile = text; }},
      }};

  return commandLine.run(argc, argv, [&] {
    std::clog.rdbuf(nullptr);  // The game's own log would break up the table.
    rig::Rig rig(rigOptions);
    rig.launch();
    standInForLevelAfter(rig, campaign.lastLevel);
    player::Hands hands(rig, tapInterval);
    std::puts("level  goal         result     attempts  length  wallet  upgrades, of their cost");
    bool metDeadEnd = false;
    try {
      playCampaign(hands, campaign);
    } catch (const player::DeadEnd& deadEnd) {
      std::printf("dead end: %s\n", deadEnd.what());
      metDeadEnd = true;
    }
    return printSum(results, campaign.lastLevel) && !metDeadEnd ? 0 : 1;
  });
}
