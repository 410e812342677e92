#pragma once

#include <filesystem>
#include <string_view>

namespace ember {

/// Replaces the file's contents, making its folder if need be. A kill or a power cut at any moment leaves the old file
/// or the new one, never a part of either. On failure the old file stays, a line is logged and the result is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ember
