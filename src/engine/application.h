#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "engine/scene/ref.h"
#include "engine/time/clock.h"

namespace ember {

class Browser;
class AudioOutput;
class AudioSystem;
class Crowd;
class HttpClient;
class PhysicsWorld;
class Scene;
class SceneObject;
class SettingsStore;
class UiSystem;
class Vibrator;
struct Graphics;

/// What the platform lends the engine. Any of them may be missing, and each outlives the application.
struct Devices {
    AudioOutput* audio = nullptr;
    HttpClient* http = nullptr;
    Vibrator* vibrator = nullptr;
    Browser* browser = nullptr;
};

struct ApplicationOptions {
    /// The folder that holds assets/, data/ and fonts/, ending in a slash.
    std::string contentPath;
    /// The folder for settings and saves, ending in a slash.
    std::string dataPath;
    std::uint64_t seed = 0;
    Devices devices;
};

/// One run of the game: owns the scene and the engine's systems, and steps them in frame order. It never waits and
/// never reads a real clock, so a test can step it by hand. Only one exists at a time; App() reaches it.
class Application {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Application(ApplicationOptions options);
    ~Application();

    /// Registers a scene under the next build index, from 0 up.
    void AddScene(SceneBuilder builder) { sceneBuilders_.push_back(std::move(builder)); }
    /// The load happens at the end of the frame.
    void LoadScene(int buildIndex) { requestedScene_ = buildIndex; }
    /// The build index of the loaded scene; -1 before the first load.
    int SceneIndex() const { return sceneIndex_; }

    /// Runs one frame, all but its drawing.
    void Step(float realSeconds);

    /// Runs `action` on the main thread early in the next frame. Any thread may call this.
    void Post(std::function<void()> action);

    /// Tells the components that the application has lost or regained the foreground.
    void SetPaused(bool paused);
    /// Lays something that is not the game, such as an advert, over it until that object is destroyed. From the end of
    /// this frame the game is told that it is paused and stands still, posted actions included; only input and the
    /// per-frame steps of the cover's subtree go on. The cover must block the touches meant for what lies under it.
    void CoverWith(SceneObject& cover);
    bool IsCovered() const { return cover_ != nullptr; }
    /// Tells the components that the application is about to end.
    void Quit();

    Scene& GetScene() { return *scene_; }
    Graphics& GetGraphics() { return *graphics_; }
    PhysicsWorld& Physics() { return *physics_; }
    Crowd& Navigation() { return *crowd_; }
    AudioSystem& Audio() { return *audio_; }
    UiSystem& Ui() { return *ui_; }
    SettingsStore& Settings() { return *settings_; }
    Clock& Time() { return clock_; }
    /// The one source of chance for everything that affects play.
    Random& Rng() { return random_; }
    const Devices& GetDevices() const { return options_.devices; }

    /// The full path of a shipped file, such as "assets/models/town.glb".
    std::string ContentPath(std::string_view file) const { return options_.contentPath + std::string(file); }
    const std::string& PersistentDataPath() const { return options_.dataPath; }
    static std::string_view Version();

private:
    void StepGame(float realSeconds);
    void StepCover(float realSeconds);
    void UpdatePause();
    void RunPostedActions();
    void RunRequestedLoad();

    ApplicationOptions options_;
    Clock clock_;
    Random random_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Crowd> crowd_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Graphics> graphics_;

    std::vector<SceneBuilder> sceneBuilders_;
    std::optional<int> requestedScene_;
    int sceneIndex_ = -1;
    Ref<SceneObject> cover_;
    bool inBackground_ = false;
    bool paused_ = false;  ///< What the components were last told.

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

/// The running application.
Application& App();

}  // namespace ember
