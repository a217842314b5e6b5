// A folder for one test, removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Owns a folder from construction to destruction; mkdtemp creates it and writes its unique name
// into the pattern's own buffer. Copying is deleted, as two owners would remove the same folder.
class ScratchFolder {
 public:
  explicit ScratchFolder(
      const std::filesystem::path& within = std::filesystem::temp_directory_path()) {
    std::string pattern = within / "brackmoor-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

  std::string read(const std::string& name) const { return bytesOf(path_ / name); }

  static std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
  }

  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};
