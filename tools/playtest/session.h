#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/math.h"
#include "engine/storage/temporary_folder.h"
#include "game/core/configuration.h"
#include "game/core/player_data.h"
#include "game/kitchen/kitchen_data.h"

namespace ember {

class LocalServices;
class OffscreenDisplay;

struct SessionOptions {
    std::uint64_t seed = 1;
    std::string contentPath;  ///< Empty for the content that the build has made.
    std::string dataPath;     ///< Empty for a fresh temporary folder.
    std::string shotsPath;    ///< Empty to take no screenshots.
    glm::ivec2 size{1280, 720};
};

/// What earlier play has left in the data folder.
struct SavedGame {
    PlayerData player;
    KitchenData kitchen;
    /// The step that the tutorial has reached; none if it is finished.
    std::optional<int> tutorialStep;
    int language = 0;
};

/// A player who is rich and has cooked every dish, with nine units of all goods in the kitchen.
SavedGame Veteran(std::vector<int> todaysMenu = {});

/// The real game on one data folder, without a window: stepped by hand at 60 frames a second, and launched and quit as
/// often as wanted.
class Session {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Session(SessionOptions options = {});
    ~Session();

    /// What the next launch uses. Unless another HTTP device is set, a download takes no game time.
    Configuration config;
    Devices devices;
    /// Called after every frame.
    std::function<void()> afterFrame;

    /// Writes the files of a player who has chosen a language and seen the intro. The game must not be running.
    void Prepare(const SavedGame& saved);
    void Launch();
    /// As closing the window does.
    void Quit();
    void Step();

    /// Saves a numbered picture of the screen, if the options ask for pictures.
    void Shot(const std::string& name);

    const std::string& DataPath() const { return options_.dataPath; }
    /// The time stepped through, over all launches.
    double Seconds() const { return static_cast<double>(frames_) * kFrameTime; }

private:
    ApplicationOptions NextLaunchOptions();

    SessionOptions options_;
    std::optional<TemporaryFolder> temporary_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<OffscreenDisplay> display_;
    std::unique_ptr<LocalServices> services_;
    std::unique_ptr<Application> app_;
    std::uint64_t launches_ = 0;
    std::uint64_t frames_ = 0;
    int shots_ = 0;
};

}  // namespace ember
