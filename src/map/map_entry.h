// What every entry to the world map does to the saved game and the shared state: it clears what a
// level has left behind, and hands out what is due between levels.
#pragma once

namespace game {

enum class Greeting { None, DailyReward, RestaurantFinished, Hub };

void resetForMapEntry();
// The one thing that this entry opens. It is marked as done; whatever else is due waits for a later
// entry.
Greeting takeDueGreeting();
// Once: a player who reaches the daily tasks between two roll-overs gets the first three.
void DailyTaskInit();

}  // namespace game
