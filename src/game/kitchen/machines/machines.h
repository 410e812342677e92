#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/interactable_objects.h"
#include "game/kitchen/dish_step.h"

namespace ember {

/// The ids of the machines and spots that the rules test by value. They must agree with data/items.toml.
namespace StationId {
constexpr int coffeeMachine = 6;
constexpr int mincer = 12;
constexpr int juicer = 19;
constexpr int saladBoard = 24;
constexpr int breadMachine = 25;
constexpr int tikkaBowlSpot = 35;
constexpr int rawChopSpot = 37;
constexpr int spareTikkaSpot = 40;  ///< Stands for the tikka on any board but the chicken's.
constexpr int meatBoard = 41;
constexpr int chopsBowlSpot = 46;
}  // namespace StationId

/// Something that must stand on a spot before a machine runs.
struct PreRequisites {
    int preReqId = -1;  ///< The spot's item id.
    std::string preReqName;
    bool isCompleted = false;
    bool isUsableItem = false;  ///< A run uses it up. Otherwise it stays, but has to be placed anew to count again.
    Ref<Indicator> preReqIndicater;
};

/// Turns what stands on its spots into a dish, or a part of one, in a run of three seconds.
class Machines : public InteractableObjects {
public:
    std::vector<PreRequisites> requiredItems;
    Ref<SceneObject> processingItems;  ///< Shown during a run. Optional.
    SoundClip machineSound;
    SoundClip machineIntractButtonSound;

    /// Starts a run, or names the first thing that is missing.
    void OnInteract() override;
    virtual void OnCompletePreReq(int id) { SetCompleted(id, true); }
    virtual void OnUndoPreReq(int id) { SetCompleted(id, false); }
    virtual bool CheckRequiredItemsInMachine() const { return false; }

protected:
    /// The recipe step that using it completes.
    virtual std::optional<DishStep> StepOfUse() const;
    /// Early in a run, once each spot has begun its work.
    virtual void OnRunStarted() {}

private:
    void SetCompleted(int id, bool completed);
    Routine OnProcessMachine();
    void SetRunning(bool running);
};

class BreadMachine final : public Machines {};
class CoffeeMachine final : public Machines {};
class JuicerMachine final : public Machines {};
class SaladCuttingBoardMachine final : public Machines {};

class MinceMachine final : public Machines {
public:
    /// Whether anything at all is in place.
    bool CheckRequiredItemsInMachine() const override;
};

}  // namespace ember
