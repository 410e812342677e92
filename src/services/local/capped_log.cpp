/*
 * Appends lines to a file and moves it aside when full.
 */
#include "services/local/capped_log.h"

#include <filesystem>
#include <fstream>

namespace ember {

void CappedLog::Append(std::string_view line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error) {
        // Success clears the error of the missing file, so the first line is still written below.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    } else if (size + line.size() >= kMaxBytes) {
        std::filesystem::rename(path_, path_ + ".1", error);
    }
    if (!error) std::ofstream(path_, std::ios::app) << line << '\n';
}

}  // namespace ember
