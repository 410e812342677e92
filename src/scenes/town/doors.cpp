#include "scenes/town/town.h"

#include "game/core/door_open.h"
#include "game/core/ids.h"
#include "game/core/trigger_detecter.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"

namespace ember {
namespace {

/// Degrees: flat against the wall that the art hangs each door to fold back against, out of the way of whoever walks
/// along it, as paths take no account of doors. Not quite half a turn, which would leave the way round to rounding:
/// the leaf might swing through the wall.
constexpr float kInward = 179.9f;
constexpr float kOutward = -kInward;
constexpr float kDoorSpeed = 5;
/// Half as quick as a door, as a gate swings: half its way in 0.28 s, and within ten degrees of open in 1.2 s. The
/// planters beside it and the body where its open leaf lies keep walkers from the last of its swing.
constexpr float kGateSpeed = 2.5f;
constexpr float kShutterRolledUp = 0.06f;

DoorOpen& AddDoor(const GameScene& game, std::string_view node, float openAngle, std::string_view key = "door") {
    auto& door = game.town.Find(node).Add<DoorOpen>();
    door.itemProps = &Item(key);
    door.doorOpenAngle = openAngle;
    door.smooth = kDoorSpeed;
    door.doorSound = LoadClip("door_open");
    return door;
}

}  // namespace

void BuildDoors(GameScene& game) {
    AddDoor(game, "home_door", kInward).Object().tag = Tag::houseDoor;
    AddDoor(game, "butcher_door", kInward).Object().tag = Tag::butcherDoor;
    for (const char* node : {"grocery_door", "veggie_door"}) {
        game.lockedDoors.emplace_back(AddDoor(game, node, kInward))->isLock = true;
    }
    AddDoor(game, "stall_door", kOutward);

    DoorOpen& gate = AddDoor(game, "stall_gate", kInward);
    gate.smooth = kGateSpeed;
    for (const char* node : {"gate_trigger_0", "gate_trigger_1"})
        game.town.Find(node).Add<TriggerDetecter>().door = gate;

    DoorOpen& window = AddDoor(game, "stall_window", kShutterRolledUp, "window");
    window.isWindow = true;
    window.doorCloseAngle = 1;
}

}  // namespace ember
