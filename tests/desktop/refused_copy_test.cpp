// A second copy of the game on the same save is refused, and tells why in a message window. Here
// the program itself runs on an X server of its own, while the test holds the save.
#include <gmock/gmock.h>

#include "desktop/save/saved_store.h"
#include "running_game.h"

namespace desktop {
namespace {

class RefusedCopy : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.hasStarted());
    ASSERT_TRUE(game_.waitForAWindow()) << data_.read("errors");
  }

  const ScratchFolder data_;
  // The copy that runs.
  const SavedStore running_{data_.path() / "brackmoor"};
  RunningGame game_{data_.path()};
};

TEST_F(RefusedCopy, KilledTakesItsMessageWindowAlong) {
  ASSERT_FALSE(game_.descendants().empty());
  game_.signal(SIGKILL);
  ASSERT_TRUE(game_.end());
  EXPECT_TRUE(waitFor([&] { return game_.hasEndedWhole(); }))
      << (game_.window() ? "the message window is still shown" : "a process lives on");
}

TEST_F(RefusedCopy, EndsWithTheReasonOnceItsMessageWindowIsClosed) {
  game_.close(*game_.window());
  const std::optional<int> status = game_.end();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
  EXPECT_THAT(data_.read("errors"), testing::ContainsRegex("\nBrackmoor: [A-Z]"));
  EXPECT_TRUE(waitFor([&] { return game_.hasEndedWhole(); }));
}

}  // namespace
}  // namespace desktop
