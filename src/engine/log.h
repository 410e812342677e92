#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ember {

enum class LogLevel { developer, warning, error };

/// Receives the lines that would otherwise go to the standard error stream.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Turns the developer lines on or off; they start off.
void SetDeveloperLog(bool on);
bool IsDeveloperLogOn();
/// An empty sink restores the standard error stream.
void SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

/// A line for developers. While those are off, nothing is formatted.
template <class... Args>
void LogDeveloper(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDeveloperLogOn()) WriteLog(LogLevel::developer, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ember
