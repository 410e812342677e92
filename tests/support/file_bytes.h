#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace ember {

/// The whole content of a file; empty when there is none.
inline std::string BytesOf(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

}  // namespace ember
