// The coals, and the skewers and chops that go over them.

#include "kit/image.h"
#include "kitchen/assembly.h"
#include "kitchen/serving.h"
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

// The layouts below count on these: the 1.5 in AddSkewers centres four skewers, and four chops
// fill two rows of two.
constexpr int kSkewersOfAKind = 2, kChops = 4, kCoalHeaps = 3;
constexpr float kBedHeight = 0.03f;
constexpr float kPieceSpacing = 0.078f;
/// The game makes a skewer's look its emission map as well; any more than this and the meat shines.
constexpr Color kSkewerEmission{0.06f};

Pose OverFire(vec3 offset, vec3 eulerDegrees = vec3(0)) {
    // The shift is made in the grill's own space, so offsets are measured from the fire box and
    // not from the grill's origin.
    return kGrill.Place(offset + vec3(0, 0, kFireBoxZ), eulerDegrees);
}

Pose Raised(Pose pose, float height) {
    pose.position.y += height;
    return pose;
}

Texture Painted(Color (*paint)(vec2)) {
    return MakeTexture(Image::Painted(256, 256, paint));
}

Color Ash(vec2 uv) {
    return glm::mix(Hex(0x2e2b2a), Hex(0x66605b), Ramp(-0.4f, 0.6f, TilingNoise(uv, {10, 10})));
}

Color Embers(vec2 uv) {
    const Cell ember = TilingCells(uv, {11, 11});
    const float heat = Ramp(0.4f, 0, ember.edge) * (0.55f + 0.7f * TilingNoise(uv, {3, 3}, 2));
    // The ramps overlap from 0.5 to 0.55, so orange passes into yellow without a flat band. At
    // heat 0.75 the orange is full and the yellow is half mixed in.
    return glm::mix(glm::mix(Hex(0x5c1004), Hex(0xf04c08), Ramp(0, 0.55f, heat)), Hex(0xffc23c), Ramp(0.5f, 1, heat));
}

Color CoalCracks(vec2 uv) {
    // Broad noise gates both the dull glow and the cracks: 0.01 where it is low, up to 0.01 + 0.1
    // + 0.4 = 0.51 in a crack where it is high.
    return Color(0.01f + Ramp(-0.1f, 0.5f, TilingNoise(uv, {3, 3}, 2)) *
                             (0.1f + 0.4f * Ramp(0.12f, 0, TilingCells(uv, {5, 5}).edge)));
}

void AddFire(Model& kitchen) {
    const Mesh bed = LaidFlat(Quad(vec2(kFireBoxSize.x, kFireBoxSize.z) - 0.04f)).BoxMapped(0.5f);
    kitchen.Add("fire_place", bed, {.name = "ash", .texture = Painted(Ash)}, OverFire({0, kBedHeight, 0}));
    const Material embers{
        .name = "embers", .color = Color(0.02f), .emission = Color(1), .emissionTexture = Painted(Embers)};
    // Has the mesh and pose of the ash, so showing both would put two surfaces in one plane.
    kitchen.Add("fire_place_lit", bed, embers, OverFire({0, kBedHeight, 0})).Hidden();

    const Material coal{.name = "coal", .color = Hex(0x34302f), .emissionTexture = Painted(CoalCracks)};
    Node& pile = kitchen.Add("coal_pile", OverFire({0, kBedHeight, 0})).Hidden();
    // A fixed seed repeats the same heaps on each run. One generator serves all three, so an extra
    // draw in one heap changes the lumps after it.
    Random random(3);
    for (int heap = 0; heap < kCoalHeaps; ++heap) {
        // Integer division makes the middle heap number 1, which puts the heaps at -0.39, 0 and
        // 0.39.
        const float x = 0.39f * (heap - kCoalHeaps / 2);
        Mesh lumps;
        for (int i = 0; i < 20; ++i) {
            // Four columns by five rows: before the jitter, lump 0 of the middle heap is at x
            // -0.1425, z -0.164.
            const vec3 place = vec3(x + 0.095f * (i % 4 - 1.5f), 0.022f, 0.082f * (i / 4 - 2)) +
                               random.Jitter({0.018f, 0.008f, 0.014f});
            lumps += Lump(vec3(0.05f, 0.034f, 0.042f), heap * 20 + i).Posed(At(place, random.Jitter({25, 180, 25})));
        }
        pile.Add(Numbered("coals", heap), lumps.BoxMapped(0.2f), coal);
        // An empty node of the kitchen, not of the pile, so it does not start hidden with the
        // coals.
        kitchen.Add(Numbered("smoke", heap), OverFire({x, kFireBoxSize.y, 0}));
    }
    AddIngredient(kitchen, "coal_bag", CoalBag(), OverFire({0.04f, kFireBoxSize.y, 0.12f}));
}

/// The game finds these by their order.
void AddMarkers(Node& holder, const Mesh& flames) {
    // The timer comes first and the flames second; a child added to the holder before them would
    // shift both.
    holder.Add("timer", At({0, 0.16f, 0}));
    holder.Add("burnt", flames, FlameMaterial()).Hidden();
}

Material SkewerLook(Meat meat) {
    Material look = MeatLook(meat, Doneness::raw);
    look.name = NameOf(meat);
    look.emission = kSkewerEmission;
    look.emissionTexture = look.texture;
    return look;
}

Node SkewerMeat(Meat meat) {
    Node load{.name = "meat"};
    // A kebab is one mesh on the node itself; tikka has its peppers there and its pieces as
    // children.
    if (meat == Meat::kebab) return load.Draw(Kebab(), SkewerLook(meat));

    const Mesh wedge = Box({0.052f, 0.046f, 0.014f}, 0.006f);
    // Wedges at 0.039 and 0.117 fall half a spacing from the pieces at -0.078, 0 and 0.078. The
    // half turn below copies them to the other side.
    const Mesh peppers = wedge.Painted(paint::kLeaf).Posed(At({0, 0, kPieceSpacing / 2}, {0, 8, 15})) +
                         wedge.Painted(0xa8447e).Posed(At({0, 0, kPieceSpacing * 1.5f}, {0, -8, -10}));
    load.Draw(peppers + peppers.Rotated({0, 180, 0}), PropMaterial());
    for (int i = 0; i < 3; ++i) {
        load.Add(Numbered("piece", i), TikkaPiece(i).Scaled(1.1f), SkewerLook(meat),
                 At({0, 0, kPieceSpacing * (i - 1)}));
    }
    return load;
}

void AddSkewers(Model& kitchen, Meat meat) {
    const std::uint32_t handle = ColorOf(meat);
    // Also the index into kMarinatingPlaces, so the order of the meats has to match the order of
    // the bowls there.
    const int kind = static_cast<int>(meat);
    const std::string name = NameOf(meat) + "_skewer";
    // The kebab's shape serves tikka too, for the collider and the spots.
    const Mesh ghost = Skewer(handle) + Kebab();

    Node skewer{.extras = {.box = AimBox(ghost)}};
    skewer.Add(SkewerMeat(meat)).Hidden();
    // The markers hang from the rod, as its first children, and not from the meat, which starts
    // hidden.
    AddMarkers(skewer.Add("rod", Skewer(handle), PropMaterial()), Flame(0.07f).Moved({0.008f, 0.012f, -0.07f}) +
                                                                      Flame(0.09f).Moved({-0.008f, 0.012f, 0}) +
                                                                      Flame(0.06f).Moved({0, 0.012f, 0.07f}));

    for (int i = 0; i < kSkewersOfAKind; ++i) {
        // Runs on across the meats: if kind is 1 and i is 1, place is 3, which hangs 0.24 from
        // kSkewerRailX and grills at x -0.086.
        const float place = kind * kSkewersOfAKind + i;
        // The skewer is built along Z; -90 about X points its +Z end up.
        const Pose hanging =
            kMarinating.Place({kSkewerRailX + 0.16f * (place - 1.5f), kSkewerRailHeight - 0.33f, 0.04f}, {-90, 0, 0});
        Put(kitchen, skewer, hanging).name = Numbered(name, i);
        AddSpot(kitchen, Numbered(name + "_grill_spot", i), ghost,
                OverFire({-0.53f + 0.148f * place, kFireBoxSize.y + 0.012f, 0}));
    }
    AddSpot(kitchen, name + "_bowl_spot", ghost,
            kMarinating.Place(kMarinatingPlaces[kind] + vec3(0, 0.2f, 0), {-12, 30, 0}));
    AddSpot(kitchen, name + "_plate_spot", ghost, Raised(PlateOnTray(meat), 0.15f));

    AddClip(kitchen, NameOf(meat) + "_paste").Animate(name + "_0/meat", 3, 48, [](float phase) {
        // Swell fades the wobble at both ends, so the paste starts 0.3 thick and ends at exactly
        // 1. With three whole turns and the full length, the last pose is the node's resting one.
        const float thickness = 0.3f + 0.7f * Ramp(0, 0.9f, phase) + 0.1f * Wave(phase, 6) * Swell(phase, 0.2f);
        return Pose{vec3(0),
                    Euler({0, 0, 1080 * Ramp(0, 1, phase)}),
                    {thickness, thickness, 0.2f + 0.8f * Ramp(0, 0.8f, phase)}};
    });
}

void AddChops(Model& kitchen) {
    // The marinade is magenta light: a map with hardly any blue turns it into the red of the sauce.
    const Material look = Tintable("chop", MeatLook(Meat::chop, Doneness::raw), {0.18f, 0.03f, 0.006f});
    for (int i = 0; i < kChops; ++i) {
        const vec2 corner(i % 2 - 0.5f, i / 2 - 0.5f);
        Node& chop = kitchen.Add(Numbered("chop", i), Chop(), look,
                                 At({0.184f * corner.x, 0.001f, 0.13f * corner.y}, {0, i % 2 * 180, 0}));
        // Neighbours are 0.184 and 0.13 apart, so these boxes leave gaps of 0.008 and 0.01 and do
        // not overlap.
        chop.Hidden().Collider({0, 0.02f, 0}, {0.176f, 0.04f, 0.12f});
        AddMarkers(chop.Add("markers"),
                   Flame(0.08f).Moved({-0.05f, 0.03f, 0}) + Flame(0.06f).Moved({-0.005f, 0.03f, -0.01f}));
        // The chops' centres lie at x 0.195 and 0.445, to the right of the last skewer at -0.086.
        AddSpot(kitchen, Numbered("chop_grill_spot", i), Chop(),
                OverFire({0.32f + 0.25f * corner.x, kFireBoxSize.y, 0.2f * corner.y}));
    }
    AddSpot(kitchen, "chop_plate_spot", Chop(), Raised(PlateOnTray(Meat::chop), 0.07f));
}

}  // namespace

void AddGrill(Model& kitchen) {
    AddFire(kitchen);
    AddSkewers(kitchen, Meat::kebab);
    AddSkewers(kitchen, Meat::tikka);
    AddChops(kitchen);
}

}  // namespace art
