/*
 * Adds the tutorial canvas with its TutorialManager and fills the manager with the controls,
 * camera, doors and town marks it works on. The steps and the rating tip are then added to the
 * same manager. The joystick, look pad and butcher must be in `game` before this runs, since they
 * are copied or followed here while building.
 */
#include "scenes/guidance/tutorial.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "game/business/shops/shop.h"
#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "game/interface/tutorial_manager.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/guidance/tutorial_steps.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr int kFootMarks = 6;
constexpr float kTapHintSeconds = 0.6f;

/// Makes the interact button's icon flash while the animator is enabled.
void AddTapHint(Image& icon) {
    // The sine covers half a wave: white at 0 s, full gold at 0.3 s and white again at 0.6 s, so a
    // repeat starts without a jump in colour.
    const ClipPtr flash = MakeClip(kTapHintSeconds, [&icon](float time) {
        icon.color = Lerp(Palette::white, Palette::gold, std::sin(time / kTapHintSeconds * std::numbers::pi_v<float>));
    });
    // The clip holds a reference to the icon, which is sound because the animator sits on the
    // icon's own object. It starts disabled, so the icon keeps still until the animator is
    // enabled.
    icon.Object().Add<Animator>(flash).SetEnabled(false);
}

void AddRatingTip(SceneObject& canvas, TutorialManager& tutorial) {
    const Modal tip = AddModal(canvas, "RatingTipPanel", {.title = "Ratings", .icon = "star", .size = {400, kFit}});
    tutorial.ratingPanelTutorial = tip.root;
    AddStars(tip.body, "Stars", Place::Sized(170, 34)).fillAmount = 1;
    AddText(tip.body, "Every customer rates your food and their wait. Grill it just right and serve it fast!");
    const Button::Listener dismiss = Calls(tutorial, &TutorialManager::OnPressRatingTutorial);
    Named("RatingTipOk", AddButton(tip.body, "Got it", dismiss, {.icon = "check"})).shortcut = Key::enter;
}

}  // namespace

void BuildTutorial(GameScene& game) {
    SceneObject& canvas = AddCanvas(game.scene, "Tutorial", CanvasOrder::guidance);
    auto& tutorial = canvas.Add<TutorialManager>();
    tutorial.touchPad = game.lookPad;
    tutorial.joystick = game.joystick;
    tutorial.mainCamera = game.controller.MainCamera;
    tutorial.lockBeforeTutorialItems = game.lockedTools;
    tutorial.shopLockedDoors = game.lockedDoors;
    tutorial.firstShop = game.butcher;
    for (int i = 0; i < kFootMarks; ++i) tutorial.footMarks.emplace_back(game.town.Find(Numbered("foot_mark", i)));
    tutorial.nextHalftFootMarks = game.town.Find("foot_marks_far");
    // The icon is taken as the first child of "Interact", so a child put before it would be
    // flashed instead.
    tutorial.intractIcon = game.scene.TryFind("Interact")->Child(0).Get<Image>();

    AddTapHint(*tutorial.intractIcon);
    AddTutorialSteps(game, tutorial);
    AddRatingTip(canvas, tutorial);
}

}  // namespace ember
