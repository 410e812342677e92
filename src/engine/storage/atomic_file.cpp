/*
 * Writes the bytes to a temporary file and renames it over the target only once the write has
 * fully succeeded.
 */
#include "engine/storage/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log.h"

namespace ember {
namespace {

bool Write(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         (durability == Durability::kill || fsync(fileno(file)) == 0);
    // The file is closed even after a failed write, and a failing fclose counts as a failed write
    // too.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);

    // It lies beside the target because rename cannot replace a file across file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (Write(temporary, bytes, durability) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;

    LogError("Cannot write {}: {}", path.string(), std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
}

}  // namespace ember
