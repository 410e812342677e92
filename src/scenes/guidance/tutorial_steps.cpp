/*
 * Fills the manager's tutorialTask entries, one per step, with a panel of hints and, for some
 * steps, a trigger object that also carries the arrows. One StepBuilder does this in the order in
 * which the player moves through the town, the shop, the stall and the recipe book. Where a step
 * has several hints, those with a condition come first and the last has none, so something remains
 * to be said when no condition holds. The conditions refer to live game objects, which must
 * therefore outlast the panels.
 */
#include "scenes/guidance/tutorial_steps.h"

#include "engine/physics/collider.h"
#include "engine/storage/data_table.h"
#include "engine/ui/joystick.h"
#include "game/business/shops/shop.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/player_interaction.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/spots/goods_spots.h"
#include "scenes/game_scene.h"
#include "scenes/guidance/pointer_panel.h"
#include "scenes/town/arrow.h"

namespace ember {
namespace {

/// The size of an arrow that must be seen from across the street.
constexpr float kStreetArrowScale = 2.2f;
// Metres from the middle of the thing up to the arrow that points at it.
constexpr float kOverSign = 1.3f;
constexpr float kOverSpot = 0.7f;

constexpr Placement kUnderCrosshair = Place::At(Anchor::bottom, {56, -64});
/// Leaves room for the hand that points at the objective, and ends above the name of what is aimed at.
constexpr Placement kUnderObjective = Place::At(Anchor::topLeft, {10, 174});

// Tells whether the visitor stands within the volume's footprint. The offset is turned back into
// the volume's own axes first, so a box that is rotated in the town is tested along its real
// sides. The volume must carry a BoxCollider.
bool IsInside(const SceneObject& visitor, const SceneObject& volume) {
    const auto& box = volume.Get<BoxCollider>();
    const Vec3 offset = glm::abs(glm::inverse(volume.Rotation()) * (visitor.Position() - box.WorldCenter()));
    // Height is left out, so it does not matter where on the body the visitor's origin lies. The
    // limits are exclusive: with a size of 4 along x, an offset of 1.9 is inside and one of 2 is
    // not.
    return offset.x < box.Size().x / 2 && offset.z < box.Size().z / 2;
}

// Goods that were put back may stay listed with a count of zero, so the counts are tested and not
// the number of entries. Counts of 0 and 0 make an empty cart, 0 and 2 do not, and a cart without
// entries is empty.
bool HasEmptyCart(const Shop& shop) {
    for (const auto& [id, count] : shop.cartItems) {
        if (count > 0) return false;
    }
    return true;
}

// Lives only as long as AddTutorialSteps runs, while the hints' conditions and listeners are
// called later. Every lambda here therefore captures the game objects it needs and never `this`.
class StepBuilder {
public:
    StepBuilder(const GameScene& game, TutorialManager& tutorial) : game_(game), tutorial_(tutorial) {}

    void AddWalkToButcher() {
        SceneObject& startArea = Node("start_area");
        startArea.Add<TutorialTriggerDetecter>();
        // The area itself is this step's trigger. AddStepArrow must not be called for the same
        // step, as it would find the trigger set and hang its marker under the start area.
        tutorial_.tutorialTask[TutorialStep::leaveHome].trigger = startArea;
        Show(TutorialStep::leaveHome, {{.sentence = Text("leave_home"),
                                        .keys = Text("walk_keys"),
                                        .place = Node("home_arrow"),
                                        .widget = game_.joystick->Object(),
                                        .side = HandFrom::right}});

        SceneObject& sign = Node("butcher_sign");
        sign.tag = Tag::lookAround;
        // Measured from the middle of the collider, since the node's origin need not be there. A
        // sign centred 3 m up gets its arrow at 4.3 m.
        AddStepArrow(TutorialStep::lookAround, sign.Get<Collider>().WorldCenter() + kUp * kOverSign, kStreetArrowScale);
        Show(TutorialStep::lookAround, {{.sentence = Text("look_around"),
                                         .keys = Text("look_keys"),
                                         .card = kUnderCrosshair,
                                         .place = sign,
                                         .showsDrag = true}});

        SceneObject& door = Node("butcher_door_arrow");
        AddStepArrow(TutorialStep::enterShop, door.Position(), kStreetArrowScale);
        Show(TutorialStep::enterShop, {{.sentence = Text("enter_shop"), .place = door}});
    }

    void AddShopping() {
        const Hint aimAtMeat{.sentence = Text("aim_at_meat"), .place = Node("shelf_meat")};
        const Hint aimAtTill{.sentence = Text("aim_at_till"), .place = Node("butcher_till")};
        // Both steps point at the same spot but need an arrow each, because an arrow hangs under
        // the trigger of a single step.
        for (const int step : {TutorialStep::aimAtMeat, TutorialStep::takeMeat}) {
            AddStepArrow(step, Node("butcher_meat_arrow").Position());
        }
        Show(TutorialStep::aimAtMeat, {aimAtMeat});
        // Asks for the tap only while the meat is aimed at. The plain aiming hint follows it in
        // the list, for when the player's aim drifts off the shelf during this step.
        Hint takeMeat = TapOn("take_meat", *aimAtMeat.place);
        takeMeat.keys = Text("use_keys");
        Show(TutorialStep::takeMeat, {takeMeat, aimAtMeat});
        Show(TutorialStep::aimAtTill, {aimAtTill});
        Show(TutorialStep::tapTill, {TapOn("tap_till", *aimAtTill.place), aimAtTill});
    }

    void AddBoxErrand() {
        const Shop& butcher = *game_.butcher;
        Box& box = *butcher.cartBoxRef;
        // The box is captured by reference, so the flag is read anew at each call and the hint
        // follows the purchase.
        const auto isPaidFor = [&box] { return !box.inKitchen; };
        const Hint pickUp{.sentence = Text("pick_up_box"), .place = box.Object(), .when = isPaidFor};
        const Hint refill{.sentence = Text("empty_cart"), .place = Node("shelf_meat"), .when = [&butcher] {
                              return HasEmptyCart(butcher);
                          }};
        const Hint pay{.sentence = Text("pay"), .place = Node("butcher_till"), .widget = ui_.cartPanelBtn->Object()};
        // The first two conditions read separate state and can hold together: a box that is paid
        // for may go with an empty cart. Picking up is listed ahead of refilling for that case,
        // and paying is left for a filled cart that is not yet paid for.
        Show(TutorialStep::pickUpBox, {pickUp, refill, pay});

        SceneObject& stall = Node("stall_door_arrow");
        // Read once, while building. The arrow stays over the spot that the box has now, even
        // after the box is carried off, so the box must be on its home spot at this point.
        SceneObject& spot = box.CurrentSpot().Object();
        AddStepArrow(TutorialStep::placeBox, stall.Position(), kStreetArrowScale);
        // The second arrow of the step joins the first under the same parent, so one trigger
        // covers both the stall's door and the spot inside.
        AddStepArrow(TutorialStep::placeBox, spot.Position() + kUp * kOverSpot);
        Hint pickUpAgain = pickUp;
        // Only the condition differs from the earlier hint. It holds whenever this very box is not
        // the item in hand, for example after the player has put it down on the way or taken up
        // something else.
        pickUpAgain.when = [&box, &controller = game_.controller] { return controller.currentPicketItem != &box; };
        // With the box in hand, the butcher's volume calls for leaving the shop and the stall's
        // volume for placing the box. In the street between them both tests fail, which leaves the
        // hint to carry it on.
        Show(TutorialStep::placeBox,
             {pickUpAgain,
              {.sentence = Text("leave_shop"), .place = Node("butcher_door_arrow"), .when = In("butcher_trigger")},
              {.sentence = Text("place_box"), .place = spot, .when = In("stall_trigger")},
              {.sentence = Text("carry_box"), .place = stall}});
    }

    void AddFirstRecipe() {
        Show(TutorialStep::boxPlaced, {{.sentence = Text("box_placed"), .onNext = &BoxIndicator::AfterplacingBox}});
        // Binds the manager itself under a new name. Capturing `this` to reach tutorial_ would
        // leave the listener with a builder that is gone by the time it is pressed.
        const auto acknowledge = [&tutorial = tutorial_] {
            tutorial.OnPressInstructionIndicatorPanel(TutorialStep::readObjective);
        };
        Show(TutorialStep::readObjective, {{.sentence = Text("read_objective"),
                                            .card = kUnderObjective,
                                            .widget = ui_.SingleInstructionPanel,
                                            .onNext = acknowledge}});

        const Hint openBook{.sentence = Text("open_book"), .widget = game_.scene.TryFind("RecipeBook")};
        Show(TutorialStep::openRecipeBook, {openBook});
        // These two need no sentence, since the open book would cover it.
        SceneObject& page = *ui_.panels.at(Dish::kebab).object;
        const Hint add{.widget = page.Find("AddToMenu"), .side = HandFrom::below, .when = Shown(page)};
        const Hint turnBack{.widget = ui_.buttons.at(Dish::kebab).button->Object(), .when = Shown(*ui_.recipePanel)};
        // Works back from the goal. With the kebab page shown the hand points at its add button,
        // with only the recipe panel shown at the kebab's own button, and with neither the player
        // is asked to open the book again.
        Show(TutorialStep::chooseDish, {add, turnBack, openBook});
    }

private:
    SceneObject& Node(std::string_view name) const { return game_.town.Find(name); }
    std::string Text(const std::string& key) const { return texts_.String("tutorial." + key); }

    // Keeps a reference and asks the object at each call, so the object must outlast the hint.
    static std::function<bool()> Shown(const SceneObject& object) {
        return [&object] { return object.IsShown(); };
    }
    // The volume is looked up by name once, here. Each later call only compares positions, which
    // keeps a condition that is tested often cheap.
    std::function<bool()> In(std::string_view volumeName) const {
        return [&player = *game_.controller.player, &volume = Node(volumeName)] { return IsInside(player, volume); };
    }

    /// Points at the interact button, for as long as pressing that would tap the target.
    Hint TapOn(const std::string& key, const SceneObject& target) const {
        const auto& aim = game_.controller.MainCamera->Get<PlayerInteraction>();
        const auto isAimedAt = [&aim, &target] {
            // There may be nothing under the crosshair, so null is ruled out before the object is
            // read. The addresses must match exactly: the target has to be the object that carries
            // the interaction, not its parent or child.
            return aim.currentInteractingObj && &aim.currentInteractingObj->Object() == &target;
        };
        return {.sentence = Text(key), .widget = ui_.PickButton, .side = HandFrom::above, .when = isAimedAt};
    }

    // Takes all of a step's hints at once, because a second call for the same step would overwrite
    // the panel that the first one stored.
    void Show(int step, std::vector<Hint> hints) {
        tutorial_.tutorialTask[step].pointingHandPanel = PointerPanel::Add(tutorial_.Object(), game_, std::move(hints));
    }

    /// An arrow that points down while the step is the current one.
    void AddStepArrow(int step, Vec3 position, float scale = 1) {
        // A reference to the entry, not a copy, so that the parent made on the next line is stored
        // as the step's trigger. The first arrow of a step makes the parent and later ones reuse
        // it.
        Ref<SceneObject>& arrows = tutorial_.tutorialTask[step].trigger;
        if (!arrows) arrows = game_.town.AddChild("TutorialArrows");
        SceneObject& marker = arrows->AddChild("Marker");
        marker.SetPosition(position);
        marker.SetRotation(FromEuler({-90, 0, 0}));
        marker.SetLocalScale(Vec3(scale));
        AddArrow(marker);
    }

    const GameScene& game_;
    TutorialManager& tutorial_;
    // The scene must hold a UIController before the builder is made, since front() needs an
    // element. This member and those above it are initialised in order of declaration, so game_
    // has to stay first.
    const UIController& ui_ = *game_.scene.FindAll<UIController>().front();
    const DataTable texts_ = DataTable::Load("texts.toml");
};

}  // namespace

void AddTutorialSteps(const GameScene& game, TutorialManager& tutorial) {
    StepBuilder steps(game, tutorial);
    steps.AddWalkToButcher();
    steps.AddShopping();
    steps.AddBoxErrand();
    steps.AddFirstRecipe();
}

}  // namespace ember
