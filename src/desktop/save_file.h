// One SQLite file of keys and values. It carries a checksum of them, since SQLite itself does not
// notice a flipped byte inside a value.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/text.h"

namespace desktop {

using SavedValues = engine::ByName<int>;

// Nothing when the file is damaged or cannot be read.
std::optional<SavedValues> readSaveFile(const std::filesystem::path& file);
// Writes a whole file beside the old one and then puts it in its place.
bool replaceSaveFile(const std::filesystem::path& file, const SavedValues& all);
// Writes the changes in one transaction; `all` is what the file holds afterwards.
bool updateSaveFile(const std::filesystem::path& file, const SavedValues& changes,
                    const SavedValues& all);

}  // namespace desktop
