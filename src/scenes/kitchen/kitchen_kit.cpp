/*
 * Gives the kitchen's builders their common steps: turning nodes of one shared model into carried
 * items, machines and spots that are easy to hit, and linking machines to what they require. Along
 * the way the kit collects the goods by their place in the shop and the machines as tools. Both
 * lists are read once all stations are built, so a kit has to last through the whole construction.
 */
#include "scenes/kitchen/kitchen_kit.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_items.h"
#include "scenes/town/arrow.h"

namespace ember {
namespace {

// Metres.
/// A tap that misses the spot throws the item, so even a tomato's is this big to the aim.
constexpr float kSmallestSpot = 0.3f;
/// Anything as wide as this is seen without an arrow.
constexpr float kPlainlyVisible = 0.62f;
constexpr float kArrowClearance = 0.06f;
constexpr float kArrowScale = 0.3f;

// Links both ways: the spot learns its machine, and the machine lists the spot. The spot needs its
// itemProps by now. It holds a single machine, so linking it to a second one replaces the first.
void AddPreRequisite(Machines& machine, Indicator& spot, std::string name, bool usedUp) {
    spot.machine = machine;
    machine.requiredItems.push_back({.preReqId = spot.itemProps->id,
                                     .preReqName = std::move(name),
                                     .isUsableItem = usedUp,
                                     .preReqIndicater = spot});
}

}  // namespace

KitchenKit::KitchenKit(SceneObject& root)
    : root_(root), model_(LoadModel("models/kitchen.glb")), ghost_(MakeGhostMaterial()) {}

void KitchenKit::MakeEasyToFind(SceneObject& spot) {
    const auto& box = spot.Get<BoxCollider>();
    if (box.Size().x >= kPlainlyVisible) return;
    // Each side is raised to at least 0.3 on its own: 0.1 x 0.05 x 0.4 becomes 0.3 x 0.3 x 0.4.
    spot.Add<BoxCollider>(box.Center(), glm::max(box.Size(), kSmallestSpot));

    SceneObject& marker = spot.AddChild("marker");
    // Measured from the original box, not the enlarged one, so the arrow stays close to the item.
    // A box 0.1 high puts it 0.05 + 0.06 = 0.11 above the centre.
    marker.SetPosition(box.WorldCenter() + kUp * (box.Size().y / 2 + kArrowClearance));
    marker.SetRotation(FromEuler({-90, 0, 0}));
    marker.SetLocalScale(Vec3(kArrowScale));
    AddArrow(marker);
}

void KitchenKit::MakeCarried(KitchenItem& item, std::string_view key, const Grip& grip, SpotList spots) {
    MakeTappable(item, key, Layer::items);
    item.Object().Add<RigidBody>();
    item.indicator = std::move(spots);
    item.pickedAngle = grip.angle;
    // Puts the centre of the collider, not the model's origin, at the centre of the grip. With no
    // rotation, a scale of 0.5 and a collider centred 0.2 up, the item is held 0.1 lower. The
    // object needs its collider before this line.
    item.pickedPosition = grip.center - FromEuler(grip.angle) * item.Object().Get<Collider>().Center() * grip.scale;
    item.camChildScale = grip.scale;
    item.pickObjectSound = LoadClip("pick");
    item.placeObjectSound = LoadClip("place");
    item.throwObjectSound = LoadClip("throw");
}

void KitchenKit::MakeMachine(Machines& machine, std::string_view sound) {
    SceneObject& object = machine.Object();
    MakeTappable(machine, object.name, Layer::items);
    machine.processingItems = object.Find("working");
    machine.machineSound = LoadClip(sound);
    machine.machineIntractButtonSound = LoadClip("click");
    // The object's name selects the clip, so renaming a machine's node means renaming its "_work"
    // clip too.
    AddOneShot(object, object.name + "_work");
    tools.emplace_back(object);
}

void KitchenKit::AddGoods(KitchenItem& item) {
    const auto place = static_cast<std::size_t>(item.itemProps->BuyableItemsSorting);
    // Goods may arrive in any order: place 3 in an empty list makes four entries, and 0 to 2 stay
    // empty until their goods come. A second item with the same place replaces the first, and a
    // negative place would turn into a huge size.
    if (goods.size() <= place) goods.resize(place + 1);
    goods[place] = item;
}

void KitchenKit::AddOneShot(SceneObject& object, std::string_view clip) const {
    // Added disabled, so the clip waits until something enables the animator.
    object.Add<Animator>(model_.FindClip(clip), /*loop=*/false).SetEnabled(false);
}

void KitchenKit::AddAction(SceneObject& object, std::string_view clip, const Condition& start,
                           const Condition& stop) const {
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "rest"});
    // The clip plays once, and the state then lasts until the stop condition holds. Both changes
    // happen without a fade.
    animator.AddState({.name = "action", .clip = model_.FindClip(clip), .loop = false});
    animator.AddTransition({.from = "rest", .to = "action", .when = {start}, .fade = 0});
    animator.AddTransition({.from = "action", .to = "rest", .when = {stop}, .fade = 0});
}

void Consumes(Machines& machine, const KitchenItem& goods, std::string name) {
    // Takes the spot where the goods are now, so they must have been given their spots before.
    AddPreRequisite(machine, goods.CurrentSpot(), std::move(name), true);
}

void Needs(Machines& machine, Indicator& spot, std::string name) {
    AddPreRequisite(machine, spot, std::move(name), false);
}

}  // namespace ember
