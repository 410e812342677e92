#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace ember {

/// A program started by a shell command. It is asked to end, and waited for, when this goes.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process() { Terminate(); }

    bool IsRunning();
    /// The exit code, or 128 plus the number of the signal that killed it.
    int Wait();
    /// Sends SIGTERM and waits.
    int Terminate();

private:
    void Reap(int options);

    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace ember
