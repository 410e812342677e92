/*
 * Runs one named scenario from the command line and reports the outcome through the exit code: 0
 * if it passed, 1 with a message on stderr if an exception came out. The arguments become a
 * Request, whose session part sets up the Session and whose play part goes to the scenario.
 */
#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>

#include "playtest/player.h"
#include "playtest/scenarios/scenarios.h"
#include "playtest/session.h"

namespace ember {
namespace {

using Scenario = void (*)(Player&, const ScenarioOptions&);

// Both the usage text and the check of the scenario's name read this map, so a new scenario needs
// only an entry here.
const std::map<std::string, Scenario> kScenarios{
    {"career", PlayCareer},
    {"first-launch", PlayFirstLaunch},
    {"monkey", PlayMonkey},
    {"tour", PlayTour},
};

struct Request {
    Scenario scenario = nullptr;
    ScenarioOptions play;
    SessionOptions session;
};

std::string Usage() {
    std::string usage =
        "usage: playtest SCENARIO [--seed N] [--data DIR] [--shots DIR] [--size WxH] [--language N]\nscenarios:";
    for (const auto& [name, scenario] : kScenarios) usage += " " + name;
    return usage;
}

/// Whether the option is known and its value is well formed.
bool ReadOption(const std::string& option, const std::string& value, Request& request) {
    // Catches anything after the number, which raises sscanf's count: "12" gives 1 and is
    // accepted, "12x" gives 2 and is refused. Likewise "640x480" gives 2, but "640x480p" gives 3.
    char trailing = 0;
    if (option == "--data") return !(request.session.dataPath = value).empty();
    if (option == "--shots") return !(request.session.shotsPath = value).empty();
    if (option == "--seed") return std::sscanf(value.c_str(), "%lu%c", &request.play.seed, &trailing) == 1;
    if (option == "--language") return std::sscanf(value.c_str(), "%d%c", &request.play.language, &trailing) == 1;
    glm::ivec2& size = request.session.size;
    return option == "--size" && std::sscanf(value.c_str(), "%dx%d%c", &size.x, &size.y, &trailing) == 2 &&
           size.x > 0 && size.y > 0;
}

Request ReadArguments(std::span<char*> arguments) {
    // A scenario followed by pairs makes an odd count. An even one means no arguments or an option
    // without its value, and testing it first keeps arguments[0] from being read when there are
    // none.
    if (arguments.size() % 2 == 0 || !kScenarios.contains(arguments[0])) throw std::invalid_argument(Usage());
    Request request{kScenarios.at(arguments[0])};
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        if (!ReadOption(arguments[i], arguments[i + 1], request)) throw std::invalid_argument(Usage());
    }
    // One seed drives both the session and the scenario's own choices.
    request.session.seed = request.play.seed;
    return request;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    try {
        const ember::Request request = ember::ReadArguments({argv + 1, argv + argc});
        ember::Session session(request.session);
        ember::Player player(session);
        request.scenario(player, request.play);
        fmt::print("{} passed after {:.0f} s of play\n", argv[1], session.Seconds());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
