// Holds every sync in the process while it lives, in the game's code and in SQLite's alike, until
// it is let go: a disk that takes its time, at the test's word rather than the clock's.
#pragma once

class HeldSyncs {
 public:
  HeldSyncs();
  HeldSyncs(const HeldSyncs&) = delete;
  HeldSyncs& operator=(const HeldSyncs&) = delete;
  // Lets go of them all.
  ~HeldSyncs();

  // Waits until a sync is being held.
  void waitForOne() const;
  // Whether one is being held now.
  bool isHolding() const;
  // Lets go of those held now and of all that come later.
  void letGo();
};
