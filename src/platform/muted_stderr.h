#pragma once

namespace ember {

/// Discards the standard error stream for as long as it lives. The system's sound and display libraries report there
/// on every device that they try in vain, which would bury the game's own line about a failure.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int original_;
};

}  // namespace ember
