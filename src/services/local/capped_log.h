#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

/// A file of lines that cannot grow for ever. When it is full it becomes "<path>.1", replacing the one before, and a
/// new one begins. A line that cannot be written is lost: statistics are never worth disturbing the player for.
class CappedLog {
public:
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit CappedLog(std::string path) : path_(std::move(path)) {}

    void Append(std::string_view line) const;

private:
    std::string path_;
};

}  // namespace ember
