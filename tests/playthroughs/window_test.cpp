#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "game/core/settings.h"
#include "platform/sdl_devices.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playthroughs/process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// Only a failing test waits this long.
constexpr auto kPatience = 120s;
constexpr auto kBetweenLooks = 200ms;

std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Where the buttons of a first launch are, in pixels, learnt from a run without a window.
std::map<std::string, Vec2> RehearseFirstLaunch() {
    Session session;
    Player player(session);
    player.closesAdverts = false;
    session.Launch();
    std::map<std::string, Vec2> places;
    for (const char* name : {"ConsentDecline", "Language", "Continue", "Play"}) {
        player.Wait(1);
        const Button* button = Fingers::FindButton(name);
        player.Require(button, name);
        places[name] = button->GetWidget().ScreenRect().Center();
        player.Press(name);
    }
    return places;
}

/// The program that a player starts, on a virtual X display that its window fills.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([&] { return TextOf(folder / "display").ends_with('\n'); })) << "Xvfb did not start";
        display = fmt::format("DISPLAY=:{}", std::stoi(TextOf(folder / "display")));
    }

    static bool Eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        return true;
    }

    /// From a folder that is not the program's own.
    Process Start(const fs::path& program, const std::string& environment = "") const {
        return Process(fmt::format("env -C / -u WAYLAND_DISPLAY {} XDG_DATA_HOME='{}' {} '{}' 2>'{}'", display,
                                   folder.string(), environment, program.string(), errors.string()));
    }

    void Click(Vec2 pixel) const {
        Process(fmt::format("env {} xdotool mousemove {:.0f} {:.0f} click 1", display, pixel.x, pixel.y)).Wait();
    }

    int Stored(const SwitchSetting& setting) const {
        return SettingsStore(saves / "settings.json").GetInt(setting.key, -1);
    }

    void ExpectRefusal(const fs::path& program, const std::string& environment, const std::string& cause) const {
        Process game = Start(program, environment);
        ASSERT_TRUE(Eventually([&] { return !game.IsRunning(); }));
        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
        const std::string said = TextOf(errors);
        EXPECT_THAT(said, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }

    const TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    const fs::path saves = folder / "emberside";
    const fs::path errors = folder / "errors";
    const fs::path built = ProgramFolder();
    Process server{fmt::format("Xvfb -screen 0 1280x720x24 -noreset -displayfd 1 >'{}display'", temporary.Path())};
    std::string display;
};

TEST_F(WindowTest, ClicksLeadIntoTheGameAndTerminationSavesIt) {
    const std::map<std::string, Vec2> places = RehearseFirstLaunch();
    Process game = Start(built / "emberside");
    // Nothing outside can see when a button has come up, so it is clicked until that has had its effect.
    const auto clickUntil = [&](const std::vector<std::string>& buttons, const std::function<bool()>& done) {
        return Eventually([&] {
                   if (!game.IsRunning() || done()) return true;
                   for (const std::string& button : buttons) Click(places.at(button));
                   return false;
               }) &&
               game.IsRunning();
    };

    ASSERT_TRUE(clickUntil({"ConsentDecline"}, [&] { return fs::exists(saves / "consent.json"); })) << TextOf(errors);
    ASSERT_TRUE(clickUntil({"Language", "Continue"}, [&] { return Stored(Setting::languageChosen) == 1; }));
    // Play switches it on, and the game scene off again once it is up.
    ASSERT_TRUE(clickUntil({"Play"}, [&] { return Stored(Setting::gameClosed) == 0; })) << TextOf(errors);
    EXPECT_THAT(TextOf(saves / "analytics.jsonl"), HasSubstr("OnPlay"));

    fs::remove(saves / "Player.meta");
    fs::remove(saves / "KitchenData.meta");
    EXPECT_EQ(game.Terminate(), EXIT_SUCCESS) << TextOf(errors);
    EXPECT_TRUE(fs::exists(saves / "Player.meta"));
    EXPECT_TRUE(fs::exists(saves / "KitchenData.meta"));
}

TEST_F(WindowTest, AMissingAssetIsNamedInOneLine) {
    fs::copy(built / "emberside", folder / "copy");
    for (const char* content : {"data", "fonts"}) fs::create_symlink(built / content, folder / content);
    // Without a sound card, the system's sound library would add lines of its own.
    ExpectRefusal(folder / "copy", "ALSOFT_DRIVERS=null", "assets/");
}

TEST_F(WindowTest, ADriverWithoutGles3IsNamedInOneLine) {
    ExpectRefusal(built / "emberside", "MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3");
}

}  // namespace
}  // namespace ember
