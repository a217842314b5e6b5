// What the system holds against the game's files, told in the player's words: why it refused a
// read or a write, and what would make it refuse to write a file before the game tries.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace desktop {

// Why the system refused, from its error number, in words that fit after "cannot be read: ".
std::string systemReason(int error);

// Why the system would refuse to write the file or to make files beside it, in such words: of
// the disk, of the file, of the journal beside it whose name ends the file's with
// `journalEnding`, or of its folder. Nothing where it would not.
std::string whyUnwritable(const std::filesystem::path& file, std::string_view journalEnding);
// The same of a folder alone, where files are made, renamed and removed.
std::string whyFolderUnwritable(const std::filesystem::path& folder);

}  // namespace desktop
