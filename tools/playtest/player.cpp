#include "playtest/player.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/game_controller.h"
#include "game/core/interactable_objects.h"
#include "game/core/player_interaction.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Seconds.
constexpr float kButtonPatience = 5;
constexpr float kPopUpTime = 0.4f;
constexpr float kVideoLength = 6;
constexpr float kLongestMotion = 2;
constexpr float kOfferPatience = 5;  ///< Things that are in use are kept from the aim for a few seconds.

constexpr int kAimAttempts = 4;

/// The buttons that lead back to the street or the kitchen.
constexpr const char* kWaysOut[] = {"Play", "Resume", "Replay", "IntroTap", "NoThanks", "Cancel", "Close"};

constexpr PlaytestFailure::Cause kWorld = PlaytestFailure::Cause::world;

}  // namespace

void Player::Fail(const std::string& problem, PlaytestFailure::Cause cause) const {
    std::string message = fmt::format("after {:.1f} s: {}", session.Seconds(), problem);
    for (auto goal = goals_.rbegin(); goal != goals_.rend(); ++goal) message += "\n  while trying to " + *goal;
    session.Shot("failure");
    throw PlaytestFailure(message, cause);
}

void Player::Require(bool holds, const std::string& expectation) const {
    if (!holds) Fail("expected " + expectation);
}

void Player::Step() {
    session.Step();
    if (closesAdverts && App().IsCovered()) CloseAdvert();
}

void Player::CloseAdvert() {
    fingers.LetGo();
    for (float waited = 0; App().IsCovered(); waited += Session::kFrameTime) {
        if (waited > kButtonPatience) Fail("the advert would not close", kWorld);
        if (Button* button = Fingers::FindButton("AdvertClose")) Fingers::Tap(*button);
        session.Step();
    }
}

void Player::Wait(float seconds) {
    for (auto frames = std::lround(seconds / Session::kFrameTime); frames > 0; --frames) Step();
}

void Player::WaitUntil(const std::function<bool()>& done, float mostSeconds, const std::string& what,
                       PlaytestFailure::Cause cause) {
    for (float waited = 0; !done(); waited += Session::kFrameTime) {
        if (waited > mostSeconds) Fail(fmt::format("waited {} s in vain for {}", mostSeconds, what), cause);
        Step();
    }
}

void Player::Shot(const std::string& name) {
    Wait(kPopUpTime);  // With or without pictures, so that both play the same game.
    session.Shot(name);
}

void Player::Press(std::string_view name, int nth) {
    Button* button = nullptr;
    WaitUntil([&] { return (button = Fingers::FindButton(name, nth)) != nullptr; }, kButtonPatience,
              fmt::format("the button {}", name), kWorld);
    Press(*button);
}

void Player::Press(Button& button) {
    const auto reachable = [&] {
        if (Fingers::CanPress(button)) return true;
        Fingers::ScrollToward(button);
        return false;
    };
    WaitUntil(reachable, kButtonPatience, "the button " + button.Object().name, kWorld);
    Fingers::Tap(button);
    Step();
    Step();  // Whatever it has opened takes touches from now on.
}

void Player::WatchVideo(std::string_view buttonName) {
    closesAdverts = false;
    Press(buttonName);
    WaitUntil([] { return App().IsCovered(); }, kButtonPatience, "the video");
    Shot("video");
    Wait(kVideoLength);
    closesAdverts = true;
    Wait(kPopUpTime);
}

void Player::ClearTheView() {
    const UIController& ui = *UIController::instance;
    const std::pair<SceneObject*, const char*> panels[] = {
        {TutorialManager::instance->ratingPanelTutorial, "RatingTipOk"},
        {ui.confermationPanel, "StartCooking"},
        {ui.repicieCompletedPanel, "AddFinishedDish"}};
    for (const auto& [panel, button] : panels) {
        if (!panel->IsShown()) continue;
        Shot(panel->name);
        Press(button);
    }
}

bool Player::PressWayOut() {
    const auto wayOut = std::ranges::find_if(kWaysOut, [&](const char* name) { return CanPress(name); });
    if (wayOut == std::end(kWaysOut)) return false;
    Press(*wayOut);
    return true;
}

void Player::UncoverTheControls() {
    const Ref<GameController> game = GameController::instance;
    fingers.LetGo();
    for (float waited = 0; !Fingers::CanWalk() || !Fingers::CanLook(); waited += Session::kFrameTime) {
        if (waited > kButtonPatience) Fail("found no way out of the panel over the controls", kWorld);
        ClearTheView();
        if (PressWayOut() && !game) Fail("left the game scene to get out from under a panel");
        Step();
    }
}

InteractableObjects* Player::Held() const {
    return GameController::instance->currentPicketItem;
}

SceneObject& Player::Find(std::string_view name) const {
    SceneObject* found = App().GetScene().TryFind(name);
    if (!found) Fail(fmt::format("there is nothing called {}", name));
    return *found;
}

void Player::AimAt(const SceneObject& target) {
    const Goal goal(*this, "aim at " + target.name);
    const auto isAimed = [&] {
        const InteractableObjects* aimed = PlayerInteraction::instance->currentInteractingObj;
        return aimed && &aimed->Object() == &target;
    };
    std::vector<RefusedAim> refused;
    std::optional<Vec3> firstStop;

    ClearTheView();
    const auto& tappable = target.Get<InteractableObjects>();
    WaitUntil([&] { return tappable.IsOffered(); }, kOfferPatience, "it to be there");
    for (int attempt = 0; attempt < kAimAttempts; ++attempt) {
        std::optional<Vec3> point = FindAimPoint(EyePosition(), target, refused);
        if (!point) {
            const Approach approach = WalkUpTo(target, refused);
            if (!firstStop) firstStop = approach.firstStop;
            if (!approach.isThere) break;
            point = approach.aim;
        }
        if (point) {
            LookAt(*point);
            if (isAimed()) return;
            // The game's own aim is what counts; on a knife edge, such as where a door meets the wall, it may differ
            // from the planned one. Another point or another place will do.
            refused.push_back({EyePosition(), *point});
        }
        Wait(kPopUpTime);
    }
    FailToAimAt(target, IsHiddenByTheWorld(target), firstStop);
}

bool Player::IsHiddenByTheWorld(const SceneObject& target) {
    // Other things that can be carried may stand in the way, which a player would clear, or carry it, as a tray does
    // its dishes: the world should never hide it. What still moves may yet come to rest in reach, or be sent back by
    // the game once it lies still, and so may what rides on it, whose own body is held still meanwhile.
    const auto isMoving = [](const SceneObject& thing) {
        const auto* body = thing.TryGet<RigidBody>();
        return body && !body->IsAtRest();
    };
    const SceneObject* thing = &target;
    do {
        if (isMoving(*thing) || PlayerInteraction::instance->CanReach(*thing)) return false;
        thing = thing->Parent();
    } while (thing && thing->TryGet<RigidBody>());
    return true;
}

void Player::FailToAimAt(const SceneObject& target, bool isHidden, std::optional<Vec3> firstStop) const {
    const Vec3 place = target.Position();
    Fail(fmt::format("found nowhere to aim from at {:.2f}, {:.2f}, {:.2f}{}{}", place.x, place.y, place.z,
                     isHidden ? "" : ", with other things in the way",
                     firstStop
                         ? fmt::format(", a walk having stopped short at {:.1f}, {:.1f}", firstStop->x, firstStop->z)
                         : ""),
         isHidden ? kWorld : PlaytestFailure::Cause::state);
}

void Player::Tap(const SceneObject& target) {
    const Goal goal(*this, "tap " + target.name);
    // While something is still on its way somewhere, a tap is refused.
    WaitUntil([] { return GameController::instance->canPickItem; }, kLongestMotion, "the pick gate to open");
    AimAt(target);
    PressInteract();
}

void Player::Throw() {
    const Goal goal(*this, "throw what is in the hand");
    ClearTheView();
    const auto ahead = [] { return GameController::instance->player->Forward(); };
    std::vector<Vec3> refused;  // Directions.
    const auto findPlace = [&](std::span<const Vec3> setAside) {
        return FindOpenPlace(Position(), ahead(), refused, setAside);
    };
    const auto view = [&] { return FindOpenView(EyePosition(), ahead(), refused); };
    const auto giveUp = [&] {
        Fail("there is something under the crosshair wherever it looks from anywhere near", kWorld);
    };
    for (int attempt = 0; PlayerInteraction::instance->isAlreadyIntreact(); ++attempt) {
        if (attempt == kAimAttempts) giveUp();
        std::optional<Vec3> point = view();
        if (!point) {
            const Approach approach = GoWhereItSees(findPlace, view);
            if (!approach.isThere) giveUp();
            point = approach.aim;
        }
        if (!point) continue;
        // The game's own aim is what counts, and it may yet find something there as the head bobs.
        refused.push_back(glm::normalize(*point - EyePosition()));
        LookAt(*point);
    }
    PressInteract();
}

void Player::PressInteract() {
    Press("Interact");
    WaitUntil([] { return GameController::instance->canPickItem; }, kLongestMotion, "the pick gate to open");
}

}  // namespace ember
