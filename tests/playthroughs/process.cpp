/*
 * Runs a shell command as a child process and keeps its result. The public methods go through
 * Reap, and once that has filled exitCode_ the process id is not used again, since the system may
 * give it to another process.
 */
#include "playthroughs/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace ember {

Process::Process(const std::string& command) {
    // With exec the program takes the shell's place, and gets the signals.
    const std::string script = "exec " + command;
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + command);
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !exitCode_;
}

int Process::Wait() {
    Reap(0);
    return exitCode_.value();
}

int Process::Terminate() {
    if (IsRunning()) kill(id_, SIGTERM);
    return Wait();
}

void Process::Reap(int options) {
    constexpr int kKilled = 128;
    int status = 0;
    // Under WNOHANG, waitpid returns 0 while the child runs, and exitCode_ stays empty.
    if (exitCode_ || waitpid(id_, &status, options) != id_) return;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status);
}

}  // namespace ember
