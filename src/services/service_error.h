#pragma once

#include <string>

namespace ember {

/// Why an outside service could not do what was asked.
struct ServiceError {
    int code = 0;
    std::string message;
};

}  // namespace ember
