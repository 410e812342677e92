/*
 * Reads a whole file below the asset folder into memory, and throws if that fails.
 */
#include "engine/graphics/asset_file.h"

#include <filesystem>
#include <fstream>

#include "engine/application.h"

namespace ember {

std::vector<std::uint8_t> ReadAssetBytes(const std::string& path) {
    const std::string fullPath = App().ContentPath("assets/" + path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    if (error) throw std::runtime_error("the file is missing");
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(fullPath, std::ios::binary);
    // This also fails if the file did not open or gives fewer bytes than the size found above, so
    // a partial result is never returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("the file cannot be read");
    }
    return bytes;
}

}  // namespace ember
