#pragma once

#include <string_view>

namespace ember {

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view eventName, std::string_view paramName, int value) = 0;
};

}  // namespace ember
