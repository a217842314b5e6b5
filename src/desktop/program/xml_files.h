// The files port: XML property lists in the resource folder, read with pugixml, and a check of its
// pictures.
#pragma once

#include <filesystem>

#include "engine/ports.h"

namespace desktop {

// Throws a Fault that names the file and the place in it.
engine::Property readXmlPropertyList(const std::filesystem::path& file);

class XmlFiles : public engine::Files {
 public:
  explicit XmlFiles(std::filesystem::path resources) : resources_(std::move(resources)) {}

  engine::Property readPropertyList(std::string_view name) override {
    return readXmlPropertyList(resources_ / name);
  }
  engine::FileState pictureFile(std::string_view name) override;

 private:
  std::filesystem::path resources_;
};

}  // namespace desktop
