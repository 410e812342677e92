// The stations for salad, bread and drinks, each with its containers on the shelf above it.

#include "kitchen/assembly.h"
#include "kitchen/machine.h"
#include "kitchen/serving.h"
#include "props/dishes.h"
#include "props/goods.h"
#include "props/kitchen_plan.h"
#include "props/machines.h"
#include "props/palette.h"
#include "props/parts.h"
#include "props/tableware.h"
#include "props/tools.h"

namespace art {
namespace {

using namespace plan;

constexpr vec2 kSaladBoard{0.66f, 0.5f};
constexpr float kFillSeconds = 3;

// The food is a child of its container, so it travels with it, and each numbered copy has a food
// node of its own that a clip can address, such as "glass_0/juice".
Node Container(std::string name, const Mesh& mesh, std::string foodName, const Mesh& food, float foodHeight = 0) {
    Node container = Prop(std::move(name), mesh);
    container.Add(std::move(foodName), food, PropMaterial(), At({0, foodHeight, 0})).Hidden();
    return container;
}

// The outer node carries the box and the place in the kitchen, and the visible mesh hangs below it
// as "body". The cutting clip moves only the body, so it can play wherever the outer node has been
// put.
void AddKnife(Model& kitchen, const Pose& onBoard) {
    Node knife{.name = "knife", .extras = {.box = AimBox(KitchenKnife())}};
    knife.Add("body", KitchenKnife(), PropMaterial());
    knife.extras.box->size.y = 0.1f;
    // Half the height set above, so that the box keeps its bottom at the knife's origin. Change
    // the two together.
    knife.extras.box->center.y = 0.05f;
    const vec3 rail = kSalad.Place({0, kKnifeRailHeight - 0.05f, 0.04f}).position;
    Put(kitchen, knife, At(rail));  // Unturned, as the game puts it back.
    AddSpot(kitchen, "knife_spot", KitchenKnife(), onBoard);

    AddClip(kitchen, "knife_cut").Animate("knife/body", 1.9f, 56, [](float phase) {
        // The sine is 0 at both ends of the clip and 1 in the middle, so the knife travels 0.2
        // along x and 0.16 along z and comes back to where it started. The absolute value keeps
        // the chopping above the board.
        const float lift = std::abs(Wave(phase, 3.5f)), across = std::sin(phase * kPi);
        return At({-0.2f * across, 0.07f * lift, -0.16f * across}, {-16 * lift, 0, 0});
    });
}

/// The drink rises with the walls of its glass, which are narrower by `taper` at the bottom.
void AddFilling(Model& kitchen, std::string clip, std::string drink, float taper) {
    // With a taper of 0.16 the drink is 0.84 of its full width when empty, 0.92 at half height and
    // exactly 1 when full, where it matches the unscaled mesh. The position repeats the height
    // that Container gave the drink, so that it grows upwards from the floor of the glass.
    AddClip(kitchen, std::move(clip)).Animate(std::move(drink), kFillSeconds, 2, [=](float phase) {
        const float width = 1 - taper * (1 - phase);
        return Pose{.position = {0, kDrinkFloor, 0}, .scale = Grown({width, phase, width})};
    });
}

void AddJuicer(Model& kitchen) {
    Machine juicer(kitchen, "juicer", Juicer(), kJuicing.Place({0, 0, 0.3f}));
    juicer.Body({-0.15f, 0, -0.14f}, {0.15f, kJuicerReamer.y, 0.125f});
    AddIngredient(kitchen, "orange", Orange(), juicer.Place(kJuicerReamer));
    // Takes its depth from the spout, so the glass stays under the stream if the spout moves.
    AddSpot(kitchen, "glass_spot_0", Tumbler(), juicer.Place({0, kStandHeight, kJuicerSpout.z}));

    // The stream's length is the drop from the spout to the inner floor of the glass: the height
    // of the stand and the thickness of the glass's bottom are both taken off.
    juicer.Pours(kJuicerSpout, kJuicerSpout.y - kStandHeight - kDrinkFloor, paint::kJuice);
    const Mesh drops = Sphere(0.008f, 5).Moved({0.09f, 0, 0}).Around(9).Painted(paint::kJuice);
    juicer.Scatters(drops, kJuicerReamer - vec3(0, 0.03f, 0));

    Node glass = Container("glass", Tumbler(), "juice", Juice(), kDrinkFloor);
    // The first primitive is the tumbler itself. The trim is drawn as a separate primitive, so it
    // keeps the ordinary prop material. Both steps must come before AddContainers, which copies
    // the glass as it is at that moment.
    glass.primitives.front().material = GlassMaterial();
    glass.Draw(TumblerTrim(), PropMaterial());
    AddContainers(kitchen, glass, kJuicing.Place({0, kShelfHeight, 0.1f}), {0.2f, 0, 0});
    // The path is built from the container's name, the number that AddContainers gives and the
    // food's name. Renaming any of them leaves the clip without its target. The clip is written
    // for the first glass.
    AddFilling(kitchen, "juice_fill", "glass_0/juice", 0.16f);
}

void AddCoffeeMachine(Model& kitchen) {
    Machine machine(kitchen, "coffee_machine", CoffeeMachine(), kBrewing.Place({0.06f, 0, 0.27f}));
    machine.Body({-0.16f, 0, -0.14f}, {0.18f, 0.46f, 0.125f});
    AddIngredient(kitchen, "coffee_beans", CoffeeBag(), machine.Place(kCoffeeHopper));
    AddSpot(kitchen, "mug_spot_0", Mug(), machine.Place({0, kStandHeight, kCoffeeSpout.z}));

    machine.Pours(kCoffeeSpout, kCoffeeSpout.y - kStandHeight - kDrinkFloor, paint::kCoffee);
    machine.Steams({0.2f, 0.11f, 0.2f});

    AddContainers(kitchen, Container("mug", Mug(), "coffee", Coffee(), kDrinkFloor),
                  kBrewing.Place({0, kShelfHeight, 0.1f}), {0.22f, 0, 0});
    // The mug tapers less than the tumbler: the coffee starts at 0.88 of its full width.
    AddFilling(kitchen, "coffee_fill", "mug_0/coffee", 0.12f);
}

}  // namespace

void AddSaladStation(Model& kitchen) {
    Machine board(kitchen, "salad_board", CuttingBoard(kSaladBoard, 0xead0a0, 0x3f7d33, "SALAD"),
                  kSalad.Place({-0.14f, 0, 0.41f}));
    board.Body({-kSaladBoard.x / 2, 0, -kSaladBoard.y / 2}, {kSaladBoard.x / 2, kStandHeight, kSaladBoard.y / 2});
    AddIngredient(kitchen, "onion", Onion(), board.Place({-0.23f, kStandHeight, -0.14f}));
    AddIngredient(kitchen, "cucumber", Cucumber(), board.Place({-0.015f, kStandHeight, -0.14f}));
    AddIngredient(kitchen, "tomato", Tomato(), board.Place({0.21f, kStandHeight, -0.16f}));
    AddKnife(kitchen, board.Place({0.23f, kStandHeight, 0.11f}, {0, 24, 0}));
    // The board's half width is 0.33, so at x 0.5 and height 0 this spot lies beside the board, on
    // the worktop.
    AddSpot(kitchen, "salad_plate_spot_0", SaladBowl(), board.Place({0.5f, 0, 0.04f}));

    const Mesh slices[] = {TomatoSlice(), CucumberSlice(), OnionRing()};
    // Nine pieces taken in turn from three kinds make three of each.
    board.Scatters(Scattered(9, 0.12f, 0, [&](int i) { return slices[i % 3]; }), {-0.04f, kStandHeight + 0.01f, 0.04f});
    AddContainers(kitchen, Container("salad_plate", SaladBowl(), "salad", Salad()),
                  kSalad.Place({0, kShelfHeight, 0.14f}), {0.31f, 0, 0});
}

void AddBakery(Model& kitchen) {
    Machine oven(kitchen, "bread_machine", BreadOven(), kBakery.Place({-0.08f, 0, 0.25f}));
    oven.Body({-0.24f, 0, -0.24f}, {0.24f, 0.42f, 0.25f});
    AddSpot(kitchen, "bread_plate_spot_0", BreadBasket(), oven.Place({0.38f, 0, 0.28f}));

    // Baked, the loaf is large enough to hide the dough inside it.
    const Mesh loaf = Flatbread().Warped(
        [](vec3 p) { return p * vec3(1, 1 + 3.4f * Ramp(0.115f, 0.03f, std::hypot(p.x, p.z)), 1); }, 85);
    // The bread hangs below the dough, so it is always where the dough is. Its mesh is the
    // flatbread with only the height stretched, by up to 1 + 3.4 = 4.4 times depending on the
    // distance from the middle; the outline seen from above keeps its shape.
    AddIngredient(kitchen, "dough", DoughBall(), oven.Place({0, kStandHeight, 0.355f}))
        .Add("bread", loaf, PropMaterial())
        .Hidden();
    // Grows evenly from 0.6 of its size to exactly 1, so the loaf keeps its size when the clip
    // ends and the node's own pose takes over.
    AddClip(kitchen, "bread_rise").Animate("dough/bread", 2.5f, 10, [](float phase) {
        return Pose{.scale = vec3(0.6f + 0.4f * Ramp(0, 1, phase))};
    });

    // Only the two smaller flames are mirrored. The middle one is symmetrical about x 0, and its
    // mirror image would lie on top of it.
    const Mesh fire =
        Flame(0.13f) + (Flame(0.1f).Moved({0.045f, 0, 0}) + Flame(0.065f).Moved({0.082f, 0, 0})).MirroredX();
    // The flicker changes only the height; the fixed 0.6 flattens the flames in depth.
    oven.WhileWorking("fire", fire, FlameMaterial(), [](float phase) {
        return Pose{.position = kOvenMouth - vec3(0, 0.01f, 0),
                    .scale = Grown({1, Swell(phase, 0.08f) * (0.85f + 0.15f * Wave(phase, 13)), 0.6f})};
    });
    oven.Steams(kOvenChimney);
    AddContainers(kitchen, Container("bread_plate", BreadBasket(), "bread", Flatbreads()),
                  kBakery.Place({0.1f, kShelfHeight, 0.145f}), {0.31f, 0, 0});
}

void AddDrinks(Model& kitchen) {
    AddJuicer(kitchen);
    AddCoffeeMachine(kitchen);
}

}  // namespace art
