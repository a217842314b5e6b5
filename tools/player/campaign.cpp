/*
 * Drives the hub, the shop and the kitchen in turn until the last level is done or a sub-level
 * stays lost. For each level, `prepareNext` picks a sub-level and shops for it, and `playSubLevel`
 * plays it and records the result. The navigator is shared by all steps.
 */
#include "player/campaign.h"

namespace player {
namespace {

class Campaign {
 public:
  Campaign(Hands& hands, const CampaignOptions& options)
      : hands_(hands), options_(options), navigator_(hands) {}

  std::vector<SubLevelResult> play() {
    for (int level = 1; level <= options_.lastLevel; ++level) {
      if (const int next = game::RestaurantForLevel(level); next != restaurant_) {
        restaurant_ = next;
        // The shopper must exist before `finishLevel`, which reads its purchases even when
        // upgrades are switched off.
        shopper_.emplace(hands_, navigator_, restaurant_);
      }
      if (!finishLevel(level)) break;
      if (level % game::kLevelsInBlock == 0) navigator_.openKeyGate(restaurant_);
      // With no results, this run played nothing, so a finale is not demanded.
      if (level == game::kLastLevel && !results_.empty() && !navigator_.hasSeenFinale()) {
        throw DeadEnd("the last keys brought no final popup");
      }
    }
    return results_;
  }

 private:
  bool finishLevel(int level) {
    while (const auto subLevel = prepareNext(level)) {
      if (!playSubLevel(*subLevel)) return false;
    }
    return true;
  }

  std::optional<SubLevel> prepareNext(int level) {
    navigator_.openHub(restaurant_, Tab::Levels);
    const auto next = navigator_.select(level);
    if (!next || !options_.buysUpgrades || navigator_.isHeldByTutorial()) return next;
    // The first sub-level of a level shops only for the level before: 7-1 shops for level 6, but
    // 7-2 for level 7.
    shopper_->shop(next->number == 1 ? level - 1 : level);
    // The selection is made afresh, since shopping came between it and the start.
    navigator_.openHub(restaurant_, Tab::Levels);
    return navigator_.select(level);
  }

  bool playSubLevel(const SubLevel& subLevel) {
    SubLevelResult result{.subLevel = subLevel, .attempts = 1, .purchases = shopper_->purchases()};
    navigator_.startSelected();
    result.lastAttempt = playKitchen(hands_);
    // The first attempt is already counted, so at most four retries follow.
    for (; !result.lastAttempt.isWon && result.attempts < kMostAttempts; ++result.attempts) {
      navigator_.retryAfterLoss();
      result.lastAttempt = playKitchen(hands_);
    }
    navigator_.openHub(restaurant_, Tab::Levels);
    result.wallet = navigator_.wallet();
    // A lost sub-level is recorded too, before the false result ends the campaign.
    results_.push_back(result);
    if (options_.afterSubLevel) options_.afterSubLevel(result);
    return result.lastAttempt.isWon;
  }

  Hands& hands_;
  const CampaignOptions& options_;
  Navigator navigator_;
  std::optional<Shopper> shopper_;
  int restaurant_ = 0;
  std::vector<SubLevelResult> results_;
};

}  // namespace

std::vector<SubLevelResult> playCampaign(Hands& hands, const CampaignOptions& options) {
  return Campaign(hands, options).play();
}

}  // namespace player
