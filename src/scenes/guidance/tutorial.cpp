#include "scenes/guidance/tutorial.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "game/business/shops/shop.h"
#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/spots/goods_spots.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/town/arrow.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr int kFootMarks = 6;
constexpr float kTapHintSeconds = 0.6f;

void AddSteps(SceneObject& canvas, GameScene& game, TutorialManager& tutorial) {
    const auto add = [&](int step, const std::string& sentence, const std::string& arrowAt = "") -> SceneObject& {
        const Placement place = Place::At(Anchor::topLeft, {10, 132}).AtMost(400);
        SceneObject& card = AsCard(AddRow(canvas, Numbered("step", step), place, {.padding = {12, 8}}));
        AddText(card, sentence, Place::Fit(), TextLook::heading.Sized(16));
        tutorial.tutorialTask[step].pointingHandPanel = card;
        if (!arrowAt.empty()) tutorial.tutorialTask[step].trigger = AddArrow(game.town.Find(arrowAt));
        return card;
    };
    add(TutorialStep::leaveHome, "Walk out of your front door.");
    add(TutorialStep::lookAround, "Drag to look around and find the butcher's sign.", "butcher_door_arrow");
    add(TutorialStep::enterShop, "Follow the footprints into the butcher's shop.", "butcher_door_arrow");
    add(TutorialStep::aimAtMeat, "Walk up to the meat and aim at it.", "butcher_meat_arrow");
    add(TutorialStep::takeMeat, "Tap the button to put the meat in your cart.", "butcher_meat_arrow");
    add(TutorialStep::aimAtTill, "Now aim at the till.");
    add(TutorialStep::tapTill, "Tap the button to check out.");
    add(TutorialStep::pickUpBox, "Pay first, then pick up your box.");
    add(TutorialStep::placeBox, "Carry the box to your stall and put it on its glowing spot.", "stall_door_arrow");
    AddButton(add(TutorialStep::boxPlaced, "Your goods are now in the kitchen."), "Next",
              &BoxIndicator::AfterplacingBox)
        .Object()
        .name = "TutorialNext";
    AddButton(add(TutorialStep::readObjective, "This line always tells you what to do next."), "Next",
              [&] { tutorial.OnPressInstructionIndicatorPanel(TutorialStep::readObjective); })
        .Object()
        .name = "TutorialNext";
    add(TutorialStep::openRecipeBook, "Open the recipe book.");
    add(TutorialStep::chooseDish, "Add the kebab to your menu.");
}

void AddTapHint(Scene& scene, TutorialManager& tutorial) {
    Image& icon = scene.TryFind("Interact")->Child(0).Get<Image>();
    tutorial.intractIcon = icon;
    icon.Object()
        .Add<Animator>(MakeClip(kTapHintSeconds,
                                [&icon](float time) {
                                    const float strength = std::sin(time / kTapHintSeconds * std::numbers::pi_v<float>);
                                    icon.color = Lerp(Palette::white, Palette::charcoal, strength);
                                }))
        .SetEnabled(false);
}

void AddRatingTip(Scene& scene, TutorialManager& tutorial) {
    const Modal tip = AddModal(AddCanvas(scene, "RatingTip", CanvasOrder::guidance), "RatingTipPanel",
                               {.title = "Ratings", .icon = "star", .size = {400, kFit}});
    tutorial.ratingPanelTutorial = tip.root;
    AddStars(tip.body, "Stars", Place::Sized(170, 34)).fillAmount = 1;
    AddText(tip.body, "Every customer rates your food and their wait. Grill it just right and serve it fast!");
    Button& ok = AddButton(tip.body, "Got it", [&] { tutorial.OnPressRatingTutorial(); }, {.icon = "check"});
    ok.Object().name = "RatingTipOk";
    ok.shortcut = Key::enter;
}

}  // namespace

void BuildTutorial(GameScene& game) {
    SceneObject& canvas = AddCanvas(game.scene, "Tutorial", CanvasOrder::hud + 1);
    auto& tutorial = canvas.Add<TutorialManager>();
    tutorial.touchPad = game.lookPad;
    tutorial.joystick = game.joystick;
    tutorial.mainCamera = game.controller.MainCamera;
    tutorial.lockBeforeTutorialItems = game.lockedTools;
    tutorial.shopLockedDoors = game.lockedDoors;
    tutorial.firstShop = game.butcher;
    for (int i = 0; i < kFootMarks; ++i) tutorial.footMarks.emplace_back(game.town.Find(Numbered("foot_mark", i)));
    tutorial.nextHalftFootMarks = game.town.Find("foot_marks_far");
    game.town.Find("butcher_sign").tag = Tag::lookAround;

    AddSteps(canvas, game, tutorial);
    SceneObject& startArea = game.town.Find("start_area");
    startArea.Add<TutorialTriggerDetecter>();
    tutorial.tutorialTask[TutorialStep::leaveHome].trigger = startArea;
    AddTapHint(game.scene, tutorial);
    AddRatingTip(game.scene, tutorial);
}

}  // namespace ember
