/*
 * Drives the game frame by frame from code, on one data folder that lasts through its relaunches.
 * The constructor settles paths and devices once; Launch then builds the services and an
 * application from them, and Step advances that application, so it needs a launch before it.
 * Prepare and Launch take their options from one counter, which gives each application its own
 * seed.
 */
#include "playtest/session.h"

#include <fmt/core.h>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/input/input.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/core/settings.h"
#include "platform/curl_http_client.h"
#include "platform/offscreen_display.h"
#include "platform/sdl_devices.h"
#include "scenes/emberside.h"
#include "services/local/local_services.h"

namespace ember {
namespace {

/// Finishes each download before the frame goes on, so that how long it took cannot change the game.
class PatientHttpClient final : public HttpClient {
public:
    // Holds the calling thread, polling every millisecond, until the real request has its
    // response. The caller's first Poll already finds the answer.
    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override {
        const std::unique_ptr<HttpRequest> request = client_.Get(url, timeoutSeconds);
        auto finished = std::make_unique<Finished>();
        while (!(finished->response = request->Poll())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return finished;
    }

private:
    struct Finished final : HttpRequest {
        std::optional<HttpResponse> Poll() override { return response; }
        std::optional<HttpResponse> response;
    };

    CurlHttpClient client_;
};

}  // namespace

SavedGame Veteran(std::vector<int> todaysMenu) {
    return {.player = {.cash = 1000, .responsibilityPoints = 225, .playerLevel = 6, .menuItems = {0, 1, 2, 3, 4, 5, 6}},
            .kitchen = {R"({"1":9,"36":9,"37":9,"18":9,"3":9,"4":9,"17":9,"15":9,"26":9,"8":9,"34":9,"33":9,"47":9})",
                        std::move(todaysMenu)}};
}

Session::Session(SessionOptions options) : options_(std::move(options)), http_(std::make_unique<PatientHttpClient>()) {
    if (options_.contentPath.empty()) options_.contentPath = ProgramFolder();
    config = Configuration::Load(options_.contentPath);
    devices.http = http_.get();
    // The temporary folder belongs to the session, so that a relaunch finds what the last launch
    // saved.
    if (options_.dataPath.empty()) options_.dataPath = temporary_.emplace().Path();
    if (!options_.dataPath.ends_with('/')) options_.dataPath += '/';
    std::filesystem::create_directories(options_.dataPath);
    if (!options_.shotsPath.empty()) std::filesystem::create_directories(options_.shotsPath);
}

Session::~Session() {
    Quit();
}

ApplicationOptions Session::NextLaunchOptions() {
    constexpr std::uint64_t kSeedsApart = 1'000'003;
    // With seed 1 the launches get 1, 1000004, 2000007 and so on. Prepare uses up a number too, so
    // a Launch after it gets the next one.
    return {.contentPath = options_.contentPath,
            .dataPath = DataPath(),
            .seed = options_.seed + kSeedsApart * launches_++,
            .devices = devices};
}

void Session::Prepare(const SavedGame& saved) {
    const Application writer(NextLaunchOptions());
    SerializationManager::Save(saved.player, "Player");
    SerializationManager::Save(saved.kitchen, "KitchenData");
    Setting::languageChosen.Set(true);
    Setting::language.Set(saved.language);
    Setting::introSeen.Set(true);
    // Tests whether a step is present, not its value: step 0 still means an unfinished tutorial.
    Setting::tutorialDone.Set(!saved.tutorialStep);
    if (saved.tutorialStep) Setting::tutorialStep.Set(*saved.tutorialStep);
}

void Session::Launch() {
    Quit();
    services_ = std::make_unique<LocalServices>(DataPath());
    app_ = std::make_unique<Application>(NextLaunchOptions());
    Input::SetScreen({.size = options_.size});
    LaunchEmberside(*app_, config, services_->Get());
    Step();
}

void Session::Quit() {
    if (app_) app_->Quit();
    // The application goes before the services it was launched with. A repeated call finds both
    // pointers empty.
    app_.reset();
    services_.reset();
}

void Session::Step() {
    app_->Step(kFrameTime);
    // Counted before the callback, so that Seconds() includes the frame just stepped.
    ++frames_;
    if (afterFrame) afterFrame();
}

void Session::Shot(const std::string& name) {
    if (options_.shotsPath.empty()) return;
    if (!display_) display_ = std::make_unique<OffscreenDisplay>();
    // The count runs on across launches, so a repeated name gets a new file: 001_served.png, then
    // 002_served.png.
    display_->SaveScreenshot(fmt::format("{}/{:03}_{}.png", options_.shotsPath, ++shots_, name));
}

}  // namespace ember
