// Stand-ins for moments of the system that a test cannot time by hand: a folder's path that leads
// nowhere for one look, as while a player takes the folder away and puts it back; a file that
// another program puts at a name just as the game renames a file to it; and a write() that takes
// nothing, as some file systems answer when they are full. Each is in force
// while its object lives, in the game's code and in the libraries' alike.
#pragma once

#include <filesystem>
#include <string>

class MissingForOneLook {
 public:
  explicit MissingForOneLook(const std::filesystem::path& path);
  MissingForOneLook(const MissingForOneLook&) = delete;
  MissingForOneLook& operator=(const MissingForOneLook&) = delete;
  ~MissingForOneLook();
  // Whether the path was looked at, and found missing.
  bool wasLookedAt() const;
};

class ComingAtTheName {
 public:
  // At the next rename to `path`, a file of these bytes is put there first.
  ComingAtTheName(const std::filesystem::path& path, std::string bytes);
  ComingAtTheName(const ComingAtTheName&) = delete;
  ComingAtTheName& operator=(const ComingAtTheName&) = delete;
  ~ComingAtTheName();
  bool hasCome() const;
};

class WritesTakingNothing {
 public:
  WritesTakingNothing();
  WritesTakingNothing(const WritesTakingNothing&) = delete;
  WritesTakingNothing& operator=(const WritesTakingNothing&) = delete;
  ~WritesTakingNothing();
};
