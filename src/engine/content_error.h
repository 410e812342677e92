#pragma once

#include <stdexcept>

namespace ember {

/// A missing or damaged asset or data file. The message is one line that names the file and the cause.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ember
