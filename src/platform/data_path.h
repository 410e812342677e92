#pragma once

#include <filesystem>

namespace ember {

/// The folder of the player's saves and settings: `emberside` in `$XDG_DATA_HOME`, or else in `~/.local/share`.
std::filesystem::path UserDataPath();

}  // namespace ember
