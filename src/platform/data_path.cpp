/*
 * Works out the save folder from environment variables alone.
 */
#include "platform/data_path.h"

#include <cstdlib>

namespace ember {
namespace {

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataPath() {
    const std::filesystem::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so HOME takes over.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "emberside";
}

}  // namespace ember
