/*
 * Creates a uniquely named folder in the system's temporary directory and ties it to the life of
 * an object.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ember {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "emberside-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
    // The slash has to wait, since mkdtemp needs a name that ends in the six X, which it replaces
    // in place.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ember
