/*
 * Builds the engine's systems around one scene and drives them a frame at a time. Step runs either
 * the whole game frame or the reduced one under a cover, and settles the pause state afterwards,
 * so a cover laid during a frame takes effect once that frame is over. Posted actions and scene
 * loads are only stored when asked for, and carried out at fixed points of a game frame.
 */
#include "engine/application.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/graphics/graphics.h"
#include "engine/navigation/crowd.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
    if (!running) throw std::logic_error("no application is running");
    return *running;
}

Application::Application(ApplicationOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      settings_(std::make_unique<SettingsStore>(options_.dataPath + "settings.json")),
      physics_(std::make_unique<PhysicsWorld>()),
      crowd_(std::make_unique<Crowd>()),
      audio_(std::make_unique<AudioSystem>(options_.devices.audio)),
      ui_(std::make_unique<UiSystem>()),
      scene_(std::make_unique<Scene>(clock_)),
      graphics_(std::make_unique<Graphics>()) {
    // A throw here means that the destructor never runs, so the pointer goes on naming the first
    // application.
    if (running) throw std::logic_error("an application is already running");
    running = this;
}

Application::~Application() {
    scene_->Clear();  // While the systems that its components unregister from are still there.
    running = nullptr;
}

void Application::Step(float realSeconds) {
    cover_ ? StepCover(realSeconds) : StepGame(realSeconds);
    UpdatePause();
}

void Application::StepCover(float realSeconds) {
    clock_.AdvanceRealTime(realSeconds);
    ui_->RunInput();
    scene_->RunFrameStepsWithin(*cover_);
    scene_->RunDestructions();
}

void Application::StepGame(float realSeconds) {
    clock_.Advance(realSeconds);
    const float dt = clock_.FrameTime();

    ui_->RunInput();
    RunPostedActions();
    scene_->RunStarts();
    physics_->Advance(dt);
    ui_->contacts.Update();
    scene_->RunFrameSteps(dt);
    scene_->RunDueRoutines();
    scene_->RunAnimateSteps(dt);
    crowd_->Advance(dt);
    scene_->RunDestructions();
    // Comes after the steps above, so that none of them has the scene replaced halfway through.
    RunRequestedLoad();
    audio_->Advance(clock_.RealFrameTime());
}

void Application::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Application::RunPostedActions() {
    std::unique_lock lock(postedMutex_);
    // Takes the whole list and frees the lock before anything runs, so an action may itself call
    // Post without a deadlock. What it posts waits for the next game frame.
    const auto actions = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& action : actions) action();
}

void Application::RunRequestedLoad() {
    if (!requestedScene_) return;
    // The request is cleared before the builder runs, so a LoadScene made while building is kept
    // for the next game frame.
    sceneIndex_ = *std::exchange(requestedScene_, std::nullopt);
    scene_->Unload();
    // The builder starts from default lighting, not from what the last scene left.
    graphics_->lighting = {};
    sceneBuilders_.at(sceneIndex_)(*scene_);
    scene_->RunCreations();
    scene_->RunDestructions();
}

void Application::SetPaused(bool paused) {
    inBackground_ = paused;
    UpdatePause();
}

void Application::CoverWith(SceneObject& cover) {
    cover_ = cover;
}

void Application::UpdatePause() {
    const bool paused = inBackground_ || cover_;
    // The exchange yields what was last told. If a cover is laid while the application is in the
    // background, both values are true and nobody is told twice.
    if (std::exchange(paused_, paused) == paused) return;
    audio_->SetPaused(paused);
    scene_->Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Application::Quit() {
    scene_->Broadcast(&Component::OnQuit);
}

std::string_view Application::Version() {
    return EMBERSIDE_VERSION;
}

}  // namespace ember
