#pragma once

#include <filesystem>
#include <string_view>

namespace ember {

/// What a write must survive. For a power cut it waits for the disk, which can take longer than a frame.
enum class Durability { kill, powerCut };

/// Replaces the file's contents, making its folder if need be. Such a mishap at any moment leaves the old file
/// or the new one, never a part of either. On failure the old file stays, a line is logged and the result is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::powerCut);

}  // namespace ember
