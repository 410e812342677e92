/*
 * Sends each line to the custom sink if one is set, and otherwise to a coloured console on
 * standard error.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace ember {
namespace {

std::atomic<bool> developerLog = false;
std::mutex sinkMutex;
LogSink customSink;

spdlog::logger MakeConsole() {
    // The single-threaded sink is enough, because WriteLog holds `sinkMutex` whenever it uses the
    // console.
    spdlog::logger console("emberside", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%n: %^%l%$: %v");
    return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    if (level == LogLevel::developer) return spdlog::level::info;
    return level == LogLevel::warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetDeveloperLog(bool on) {
    developerLog = on;
}

bool IsDeveloperLogOn() {
    return developerLog;
}

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    customSink = std::move(sink);
}

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    // The sink runs with the mutex held, so it must not log or call SetLogSink itself.
    if (customSink) return customSink(level, line);
    static spdlog::logger console = MakeConsole();
    console.log(ConsoleLevel(level), line);
}

}  // namespace ember
