/*
 * Points the standard error descriptor at /dev/null and keeps a duplicate of the original, which
 * the destructor puts back.
 */
#include "platform/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace ember {

MutedStderr::MutedStderr() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace ember
