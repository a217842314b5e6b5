/*
 * Turns one line of text into one action on the game and answers with a JSON object. The line is
 * split into words, matched by its first word and the number of the others, and its values are
 * checked before the game is touched. Commands that read the game answer with what they found, and
 * those that act on it answer with an empty object. Shortages noted by the host while a command
 * runs take the place of its answer.
 */
#include "drive/commands.h"

#include <iterator>
#include <sstream>

#include "app/restaurants.h"
#include "app/saved_game.h"
#include "drive/json.h"
#include "rig/command_line.h"

namespace drive {
namespace {

using rig::excerpt;
using rig::parseNumber;
using rig::require;
using rig::Rig;
using Words = std::vector<std::string>;

// Each second of a wait is sixty frames run, so a wait of years would never answer.
constexpr double kLongestWait = 24 * 60 * 60;

engine::Vec2 pointAt(const Words& words, int first) {
  return {parseNumber<float>(words[first]), parseNumber<float>(words[first + 1])};
}

std::string nodeJson(const rig::Shown& node) {
  const auto rounded = [](float value) {
    // Two decimals at most: 12.3456 becomes 1235 hundredths and prints as 12.35, and %g leaves no
    // trailing zeros, so 12.5 stays 12.5.
    return engine::format("%g", std::round(value * 100) / 100);
  };
  const std::array box{node.box.left, node.box.bottom, node.box.right, node.box.top};
  // A node with a picture is told by it and has no size; one without is told by its text, and the
  // text's size closes the object. The percentage appears only where the node has one.
  return (node.picture.empty() ? "{\"text\": " + jsonText(node.text)
                               : "{\"picture\": " + jsonText(node.picture)) +
         ", \"box\": " + jsonArray(box, rounded) +
         (node.percent ? ", \"percent\": " + jsonNumber(*node.percent) : "") +
         (node.picture.empty() ? ", \"size\": " + rounded(node.textSize) : "") + '}';
}

std::string sceneJson(const Rig& rig) {
  return "{\"layers\": " + jsonArray(rig.layers(), jsonText) +
         ", \"input\": " + (rig.isInputOn() ? "true" : "false") +
         ", \"nodes\": " + jsonArray(rig.shown(), nodeJson) + '}';
}

std::string soundsJson(Rig& rig) {
  return "{\"sounds\": " + jsonArray(rig.takeSounds(), jsonText) +
         ", \"music_volume\": " + jsonNumber(rig.sound().musicVolume) +
         ", \"effects_volume\": " + jsonNumber(rig.sound().effectsVolume) + '}';
}

// Needs at least three words, which the caller has checked.
void openLevel(Rig& rig, const Words& words) {
  require(rig.isLaunched(), "launch first");
  const int level = parseNumber<int>(words[1]);
  const int subLevel = parseNumber<int>(words[2]);
  require(level >= 1 && level <= game::kRestaurants.back().lastLevel && subLevel >= 1 &&
              subLevel <= game::kSubLevels,
          "no such level");
  // Refused before anything starts, so that the game goes on as it was.
  require(rig.hasLevelData(level, subLevel),
          engine::format("the level data has no Level_%d_%d", level, subLevel));
  const auto named = [&](const char* booster) { return std::ranges::count(words, booster) > 0; };
  const rig::PreLevelBoosters boosters{named("burnproof"), named("instantcook"),
                                       named("doublemoney")};
  // Each booster named accounts for one word: "level 3 2 burnproof" has 4, which is 3 + 1. A
  // misspelt booster, or one named twice, leaves a word over and is refused.
  require(std::ssize(words) == 3 + boosters.burnProof + boosters.instantCook + boosters.doubleMoney,
          "no such booster");
  rig.level(level, subLevel, boosters);
}

// Flags are stored as numbers, so the words true and false are taken as 1 and 0.
int storedValue(const std::string& word) {
  return word == "true" ? 1 : word == "false" ? 0 : parseNumber<int>(word);
}

void setValue(Rig& rig, const Words& words) {
  rig.set(words[1], storedValue(words[2]));
  // The store keeps the value in play and tries again each frame, but it was not written durably.
  require(rig.isSaved(), "cannot save " + excerpt(words[1]) + ": " + rig.whyNotSaved());
}

std::string carryOut(Rig& rig, const std::string& line) {
  // The system would read a key or a file's name only up to a NUL in it.
  require(line.find('\0') == std::string::npos, "bad command: " + excerpt(line));
  std::istringstream stream(line);
  // Any run of white space parts two words, so no word is empty, a blank line has none, and a key
  // cannot hold a blank.
  const Words words(std::istream_iterator<std::string>(stream), {});
  require(!words.empty(), "empty command");
  // The count must match exactly, which also makes the indexes into the words below valid. "tap 5"
  // matches nothing and ends as a bad command.
  const auto is = [&](const char* name, std::size_t arguments) {
    return words[0] == name && words.size() == arguments + 1;
  };
  if (is("get", 1)) return engine::format("{\"value\": %d}", rig.get(words[1]));
  if (is("scene", 0)) return sceneJson(rig);
  if (is("sounds", 0)) return soundsJson(rig);

  if (is("launch", 0)) {
    rig.launch();
  } else if (is("set", 2)) {
    setValue(rig, words);
  } else if (words[0] == "level" && words.size() >= 3) {
    openLevel(rig, words);
  } else if (is("wait", 1)) {
    const double seconds = parseNumber<double>(words[1]);
    require(seconds >= 0, "time only goes forward");
    // A full day is still let through: 86400 seconds, or 5,184,000 frames. Infinity stops here,
    // and a value that is not a number already failed the check before.
    require(seconds <= kLongestWait, "a wait is at most a day of game time");
    rig.wait(seconds);
  } else if (is("tap", 2)) {
    rig.tap(pointAt(words, 1));
  } else if (is("press", 1)) {
    // Checked before the tap, so that the refusal can name what was missing.
    require(rig.shows(words[1]), "not on screen: " + excerpt(words[1]));
    rig.tap(words[1]);
  } else if (is("drag", 4)) {
    rig.drag(pointAt(words, 1), pointAt(words, 3));
  } else if (is("back", 0)) {
    rig.back();
  } else if (is("ads", 1) && (words[1] == "ready" || words[1] == "absent")) {
    rig.ads().hasRewarded = words[1] == "ready";
  } else if (is("skip", 1)) {
    rig.clock().skip(parseNumber<int>(words[1]));
  } else if (words[0] == "shot" && words.size() >= 2) {
    // A file's name may hold blanks, so it is cut from the line itself, not from the words: "shot
    // my pic.png " gives "my pic.png", without the blank at its end. The search begins after the
    // command's name, or a file called "s" would be found in "shot".
    const auto start = line.find(words[1], line.find("shot") + words[0].size());
    rig.shot(line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
  } else {
    require(false, "bad command: " + excerpt(line));
  }
  return "{}";
}

}  // namespace

std::string answer(Rig& rig, const std::string& line) {
  // A reference to the host's own list, so that what the command adds to it is seen below. It is
  // emptied first, or a shortage from an earlier command would be blamed on this one.
  std::vector<engine::Shortage>& shortages = rig.host().shortages;
  shortages.clear();
  std::string told = carryOut(rig, line);
  // The command has been carried out by now, and only its answer is dropped. The first shortage
  // alone is told, and throwing copies it, so it survives the next clearing of the list.
  if (!shortages.empty()) throw shortages.front();
  return told;
}

}  // namespace drive
