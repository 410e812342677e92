// The three bowls, and the spices and liquids that go into them.

#include "kitchen/assembly.h"
#include "props/goods.h"
#include "props/grill_meats.h"
#include "props/kitchen_plan.h"
#include "props/palette.h"
#include "props/parts.h"
#include "props/tableware.h"
#include "props/tools.h"

namespace art {
namespace {

using namespace plan;
using namespace paint;

constexpr vec3 kPourPoint{0.06f, 0.2f, 0};
/// The game shrinks a bowl's meat towards this point as portions are taken.
constexpr vec3 kBowlFloor{0, 0.024f, 0};
constexpr float kStirSeconds = 1.9f;
constexpr int kSteps = 48;

Pose Stirred(float phase) {
    // Two whole turns and four whole wobbles, so a clip ends as it began, in the resting pose of
    // the node.
    return At(kBowlFloor, {5 * Wave(phase, 4), 720 * Ramp(0, 1, phase), 0});
}

Mesh LeaningSpoon() {
    return WoodenSpoon().Posed(At({0.06f, 0.03f, 0}, {0, 0, -16}));
}

Mesh Mince() {
    const Mesh heap = Lathe(
        {{0, 0}, {0.068f, 0}, {0.116f, 0.024f}, {0.13f, 0.055f}, {0.1f, 0.085f}, {0.05f, 0.105f}, {0, 0.11f}}, 12, 90);
    const Mesh curl = Tube(
        Spline({{-0.034f, -0.014f, 0}, {-0.014f, 0.004f, 0.01f}, {0.012f, 0.005f, -0.008f}, {0.034f, -0.014f, 0.004f}},
               2),
        0.008f, 4);
    const Mesh curls =
        Scattered(44, 0.112f, 0.04f, [&](int i) { return curl.Painted(Color(0.8f + 0.2f * CellValue(i, 0))); });
    // Mapped after joining, so one texture scale covers heap and curls. Both are painted in greys,
    // which shade the meat's look without changing its hue.
    return (heap.Painted(Color(0.8f)) + curls.Moved({0, 0.074f, 0})).BoxMapped(0.16f);
}

void AddKebabBowl(Model& kitchen) {
    Node& bowl =
        Put(kitchen, Prop("kebab_bowl", MixingBowl(Meat::kebab)), kButchery.Place({0.72f, kShelfHeight, 0.18f}));
    bowl.Add("mince", Mince(), Tintable("mince", MeatLook(Meat::kebab, Doneness::raw), Color(0.26f)), At(kBowlFloor))
        .Hidden();
    bowl.Add("pour_point", At(kPourPoint));
    // Shrunk, not hidden, as the clip below brings it in by scale.
    bowl.Add("spoon", LeaningSpoon(), PropMaterial(), {.position = kBowlFloor, .scale = kShrunk});
    AddClip(kitchen, "kebab_stir")
        .Animate("kebab_bowl/mince", kStirSeconds, kSteps, Stirred)
        .Animate("kebab_bowl/spoon", kStirSeconds, kSteps, [](float phase) {
            // Three turns at an even pace while the mince eases through two. The spoon grows and
            // shrinks within about 0.15 s at the ends.
            return Pose{kBowlFloor, Euler({0, 1080 * phase, 0}), Grown(vec3(Swell(phase, 0.08f)))};
        });
}

void AddTikkaBowl(Model& kitchen) {
    Material chicken = Tintable("chicken", MeatLook(Meat::tikka, Doneness::raw), Color(0.42f));
    chicken.color = {0.86f, 0.9f, 0.86f};  // Leaves room for the red of the paprika.
    Node& bowl =
        Put(kitchen, Prop("tikka_bowl", MixingBowl(Meat::tikka)), kButchery.Place({0.25f, kShelfHeight, 0.18f}));
    Node& pieces =
        bowl.Add("pieces", Scattered(10, 0.095f, -0.02f, TikkaPiece).Moved({0, 0.055f, 0}), chicken, At(kBowlFloor))
            .Hidden();
    // Four more pieces on top as nodes of their own, at 20, 110, 200 and 290 degrees, apart from
    // the ten that share a mesh.
    for (int i = 0; i < 4; ++i) {
        const Mesh piece = TikkaPiece(i).Moved({0.048f, 0.088f, 0}).Rotated({0, 90 * i + 20, 0});
        pieces.Add(Numbered("piece", i), piece, chicken);
    }
    const Mesh tossed = Scattered(5, 0.085f, 0.03f, TikkaPiece).Moved({0, 0.105f, 0});
    // The spoon is a child of the tossed pieces, so one track turns them together.
    bowl.Add("mixing", tossed, chicken, At(kBowlFloor)).Hidden().Add("spoon", LeaningSpoon(), PropMaterial());
    bowl.Add("pour_point", At(kPourPoint));
    AddClip(kitchen, "tikka_stir").Animate("tikka_bowl/mixing", kStirSeconds, kSteps, Stirred);
}

void AddChopsPan(Model& kitchen) {
    const Pose leaning = kButchery.Place({-0.4f, kShelfHeight + 0.228f, 0.1f}, {70, 0, 0});
    Node& pan = Put(kitchen, Prop("chops_bowl", MarinadePan()), leaning);
    pan.Collider({0, kPanFloor / 2, 0}, {0.46f, kPanFloor, 0.46f});  // The chops rest on top of it, in plain view.
    pan.Add("chops", At({0, kPanFloor, 0})).Hidden();
    const Mesh spices =
        Scattered(36, 0.2f, 0, [](int i) { return Lump(vec3(0.005f), i).Painted(i % 2 ? kSaffron : kLeaf); });
    // Lifted 0.008 above the pan's floor, so that the two surfaces do not share a plane.
    pan.Add("marinade", Disc(0.214f, 24).Painted(0x6e2410) + spices, PropMaterial(), At({0, kPanFloor + 0.008f, 0}))
        .Hidden();
    pan.Add("pour_point", At(kPourPoint));
}

/// Jars and liquids need a spot, although the game never shows it.
Node& AddSeasoning(Model& kitchen, const std::string& name, const Mesh& mesh, const Pose& pose, vec3 pivot) {
    AddSpot(kitchen, name + "_spot", mesh, pose);
    Node& seasoning = Put(kitchen, {.name = name, .extras = {.box = AimBox(mesh)}}, pose);
    // Moving the mesh by -pivot and the node by +pivot cancels at rest, but makes turns go round
    // the pivot. With a pivot 0.12 up, the base lies at -0.12 in the body's space and still at 0
    // in the seasoning's.
    seasoning.Add("body", mesh.Moved(-pivot), PropMaterial(), At(pivot));
    return seasoning;
}

void AddJars(Model& kitchen) {
    constexpr struct {
        const char* name;
        const char* label;
        std::uint32_t spice, lid;
    } kJars[] = {{"salt", "SALT", 0xffffff, kBlue},
                 {"paprika", "PAPRIKA", 0xc92c14, 0x8f1f14},
                 {"turmeric", "TURMERIC", 0xf5b211, kWood},
                 {"black_pepper", "PEPPER", 0x38302c, kSteel}};
    constexpr vec3 kMiddle{0, kJarHeight / 2, 0};

    float x = kSpiceShelfX - 0.285f;
    for (const auto& jar : kJars) {
        Node& body = AddSeasoning(kitchen, jar.name, SpiceJar(jar.label, jar.spice, jar.lid),
                                  kMarinating.Place({x, kSpiceShelfHeight, 0.095f}), kMiddle)
                         .Find("body");
        // Seeded anew for each jar, so the grains differ in colour alone.
        Random random(7);
        Mesh grains;
        for (int i = 0; i < 40; ++i) {
            const float fallen = random.Next();
            // The spray widens along the jar's +Y, from a jitter of 0.015 at 0.02 to 0.045 at
            // 0.15, and this direction points down once the jar is tipped over.
            grains += Box(vec3(0.006f))
                          .Moved(random.Jitter(vec3(0.015f + 0.03f * fallen)) + vec3(0, 0.02f + 0.13f * fallen, 0));
        }
        // A child of the body, to tip with it. The body's origin is the jar's middle, so kMiddle
        // above that is the jar's top.
        body.Add("stream", grains.Painted(jar.spice), PropMaterial(), {.position = kMiddle, .scale = kShrunk});
        x += 0.19f;
    }

    const auto upended = [](float phase) { return Ramp(0.1f, 0.3f, phase) * Ramp(1, 0.88f, phase); };
    // The tracks name the salt, but the other jars have the same parts, pivot and resting poses.
    AddClip(kitchen, "shake")
        .Animate("salt/body", kStirSeconds, kSteps,
                 [=](float phase) {
                     // Swings between 0 and 2 while the jar is upended, which takes the tilt from
                     // 150 to 160 degrees, and is 0 while it is upright, so the shaking dies out
                     // by itself.
                     const float jolt = upended(phase) * (1 + Wave(phase, 8));
                     return At(kMiddle + vec3(0.01f, 0.03f, 0) * jolt, {0, 0, 150 * upended(phase) + 5 * jolt});
                 })
        .Animate("salt/stream", kStirSeconds, kSteps, [=](float phase) {
            // The grains show once the jar is mostly over and are gone by 0.9. Their spin is not a
            // whole number of turns, which does not show because they end shrunk.
            const float shown = Ramp(0.27f, 0.32f, phase) * Ramp(0.9f, 0.85f, phase);
            return Pose{kMiddle, Euler({0, 1500 * phase, 0}), Grown(shown * vec3(1, 1 + 0.4f * Wave(phase, 8), 1))};
        });
}

void AddLiquids(Model& kitchen) {
    constexpr struct {
        const char* name;
        Mesh (*model)();
        vec3 lip;
        std::uint32_t liquid;
        float thickness;
    } kLiquids[] = {{"yogurt", YogurtPot, {-0.05f, 0.135f, 0}, 0xffffff, 0.022f},
                    {"vinegar", VinegarBottle, {0, 0.252f, 0}, 0xdba63a, 0.008f},
                    {"bbq_sauce", SauceBottle, {0, 0.25f, 0}, 0x6e2012, 0.011f}};
    constexpr vec3 kPivot{0, 0.12f, 0};
    constexpr float kTilt = 115, kPourSeconds = 1.45f;

    float x = -0.2f;
    for (const auto& liquid : kLiquids) {
        Node& container =
            AddSeasoning(kitchen, liquid.name, liquid.model(), kMarinating.Place({x, 0, 0.12f}), kPivot).Hidden();
        // Where the lip ends up at full tilt. For the vinegar, (0, 0.132, 0) from the pivot turns
        // to about (-0.12, -0.056, 0), which puts the lip 0.064 above the container's origin.
        const vec3 lip = kPivot + Euler({0, 0, kTilt}) * (liquid.lip - kPivot);
        // Hangs from the container and not from the body, so it stays upright as the body tilts.
        // With the container at the height of kPourPoint, it reaches down to the pan's floor.
        container.Add("stream", Stream(kPourPoint.y + lip.y - kPanFloor, liquid.thickness, liquid.liquid),
                      PropMaterial(), {.position = lip, .scale = kShrunk});
        x += 0.2f;
    }

    // The stream's track leaves its position alone, so that one clip suits every lip.
    const vec3 lip = kitchen.Find("yogurt/stream").pose.position;
    AddClip(kitchen, "pour")
        .Animate("yogurt/body", kPourSeconds, kSteps,
                 [=](float phase) {
                     return At(kPivot, {0, 0, kTilt * Ramp(0.08f, 0.36f, phase) * Ramp(1, 0.87f, phase)});
                 })
        .Animate("yogurt/stream", kPourSeconds, kSteps, [=](float phase) {
            // Pinches off by 0.88, just after the tilt starts back at 0.87.
            const float width = (1 + 0.15f * Wave(phase, 9)) * Ramp(0.88f, 0.82f, phase);
            // No length until 0.33, when the tilt is nearly done. The test below then shrinks the
            // width too; Grown alone would leave a flat disc at the lip.
            const float length = phase < 0.9f ? Ramp(0.33f, 0.43f, phase) : 0;
            return Pose{.position = lip, .scale = length > 0 ? Grown({width, length, width}) : kShrunk};
        });
}

}  // namespace

void AddMarinades(Model& kitchen) {
    AddKebabBowl(kitchen);
    AddTikkaBowl(kitchen);
    AddChopsPan(kitchen);
    // Places 0, 1 and 2 belong to the kebab, the tikka and the chops; AddSkewers indexes the same
    // table by the meat's number.
    AddSpot(kitchen, "kebab_bowl_spot_1", MixingBowl(Meat::kebab), kMarinating.Place(kMarinatingPlaces[0]));
    AddSpot(kitchen, "tikka_bowl_spot_1", MixingBowl(Meat::tikka), kMarinating.Place(kMarinatingPlaces[1]));
    AddSpot(kitchen, "chops_bowl_spot_1", MarinadePan(), kMarinating.Place(kMarinatingPlaces[2]));
}

void AddSeasonings(Model& kitchen) {
    AddJars(kitchen);
    AddLiquids(kitchen);
}

}  // namespace art
