#include "engine/storage/content_file.h"

#include <fstream>
#include <sstream>

#include "engine/application.h"
#include "engine/content_error.h"

namespace ember {

std::string ReadContentFile(std::string_view file) {
    const std::string path = App().ContentPath(file);
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) throw ContentError(path + " is missing or empty");
    return std::move(bytes).str();
}

}  // namespace ember
