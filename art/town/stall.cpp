#include "props/furniture.h"
#include "props/kitchen_plan.h"
#include "town/doors.h"
#include "town/furniture.h"
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/roofs.h"
#include "town/room.h"

namespace art::town {
namespace {

constexpr float kWallThickness = 0.2f;
constexpr float kLotHalfWidth = (kSquareEast - kSquareWest) / 2;
constexpr float kHalfWidth = 3.8f, kDepth = 5, kEavesHeight = 4.1f;
constexpr Paint kWalls = 0xfce8c0;
constexpr Opening kDoorway{-2.5f, 0, 1.4f, 2.3f}, kHatch{1, 1.05f, 3.4f, 1.25f};
constexpr vec2 kSkirting(0.95f, 0.04f);  ///< Height and depth.

Mesh Flame() {
    const Outline tongue = Spline2({{0, -0.5f},
                                    {0.33f, -0.36f},
                                    {0.38f, 0},
                                    {0.2f, 0.26f},
                                    {0.02f, 0.62f},
                                    {-0.13f, 0.16f},
                                    {-0.27f, 0.26f},
                                    {-0.39f, -0.08f},
                                    {-0.3f, -0.38f},
                                    {-0.03f, -0.5f}},
                                   3);
    return Polygon(tongue).Painted(kEmber) + Polygon(tongue).Scaled(0.52f).Moved({0, -0.2f, 0.008f}).Painted(kYellow);
}

void NameBoard(const Site& site) {
    constexpr float kHeight = 3.62f;
    site.Draw((Extrude(RoundedRectangle({6.3f, 1.04f}, 0.26f), 0.16f).Painted(kEmber) +
               Extrude(RoundedRectangle({6.12f, 0.86f}, 0.19f), 0.2f).Painted(kCharcoal))
                  .Moved({0, kHeight, 0.06f}));
    site.Draw(Words("EMBERSIDE", {0, kHeight, 0.175f}, 0.56f, 5.5f, kWhite), Finish::streetLamp);
    const Mesh roundel =
        Extrude(Circle(0.62f, 20), 0.1f).Painted(kEmber) + Extrude(Circle(0.55f, 20), 0.14f).Painted(kCharcoal);
    site.Draw((roundel + Flame().Scaled(0.75f).Moved({0, -0.02f, 0.078f})).Moved({0, 4.95f, 0.04f}));
    site.Light({0, 4.6f, 1.4f}, {.color = Hex(0xffc890), .night = 2.2f});
}

/// One of the low wings that fill the lot on either side of the kitchen.
void Wing(const Site& site) {
    constexpr float kHeight = 2.9f;
    const float width = kLotHalfWidth - kHalfWidth;
    site.Draw(Panel({-width / 2, 0}, {width / 2, kHeight}, 0, kStone), Finish::masonry);
    GableRoof(site.At({0, kHeight, -2}), {width - 0.5f, 4, 1.1f, kWalls});
}

Mesh Woodpile() {
    constexpr int kSides = 10;  // Fewer, and the logs look hewn square.
    const Mesh log = Lathe({{0.1f, 0}, {0.1f, 0.42f}}, kSides).Painted(kWalnut) +
                     Lathe({{0.1f, 0.42f}, {0, 0.42f}}, kSides).Painted(0xe0b880);
    Random random(5);
    Mesh pile;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 7 - row; ++i) {
            const Color shade(random.Range(0.7f, 1));
            const vec3 place((i + row * 0.5f - 3) * 0.2f, 0.1f + row * 0.17f, random.Range(-0.06f, 0.02f));
            pile += log.Rotated({90, 0, 0}).Tinted(shade).Moved(place);
        }
    }
    return pile;
}

void Exterior(const Site& site, const Room& room) {
    site.Draw(PiercedWall({-kHalfWidth, 0}, {kHalfWidth, kEavesHeight}, room.openings, kWalls), Finish::plaster);
    site.Draw(Block({-kHalfWidth, 0, -kDepth}, {kHalfWidth, kEavesHeight, 0}, kWalls).Filtered([](vec3, vec3 normal) {
        return normal.z < 0.5f && std::abs(normal.y) < 0.5f;
    }),
              Finish::plaster);
    site.Draw(Skirting(-kHalfWidth, kHalfWidth, kSkirting, room.openings, 0x3c9c9c), Finish::tiles);
    for (const Opening& opening : room.openings) site.Draw(Surround(opening, 0.1f, kWallThickness, kWalnut));
    site.Prop(Ledge({kHatch.Left() - 0.15f, 0.98f, 0}, {kHatch.Right() + 0.15f, 1.04f, 0.26f}, kOak, 0.015f));
    site.Draw(Awning(kHatch.width + 0.7f, 1.25f, 0.5f, kEmber).Moved({kHatch.x, 3, 0.02f}) +
              Awning(kDoorway.width + 0.5f, 0.7f, 0.35f, kEmber).Moved({kDoorway.x, 3, 0.02f}));
    GableRoof(site.At({0, kEavesHeight, -kDepth / 2}, 90), {kDepth, 2 * kHalfWidth, 2.1f, kWalls});
    Chimney(site.At({2.1f, kEavesHeight + 0.5f, -4}), 2.2f);
    NameBoard(site);
    WallLantern(site.At({3.45f, 2.2f, 0}));

    // The door folds back along the left wing: the woodpile and the lantern over it stand beyond its reach, and the
    // left plant between the doorway and the hatch.
    const float wingMiddle = (kLotHalfWidth + kHalfWidth) / 2;
    const Site left = site.At({-wingMiddle, 0, 0}), right = site.At({wingMiddle, 0, 0});
    Wing(left);
    Wing(right);
    const Site woodpile = left.At({-0.25f, 0, 0});
    woodpile.Draw(Woodpile());
    woodpile.Solid({-0.7f, 0, 0}, {0.7f, 0.6f, 0.42f});
    WallLantern(woodpile.At({0.4f, 2, 0}));  // Clear of the climber, and of the door.
    Random random(site.Seed());
    for (const float x : {(kDoorway.Right() + kHatch.Left()) / 2, 3.5f}) {
        site.Prop(PottedPlant(1.15f, random).Moved({x, 0, 0.36f}));
    }
    left.Prop(Climber(2.5f, 0.9f, 0xe8443c, random).Moved({-1, 0, 0}));
    right.Draw(
        Chalkboard({1.5f, 1.4f}, {"OFF THE COALS", "Kebab", "Chicken tikka", "Mutton chops"}).Moved({0, 1.65f, 0}));
}

/// The game rolls the shutter up by scaling it along its local Z, which therefore points down from its top edge.
void Shutter(const Site& site) {
    constexpr int kSlats = 10;
    constexpr float kGap = 0.003f;  // Under the head and over the sill, so that it rolls clear of both.
    const float radius = kHatch.height / kSlats * 0.54f, half = kHatch.width / 2;
    const float step = (kHatch.height - 2 * (radius + kGap)) / (kSlats - 1);  // Less than 2 radii: they overlap.
    Mesh slats;
    for (int i = 0; i < kSlats; ++i) {
        slats += Rod({-half, 0, 0}, {half, 0, 0}, radius, 4)
                     .Faceted()
                     .Scaled({1, 0.3f, 1})
                     .Moved({0, 0, radius + kGap + i * step})
                     .Painted(i % 2 ? kTeal : 0x9cd4c8);
    }
    // The game measures its distance from the origin: from this one, the shutter stays up all over the kitchen.
    const vec3 origin(0, 0.2f, -1.1f), top = vec3(kHatch.x, kHatch.Top(), -kWallThickness / 2) - origin;
    Node& window = site.Add("stall_window", {origin});
    window.Add("stall_shutter", slats, MaterialOf(Finish::paint), At(top, {90, 0, 0}));
    // A little thicker than the wall's own collider, so that the aim finds it first.
    window.Collider(top + vec3(0, -kHatch.height / 2, 0.02f), {kHatch.width, kHatch.height, kWallThickness + 0.08f})
        .Moves();
}

void OpenSign(const Site& site) {
    constexpr float kReach = 0.46f, kFlipSeconds = 0.9f;
    const auto face = [](std::string_view text, Paint paint) {
        return Polygon(RoundedRectangle({0.7f, 0.36f}, 0.05f)).Moved({0, 0, 0.023f}).Painted(paint) +
               Words(text, {0, 0, 0.027f}, 0.15f, 0.6f, kWhite, Font::sans);
    };
    const Mesh board = Extrude(RoundedRectangle({0.76f, 0.42f}, 0.07f), 0.04f).Painted(kWhite) + face("CLOSED", kRed) +
                       face("OPEN", kGreen).Rotated({0, 180, 0}) +
                       Bar({0.28f, 0.2f, 0}, {0, 0.42f, 0}, 0.008f, kIron).MirroredX();
    const Mesh bracket = Bar({0, 0.43f, -kReach}, {0, 0.43f, 0.04f}, 0.018f, kIron) +
                         Bar({0, 0.7f, -kReach}, {0, 0.43f, -0.05f}, 0.012f, kIron);
    // High enough that its collider clears a passer-by's head: paths take no account of it, since it moves.
    const vec3 place((kDoorway.Right() + kHatch.Left()) / 2, 2.12f, kReach);
    Node& sign = site.Add("stall_sign", {place}).Collider({0, 0, -0.2f}, {0.8f, 0.6f, 0.5f}).Moves();
    sign.Add("stall_sign_bracket", bracket, MaterialOf(Finish::paint));
    sign.Add("stall_sign_pivot").Add("stall_sign_board", board, MaterialOf(Finish::paint));
    site.AddClip(Clip{.name = "sign_flip"}.Animate("stall_sign_board", kFlipSeconds, 18, [](float phase) {
        const float left = 1 - phase;  // Swings a little past the half turn and settles back.
        return At(vec3(0), {0, 180 * (1 - left * left * (2.4f * left - 1.4f)), 0});
    }));
}

}  // namespace

void BuildStall(const Site& town) {
    const Site site = town.At({(plan::kLeftWall + plan::kRightWall) / 2, 0, plan::kFrontWall + kWallThickness});
    const Room room{.halfWidth = (plan::kRightWall - plan::kLeftWall) / 2,
                    .back = plan::kBackWall - plan::kFrontWall - kWallThickness,
                    .floor = {Finish::tiles, 0xd49468},
                    .walls = 0xffecc8,
                    .dado = {Finish::planks, kTeal},
                    .dadoHeight = 0.78f,
                    .openings = {kDoorway, kHatch},
                    .wallThickness = kWallThickness,
                    .height = 3};
    const Site kitchen = BuildRoom(site, "kitchen", room, kLotHalfWidth);
    AddKitchenFurniture(kitchen.Area());
    LeftWall(kitchen, room)
        .Draw(Chalkboard({1, 0.85f}, {"HOUSE RULES", "Hot coals", "Fresh food", "Happy guests"})
                  .Moved({-1.42f, 1.65f, 0}));
    for (const float x : {-2.1f, 0.f, 2.1f}) Pendant(kitchen.At({x, room.height, -2.45f}), kEmber, 3.4f);

    Exterior(site, room);
    Shutter(site);
    OpenSign(site);
    HangDoor(site, "stall_door", kDoorway, 0.02f, kSkirting.y, GlazedLeaf(kDoorway, kPetrol));
    MarkDoorstep(site, "stall", kDoorway, "stall_door_arrow");
    RoomTrigger(site, room, "stall_trigger");
}

}  // namespace art::town
