/*
 * Captures log lines through a sink and counts formatting, to show that a developer line costs no
 * formatting while developer logging is off.
 */
#include "engine/log.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;

/// Counts how often it is formatted.
struct Tally {
    int* formatted;
};

}  // namespace
}  // namespace ember

template <>
struct fmt::formatter<ember::Tally> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const ember::Tally& tally, format_context& context) const {
        // Counts before printing, so the first formatting prints 1. The count lies behind a
        // pointer because the argument is const.
        return fmt::format_to(context.out(), "{}", ++*tally.formatted);
    }
};

namespace ember {
namespace {

TEST(LogTest, DeveloperLinesAreOffAndUnformattedUntilTurnedOn) {
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    int formatted = 0;
    const Tally tally{&formatted};

    EXPECT_FALSE(IsDeveloperLogOn());
    LogDeveloper("developer {}", tally);
    LogWarning("warning {}", tally);
    SetDeveloperLog(true);
    LogDeveloper("developer {}", tally);
    SetDeveloperLog(false);
    // The sink refers to the local lines, so it has to be removed before they go out of scope.
    SetLogSink({});

    EXPECT_THAT(lines, ElementsAre("warning 1", "developer 2"));
    EXPECT_EQ(formatted, 2);
}

}  // namespace
}  // namespace ember
