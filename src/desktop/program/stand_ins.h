// What a desktop has in place of a phone's host activity and push plug-in: they log the call.
#pragma once

#include <iostream>
#include <set>

#include "engine/ports.h"

namespace desktop {

class LoggingHost : public engine::Host {
 public:
  explicit LoggingHost(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void log(std::string_view tag, std::string_view line) override {
    std::clog << tag << ": " << line << '\n';
  }
  void reportResource(std::string_view /*file*/, std::string_view problem) override {
    log("resources", problem);
  }
  // A file may fall short on every try, as often as each frame, so each is logged once.
  void reportShortage(std::string_view file, std::string_view reason) override {
    if (shortOf_.emplace(file).second) {
      log("resources", "cannot read " + std::string(file) + ": " + std::string(reason));
    }
  }
  void callStatic(std::string_view, std::string_view method, std::string_view,
                  std::string_view argument) override {
    log("host", std::string(method) + '(' + std::string(argument) + ')');
  }
  void openLink(std::string_view link) override { log("host", "open " + std::string(link)); }
  std::filesystem::path writableFolder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
  std::set<std::string, std::less<>> shortOf_;
};

class LoggingPush : public engine::Push {
 public:
  explicit LoggingPush(engine::Host& host) : host_(host) {}

  void initialise() override { log("initialise"); }
  void setSubscribed(bool on) override { log(on ? "subscription on" : "subscription off"); }
  void requestIdentifiers() override { log("request identifiers"); }
  void setInAppAlerts(bool on) override { log(on ? "in-app alerts on" : "in-app alerts off"); }

 private:
  void log(std::string_view line) { host_.log("push", line); }

  engine::Host& host_;
};

}  // namespace desktop
