/*
 * Reads a whole shipped file into memory in one go, into a buffer sized beforehand from the file
 * system.
 */
#include "engine/storage/content_file.h"

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/content_error.h"

namespace ember {

std::string ReadContentFile(std::string_view file) {
    const std::string path = App().ContentPath(file);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    std::string bytes(missing ? 0 : size, '\0');
    // A failed size query leaves the buffer empty, so an absent file and an empty one reach the
    // same throw.
    if (bytes.empty() || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(path + " is missing or empty");
    }
    return bytes;
}

}  // namespace ember
