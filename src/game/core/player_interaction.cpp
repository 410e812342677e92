#include "game/core/player_interaction.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/graphics/outline.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/interactable_objects.h"
#include "game/core/singleton.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

// Metres.
/// Between the places on the floor from which a player might aim.
constexpr float kStandingGrid = 0.2f;
/// What lies at the very end of the aim's reach can be aimed at only from one exact spot, which nobody would find.
constexpr float kComfortMargin = 0.3f;

void SetOutline(const InteractableObjects* target, bool on) {
    if (!target) return;
    if (auto* outline = target->Object().TryGet<Outline>()) outline->SetEnabled(on);
}

}  // namespace

void PlayerInteraction::OnCreate() {
    ClaimInstance(*this);
}

void PlayerInteraction::OnStart() {
    GameController::instance->ChangeGameStatus.Subscribe(*this, &PlayerInteraction::StartGame);
}

void PlayerInteraction::OnFrame(float) {
    if (!gameStarted) return;
    const auto hit =
        App().Physics().Raycast(Object().Position(), Object().Forward(), envInteractionDistance, interactionLayers);
    InteractableObjects* target = hit ? hit->object->TryGet<InteractableObjects>() : nullptr;
    // What is kept from the aim still stands in its way, as it stands in the way of what is thrown.
    AimAt(target && !target->IsKeptFromAim() ? target : nullptr);

    UIController& ui = *UIController::instance;
    // A placement spot has no name, and must not wear that of the thing aimed at before it.
    if (!isAlreadyIntreact() || isTagIndicator()) ui.DisplayHoverObjectName("", false);
    if (isAlreadyIntreact()) return currentInteractingObj->OnHoverItem();

    // With something in the hand the button stays as it was last set, to throw it.
    if (!GameController::instance->currentPicketItem) ui.OnChangeInteraction(InteractIcon::tap, false);
}

void PlayerInteraction::AimAt(InteractableObjects* target) {
    if (target == currentInteractingObj) return;
    SetOutline(currentInteractingObj, false);
    currentInteractingObj = target;
    SetOutline(target, true);
}

Vec3 PlayerInteraction::AimPoint(const BoxCollider& box, Vec3 fraction) {
    return box.Object().WorldMatrix() * Vec4(box.Center() + fraction * box.Size(), 1);
}

bool PlayerInteraction::CanReach(const SceneObject& target) const {
    const NavMesh& floor = *App().Navigation().Mesh();
    const GameController& game = *GameController::instance;
    const auto& box = target.Get<BoxCollider>();
    const Vec3 below = box.WorldCenter() * Vec3(1, 0, 1);
    const float reach = envInteractionDistance - kComfortMargin;
    // Whatever else can be carried could be cleared out of the way first: only the world hides it. A door or a sign
    // is part of the world, and is seen where the sight line meets it first.
    const auto isInSight = [&](Vec3 eye, Vec3 fraction) {
        const Vec3 point = AimPoint(box, fraction);
        const float distance = glm::distance(eye, point);
        if (distance >= reach) return false;
        const auto hit = App().Physics().Raycast(eye, (point - eye) / distance, distance, MaskOf(Layer::world));
        return !hit || hit->object == &target;
    };
    for (float x = -reach; x < reach; x += kStandingGrid) {
        for (float z = -reach; z < reach; z += kStandingGrid) {
            const std::optional<Vec3> stand = floor.NearestPoint(below + Vec3(x, 0, z));
            if (!stand) continue;
            const Vec3 eye = *stand + Object().LocalPosition();
            if (std::ranges::any_of(kAimPoints, [&](Vec3 fraction) { return isInSight(eye, fraction); }) &&
                !floor.FindPath(game.playerStartingPoint->Position(), *stand).empty())
                return true;
        }
    }
    return false;
}

void PlayerInteraction::OnInteract() {
    if (currentInteractingObj) {
        // Two presses in one frame share one aim, and the first may have hidden what was aimed at.
        if (currentInteractingObj->Object().IsShown()) currentInteractingObj->OnInteract();
    } else if (InteractableObjects* held = GameController::instance->currentPicketItem) {
        held->ThrowPickedObject();
    }
}

bool PlayerInteraction::isTagIndicator() const {
    return currentInteractingObj && currentInteractingObj->Object().tag == Tag::indicator;
}

}  // namespace ember
