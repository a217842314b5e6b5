/*
 * Checks the save and configuration folders chosen when HOME and the two XDG variables are all
 * unset, taking the user's passwd entry as the expected home.
 */
#include "desktop/system/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace desktop {
namespace {

// Unsets a variable for the while.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    // Copied before unsetenv, as the pointer from getenv need not outlive the variable; one that
    // was not set stays unset.
    if (const char* value = std::getenv(name)) before_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (before_) setenv(name_, before_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(UserFolders, WithoutHomeTheyLieInTheHomeOfTheUsersEntry) {
  const Unset home("HOME"), data("XDG_DATA_HOME"), config("XDG_CONFIG_HOME");
  const std::filesystem::path entry = getpwuid(getuid())->pw_dir;
  EXPECT_EQ(userSaveFolder(), entry / ".local/share/brackmoor");
  EXPECT_EQ(userConfigFolder(), entry / ".config/brackmoor");
}

}  // namespace
}  // namespace desktop
