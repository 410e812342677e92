#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace ember {

/// Collects the log, developer lines included, for as long as it exists.
struct LogCapture {
    LogCapture() {
        SetDeveloperLog(true);
        SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        SetDeveloperLog(false);
        SetLogSink({});
    }

    std::vector<std::string> lines;
};

}  // namespace ember
