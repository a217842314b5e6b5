// Stand-ins for two moments of the system that a test cannot time by hand: a folder's path that
// leads nowhere for one look, as while a player takes the folder away and puts it back, and a
// write() that takes nothing, as some file systems answer when they are full. Each is in force
// while its object lives, in the game's code and in the libraries' alike.
#pragma once

#include <filesystem>

class MissingForOneLook {
 public:
  explicit MissingForOneLook(const std::filesystem::path& path);
  MissingForOneLook(const MissingForOneLook&) = delete;
  MissingForOneLook& operator=(const MissingForOneLook&) = delete;
  ~MissingForOneLook();
  // Whether the path was looked at, and found missing.
  bool wasLookedAt() const;
};

class WritesTakingNothing {
 public:
  WritesTakingNothing();
  WritesTakingNothing(const WritesTakingNothing&) = delete;
  WritesTakingNothing& operator=(const WritesTakingNothing&) = delete;
  ~WritesTakingNothing();
};
