/*
 * Builds the player's home: one furnished room behind a door and two windows, with what hangs on
 * the front wall. Home derives the openings from the house's bays and puts them into a Room, has
 * BuildRoom make the shell, and passes the inner site to Furnish. It then dresses the openings
 * from both sides, hangs the door and sets the markers and triggers. Most pieces of furniture are
 * modelled against a wall at z = 0 and reach into the room along +Z.
 */
#include "props/ornaments.h"
#include "town/doors.h"
#include "town/furniture.h"
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/room.h"

namespace art::town {
namespace {

/// With its head against the wall.
void Bed(const Site& wall) {
    // The layers differ by a centimetre or more so that they don't share a plane: the yellow fold
    // is 0.7 wide and 0.56 high over a cover of 0.69 and 0.54.
    wall.Draw(Ledge({-0.7f, 0, 0}, {0.7f, 1.05f, 0.08f}, kWalnut, 0.03f) +
              Block({-0.7f, 0, 2}, {0.7f, 0.62f, 2.08f}, kWalnut, 0.03f) +
              Block({-0.66f, 0.15f, 0}, {0.66f, 0.48f, 2}, kWhite, 0.05f) +
              Block({-0.69f, 0.22f, 0.75f}, {0.69f, 0.54f, 2}, kPetrol, 0.06f) +
              Block({-0.7f, 0.24f, 0.62f}, {0.7f, 0.56f, 0.9f}, kYellow, 0.06f) +
              Block({0.05f, 0.46f, 0.12f}, {0.6f, 0.62f, 0.52f}, kWhite, 0.07f).MirroredX());
    wall.Solid({-0.7f, 0, 0}, {0.7f, 0.56f, 2.08f});
}

/// Deep, with cushions and rolled arms, facing +Z.
void Armchair(const Site& site) {
    const Mesh arm = Block({0.3f, 0.08f, -0.42f}, {0.46f, 0.52f, 0.36f}, kRed, 0.05f) +
                     Rod({0.38f, 0.53f, -0.42f}, {0.38f, 0.53f, 0.38f}, 0.085f, 12).Painted(kRed);
    // A front pair, copied 0.68 m back below for the rear pair.
    const Mesh foot = Block({0.36f, 0, 0.28f}, {0.42f, 0.08f, 0.34f}, kWalnut).MirroredX();
    site.Draw(Block({-0.36f, 0.08f, -0.36f}, {0.36f, 0.34f, 0.38f}, kRed, 0.05f) +
              Block({-0.31f, 0.34f, -0.28f}, {0.31f, 0.47f, 0.37f}, kEmber, 0.06f) +
              Block({-0.38f, 0.08f, -0.46f}, {0.38f, 0.98f, -0.28f}, kRed, 0.08f) +
              Block({-0.3f, 0.45f, -0.33f}, {0.3f, 0.9f, -0.18f}, kEmber, 0.07f).Rotated({-8, 0, 0}) + arm.MirroredX() +
              foot + foot.Moved({0, 0, -0.68f}));
    site.Solid({-0.48f, 0, -0.46f}, {0.48f, 0.64f, 0.38f});
}

void Fireplace(const Site& wall) {
    const Opening hearth{0, 0, 0.85f, 0.9f, true};
    // Without its front, which would close the hearth. The pierced face is put in its place at z =
    // 0.4.
    const Mesh breast =
        Ledge({-0.75f, 0, 0}, {0.75f, 3.1f, 0.4f}, kApricot).Filtered([](vec3, vec3 n) { return n.z < 0.5f; });
    const Mesh face =
        PiercedWall({-0.75f, 0}, {0.75f, 3.1f}, {hearth}, kApricot) + Surround(hearth, 0.12f, 0.36f, kStone);
    wall.Draw(breast + face.Moved({0, 0, 0.4f}), Finish::masonry);
    wall.Prop(Ledge({-0.85f, 1.2f, 0}, {0.85f, 1.3f, 0.55f}, kWalnut, 0.02f));
    // The dark panel closes the hearth at the back: the surround runs 0.36 m in from the face at
    // 0.4, to 0.04, and the panel stands just before its end.
    wall.Draw(Panel({-0.45f, 0}, {0.45f, 0.9f}, 0.05f, kCharcoal) +
              Rod({-0.3f, 0.07f, 0.2f}, {0.3f, 0.07f, 0.32f}, 0.06f, 6).Painted(kSoil).MirroredX() +
              WallClock().Moved({0, 2, 0.4f}));
    const Mesh flame =
        Lathe({{0.03f, 0.08f}, {0.1f, 0.18f}, {0.05f, 0.33f}, {0, 0.5f}}, 5).PaintedBy([](const Vertex& vertex) {
            // The flame runs from y = 0.08 to 0.5, so the blend goes from 0.16, nearly yellow, to
            // 1, full orange at the tip. It is painted before it is scaled, so the small flames
            // have the same range.
            return glm::mix(Hex(0xffe060), Hex(0xf04810), vertex.position.y * 2);
        });
    wall.Draw((flame + flame.Scaled(0.7f).Moved({0.14f, 0, 0}).MirroredX()).Moved({0, 0, 0.25f}),
              {.name = "flames", .unlit = true});
    wall.Light({0, 0.4f, 0.4f}, {.color = Hex(0xff9440), .day = 0.4f, .night = 0.7f, .radius = 0.2f});
    wall.Barrier({-0.75f, 0}, {0.75f, 0.42f});
}

void Bookcase(const Site& wall) {
    constexpr Paint kBindings[] = {kRed, kPine, kOchre, kNavy, kCream, kPetrol};
    constexpr float kShelf = 0.42f;
    Random random(wall.Seed());
    Mesh bookcase = Ledge({0.56f, 0, 0}, {0.6f, 1.8f, 0.3f}, kWalnut).MirroredX() +
                    Ledge({-0.56f, 0.06f, 0}, {0.56f, 0.1f, 0.3f}, kWalnut).Repeated(5, {0, kShelf, 0});
    for (int i = 0; i < 32; ++i) {
        // Eight books on each of four shelves, with the odd shelves pushed 0.17 m right. The
        // division by 8 has to stay in integers: book 10 is on shelf 1 in place 2, at x = -0.55 +
        // 0.23 + 0.17 = -0.15 and y = 0.52. The last book of a pushed shelf ends at 0.525, short
        // of the upright at 0.56.
        const vec3 corner(-0.55f + i % 8 * 0.115f + (i / 8 % 2) * 0.17f, 0.1f + i / 8 * kShelf, 0);
        // At most 0.34 m high, as there are 0.38 m between one board and the next.
        const vec3 size(0.1f, random.Range(0.22f, 0.34f), 0.24f);
        bookcase += Ledge(corner, corner + size, random.Pick(kBindings));
    }
    wall.Draw(bookcase);
    wall.Barrier({-0.6f, 0}, {0.6f, 0.3f});
}

Mesh Landscape() {
    // Sky, sun and hills lie 4 mm apart, in that order, so that the nearer covers the farther.
    return Ledge({-0.45f, -0.33f, 0}, {0.45f, 0.33f, 0.03f}, kBrass) +
           Panel({-0.39f, -0.27f}, {0.39f, 0.27f}, 0.034f, kSky) +
           Polygon(Circle(0.08f, 10)).Moved({0.18f, 0.12f, 0.038f}).Painted(kYellow) +
           Polygon(
               {{-0.39f, -0.27f}, {0.39f, -0.27f}, {0.39f, -0.02f}, {0.12f, -0.12f}, {-0.18f, 0.08f}, {-0.39f, -0.06f}})
               .Moved({0, 0, 0.042f})
               .Painted(kLeaf);
}

/// For the inside of a window, facing -Z, and seen from the street too.
Mesh Curtains(const Opening& window) {
    // Past the reveal on either side: no further, so that they keep clear of the open door beside them.
    constexpr float kOverhang = 0.1f;
    const float half = window.width / 2 + kOverhang, top = window.Top() + 0.2f;
    // The outer edge hangs straight at `half`, while the inner one is gathered from 0.5 m of width
    // at the top to 0.28 m at the bottom. The folds depend on the 8 steps across: at eighths of
    // `u` the cosine is 1, -1, 1 and so on, whereas 4 steps would hit 1 every time and leave the
    // cloth flat.
    const Mesh drape = Surface(8, 2, [&](float u, float v) {
        return vec3(half - u * (0.28f + 0.22f * v * v), glm::mix(window.sill - 0.25f, top, v),
                    0.035f * std::cos(u * 8 * kPi));
    });
    return (TwoSided(drape).Painted(kRed).MirroredX() +
            Bar({-half - 0.08f, top, 0}, {half + 0.08f, top, 0}, 0.025f, kWalnut))
        .Moved({window.x, 0, -0.42f});
}

Mesh RoundRug() {
    const auto ring = [](float outer, float inner, Paint paint) {
        // The rings meet edge to edge without overlapping, so all of them can lie at the same
        // height. An inner radius of 0 closes the middle.
        return Lathe({{outer, 0.01f}, {inner, 0.01f}}, 20).Painted(paint);
    };
    return ring(1.15f, 1, kWine) + ring(1, 0.85f, kCream) + ring(0.85f, 0.5f, kEmber) + ring(0.5f, 0.4f, kCream) +
           ring(0.4f, 0, kPetrol);
}

void Furnish(const Site& inside, const Room& room) {
    const Site back = BackWall(inside, room), left = LeftWall(inside, room), right = RightWall(inside, room);
    // Both potted plants take from this generator in turn, so a new draw before them changes their
    // shape.
    Random random(inside.Seed());
    Bed(back.At({-2.2f, 0, 0}));
    back.Draw(Landscape().Scaled(1.4f).Moved({-2.2f, 1.85f, 0}));
    // The shelf's top is its y = 0, so the pots need no height of their own and the whole is
    // raised together.
    left.Draw((WallShelf(1.3f, 0.22f, kOak) + HerbPot().Moved({-0.4f, 0, 0.11f}).Repeated(3, {0.4f, 0, 0}))
                  .Moved({1.2f, 1.6f, 0}));
    Fireplace(back.At({0.4f, 0, 0}));
    Bookcase(back.At({2.2f, 0, 0}));
    Armchair(inside.At({2.45f, 0, -3.45f}, -100));
    right.Prop(Table({1.1f, 0.75f, 0.8f}, kOak, kWhite).Moved({1.1f, 0, 0.45f}) + HerbPot().Moved({1.1f, 0.75f, 0.4f}));
    right.Prop(Chair(kPetrol).Rotated({0, 90, 0}).Moved({0.4f, 0, 0.45f}));
    right.Draw(Landscape().Moved({0.9f, 1.8f, 0}));
    // A chest with three drawer fronts 0.26 m apart. The top one ends at 0.84, under the chest's
    // top at 0.9 where the plant stands.
    left.Prop(
        Ledge({-1.9f, 0, 0}, {-0.7f, 0.9f, 0.45f}, kWalnut, 0.02f) +
        (Ledge({-1.82f, 0.1f, 0.44f}, {-0.78f, 0.32f, 0.47f}, kOak) + Bead(0.03f, kBrass).Moved({-1.3f, 0.21f, 0.48f}))
            .Repeated(3, {0, 0.26f, 0}) +
        PottedPlant(0.6f, random).Moved({-1.55f, 0.9f, 0.22f}));
    inside.Draw(RoundRug().Moved({0.1f, 0, -2.5f}));
    inside.Prop(PottedPlant(1.2f, random).Moved({-2.85f, 0, -2.65f}));
    Pendant(inside.At({0.9f, room.height, -1.7f}), kYellow, 4.4f);
    Pendant(inside.At({-1, room.height, -3.6f}), kYellow, 4.4f);
}

}  // namespace

Openings Home(const Site& site, const House& house) {
    // The door under the gable and a window under each of the others: three bays, as upstairs. A house door is
    // narrower than a shop's, and it has to be, so that its leaf folds back against the bare wall between it and the
    // left window, clear of that window's curtains.
    const std::vector<float> bays = BayCenters(house.width);
    const Opening doorway{bays[1], 0, 1, 2.35f};
    constexpr float kSill = 1.05f, kWindowWidth = 0.95f, kWindowHeight = 1.35f;
    const Room room{3.2f,
                    -5.4f,
                    {Finish::planks, kOak},
                    0xffe6c0,
                    {Finish::planks, kTeal},
                    0.85f,
                    {doorway,
                     {bays.front(), kSill, kWindowWidth, kWindowHeight},
                     {bays.back(), kSill, kWindowWidth, kWindowHeight}}};
    const Site inside = BuildRoom(site, "home", room, house.width / 2);
    Furnish(inside, room);

    Random random(site.Seed());
    for (const Opening& opening : room.openings) {
        site.Draw(Surround(opening, 0.13f, room.wallThickness, kCream));
        // A sill of exactly 0 marks the door, which gets the surround and nothing else from this
        // loop. A window down to the floor would be skipped as well.
        if (opening.sill == 0) continue;
        Shutters(site, opening, house.woodwork, random);
        site.Draw(GlazingBars(opening, 2, kWhite));
        site.Prop(FlowerBox(1.2f, kPetrol, random).Moved({opening.x, opening.sill - 0.27f, 0.05f}));
        inside.Prop(Curtains(opening));
    }
    site.Draw(Extrude(RoundedRectangle({1.3f, 0.42f}, 0.15f), 0.08f).Painted(kPetrol).Moved({doorway.x, 2.85f, 0}) +
              Words("HOME", {doorway.x, 2.85f, 0.046f}, 0.22f, 1, kWhite));
    constexpr float kLanternOut = 0.42f;  // From each jamb: beside the door's surround, clear of the shutters.
    for (const float side : {-1.f, 1.f}) {
        WallLantern(site.At({doorway.x + side * (doorway.width / 2 + kLanternOut), 2.75f, 0}));
    }
    // In a house 7 m wide, the left jamb is at -0.5 and the open leaf, about 1 m wide, reaches to
    // about -1.5. The left window is centred on -2.17 and its curtains end at -2.17 + 0.475 + 0.1
    // = -1.59, so a wider door or window soon makes them collide.
    HangDoor(site, "home_door", doorway, 0.2f, FrontSkirtingFace(room), GlazedLeaf(doorway, kRed), HingeAxis::y);
    MarkDoorstep(site, "home", doorway, "home_arrow");

    site.Marker("player_start", {0, 0, -4.2f}, vec3(0));
    site.Marker("view_home", {0.2f, 1.6f, -0.6f}, {0, 1.2f, -5});
    // Reaches 0.8 m out into the street, so that standing in the doorway still counts as being in
    // it, but the doorstep 1.5 m out does not.
    site.Trigger("start_area", {-room.halfWidth, 0, room.back}, {room.halfWidth, room.height, 0.8f});
    RoomTrigger(site, room, "day_end_trigger");
    return room.openings;
}

}  // namespace art::town
