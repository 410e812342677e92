#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace ember {

class DoorOpen;
class GameController;
class Joystick;
class LookPad;
class Shop;
struct Configuration;

/// The game scene while it is being built: what each place and panel leaves for those built after it.
struct GameScene {
    Scene& scene;
    const Configuration& config;
    SceneObject& town;  ///< The town's model, whose named nodes give every pose.
    GameController& controller;
    Ref<Joystick> joystick;
    Ref<LookPad> lookPad;
    std::vector<Ref<SceneObject>> lockedTools;  ///< Until the tutorial ends.
    std::vector<Ref<DoorOpen>> lockedDoors;     ///< Likewise.
    Ref<Shop> butcher;
};

void BuildGameScene(Scene& scene, const Configuration& config);

}  // namespace ember
