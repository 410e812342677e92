#pragma once

#include <string>

namespace ember {

/// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in a slash.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace ember
