#include "scenes/town/town.h"

#include "engine/ui/canvas.h"
#include "game/core/arrow_indicator.h"
#include "game/core/game_controller.h"
#include "game/core/trigger_detecter.h"
#include "scenes/game_scene.h"
#include "scenes/town/arrow.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

/// Turns a downward arrow on the screen to show which way `pointer` faces within its parent: up is straight ahead.
/// An arrow in the world would be seen end-on just when the player follows it, and would sink into walls.
class CompassNeedle final : public Component {
public:
    explicit CompassNeedle(const SceneObject& pointer) : pointer_(pointer) {}

    void OnFrame(float) override {
        Object().SetLocalRotation(FromEuler({0, 0, ToEuler(pointer_.LocalRotation()).y + 180}));
    }

private:
    const SceneObject& pointer_;
};

void AddCompass(SceneObject& pointer) {
    SceneObject& canvas = pointer.AddChild("Compass");
    canvas.Add<Canvas>(CanvasOrder::hud);
    SceneObject& dial = AddWidget(canvas, "Dial", Place::At(Anchor::bottom, {0, -56}, {76, 76}));
    AsShape(dial, Palette::smoke, Image::kRound).Add<PopIn>();
    AddIcon(dial, "pointer_arrow", Place::Fill(8)).Object().Add<CompassNeedle>(pointer);
}

}  // namespace

void BuildWayHome(GameScene& game) {
    SceneObject& trigger = game.town.Find("day_end_trigger");
    trigger.Add<TriggerDetecter>().dayEndTrigger = true;
    trigger.SetActive(false);  // The player starts inside it.
    game.controller.endDayTrigger = trigger;

    SceneObject& pointer = game.controller.player->AddChild("DayEndArrow");
    pointer.Add<ArrowIndicator>().targetPosition = game.town.Find("home_door");
    AddCompass(pointer);
    AddArrow(game.town.Find("home_arrow")).SetParent(&trigger);  // Both show at the day's end.
    game.controller.dayEndArrow = pointer;
}

}  // namespace ember
