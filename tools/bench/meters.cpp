/*
 * Measures time and memory for the process it runs in. Spans come from the steady clock, which
 * changes to the system time do not move; the process's age and memory come from Linux's /proc,
 * and a missing entry there throws.
 */
#include "bench/meters.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

// `field` includes its colon. A line "VmRSS:   204800 kB" gives 204800 / 1024 = 200, as `stod`
// skips the leading blanks and stops at the unit.
double StatusMegabytes(const std::string& field) {
    constexpr double kKilobytesInAMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesInAMegabyte;
    }
    throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // For an even count this is the upper of the two middle samples: {4, 1, 3, 2} gives 3. An
    // empty list makes `at` throw.
    return samples.at(samples.size() / 2);
}

double MillisecondsSinceLaunch() {
    // After the name in parentheses, the 20th field is when the process started, in clock ticks since boot.
    constexpr int kFieldsBeforeStart = 19;
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Searches from the end, as the process name may itself hold blanks and parentheses.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeStart; ++field) fields >> skipped;
    double startTicks = 0;
    if (!(fields >> startTicks)) throw std::runtime_error("the system does not report when the process started");

    timespec now{};
    // Counts time spent suspended, as the start time in /proc does, so the two can be subtracted.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const std::chrono::duration<double> sinceBoot =
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    // With 100 ticks a second, 12345 ticks are 123.45 s after boot.
    const std::chrono::duration<double> started(startTicks / static_cast<double>(sysconf(_SC_CLK_TCK)));
    return std::chrono::duration<double, std::milli>(sinceBoot - started).count();
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace ember
