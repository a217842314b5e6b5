// What the game tells as a level is played, here that a save has failed, lets no click through to
// the kitchen.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "app/shared_state.h"
#include "rig/rig.h"
#include "scratch_folder.h"

namespace game::kitchens {
namespace {

constexpr double kFrame = Director::kTick;

// Makes every write fail, for root too, as in a save folder that has become read-only.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class UnderANotice : public testing::Test {
 protected:
  UnderANotice() {
    game.launch();
    game.set("FirstTimePA1", 1000);
  }

  // Any write of the game's fails, and the store opens its notice.
  void failToSave() {
    full.emplace();
    game.set("TotalRuby", 7);
    ASSERT_TRUE(game.showsText("Saved game"));
  }
  // A player's mouse: the press and the release come in different frames.
  void click(Vec2 point) {
    director().input().touchBegan(point);
    game.wait(3 * kFrame);
    director().input().touchEnded(point);
  }

  ScratchFolder save;
  rig::Rig game{{.saveFolder = save.path()}};
  std::optional<FullDisk> full;
};

// A click on Yes spends a booster; so would any that passed through the notice over it.
TEST_F(UnderANotice, NoClickReachesTheOfferBelowBeforeAMomentAfterItsClose) {
  game.set("TotalAddCustomerBooster", 3);
  game.level(6, 1);
  ASSERT_TRUE(game.waitUntil([&] { return game.hasLayer("ExtraCustomer_Popup"); }, 200));
  game.wait(1.5);
  const Box yes = game.find("SortGems_Yes.png").value().box;
  // Where the notice's OK lies over Yes.
  const Vec2 spot{496, 265};
  ASSERT_TRUE(yes.contains(spot));
  director().input().touchBegan(spot);
  game.wait(kFrame);
  failToSave();
  ASSERT_TRUE(game.find("Message_OK.png").value().box.contains(spot));
  director().input().touchEnded(spot);
  game.wait(0.3);
  click(spot);
  EXPECT_TRUE(game.showsText("Saved game"));

  game.wait(1);
  click(spot);
  game.wait(0.13 - 3 * kFrame);
  click(spot);
  EXPECT_FALSE(game.showsText("Saved game"));
  EXPECT_TRUE(game.hasLayer("ExtraCustomer_Popup"));
  EXPECT_EQ(state.TotalAddCustomerBooster.value(), 3);

  game.wait(1);
  click(spot);
  EXPECT_EQ(state.TotalAddCustomerBooster.value(), 2);
}

}  // namespace
}  // namespace game::kitchens
