/*
 * Builds the shell of a room behind a facade, with the colliders around it, and gives out sites to
 * furnish it on. BuildRoom draws floor, ceiling and walls into a "_shell" area, and returns a site
 * with the same frame but in the room's own area, which also takes the beams. The plain walls are
 * drawn on the sites that BackWall, LeftWall and RightWall give, so furniture placed on those
 * lines up with them. BuildRoom and Colliders read the first opening as the doorway, so `openings`
 * must not be empty.
 */
#include "town/room.h"

#include "town/house.h"

namespace art::town {
namespace {

constexpr vec2 kFrontSkirting(0.85f, 0.015f);  ///< Height and depth.

float MiddleOf(const Room& room) {
    return (room.back - room.wallThickness) / 2;
}

void PlainWall(const Site& wall, const Room& room, float half) {
    wall.Draw(Panel({-half, room.dadoHeight}, {half, room.height}, 0, room.walls), Finish::plaster);

    wall.Draw(Panel({-half, 0}, {half, room.dadoHeight}, 0, room.dado.paint), room.dado.finish);
    wall.Draw(Ledge({-half, room.dadoHeight, 0}, {half, room.dadoHeight + 0.06f, 0.025f}, kWalnut), Finish::plaster);
}

void FrontWall(const Site& site, const Room& room) {
    // Mirrors z to turn a wall that faces +Z into the inner face of the front wall. A half turn
    // would swap left and right as well, and the openings would no longer match the facade.
    const auto inside = [&](const Mesh& mesh) { return mesh.Scaled({1, 1, -1}).Moved({0, 0, -room.wallThickness}); };
    const float half = room.halfWidth;
    site.Draw(inside(PiercedWall({-half, 0}, {half, room.height}, room.openings, room.walls)), Finish::plaster);
    site.Draw(inside(Skirting(-half, half, kFrontSkirting, room.openings, room.dado.paint)), room.dado.finish);
    for (const Opening& opening : room.openings)
        site.Draw(inside(Surround(opening, 0.07f, 0, kWhite)), Finish::plaster);
}

void Colliders(const Site& site, const Room& room, float lot) {
    // The boxes fill the lot beside, behind and above the room, and the front wall too, except for
    // the doorway. The windows are therefore closed to walkers, although they are open in the
    // mesh.
    const Opening& doorway = room.openings.front();
    const float front = -room.wallThickness;
    site.Barrier({-lot, -kHouseDepth}, {-room.halfWidth, 0});
    site.Barrier({room.halfWidth, -kHouseDepth}, {lot, 0});
    site.Barrier({-lot, -kHouseDepth}, {lot, room.back});
    site.Solid({-lot, room.height, room.back}, {lot, kLidHeight, 0});
    site.Solid({-lot, doorway.Top(), front}, {lot, kLidHeight, 0});
    site.Barrier({-lot, front}, {doorway.Left(), 0.04f});
    site.Barrier({doorway.Right(), front}, {lot, 0.04f});
}

}  // namespace

Site BackWall(const Site& site, const Room& room) {
    return site.At({0, 0, room.back});
}

Site LeftWall(const Site& site, const Room& room) {
    return site.At({-room.halfWidth, 0, MiddleOf(room)}, 90);
}

Site RightWall(const Site& site, const Room& room) {
    return site.At({room.halfWidth, 0, MiddleOf(room)}, -90);
}

Site BuildRoom(const Site& lot, const std::string& name, const Room& room, float lotHalfWidth) {
    const Site site = lot.In(name + "_shell"), inside = lot.In(name);
    const float half = room.halfWidth, front = -room.wallThickness;
    const Opening& doorway = room.openings.front();
    site.Draw(Floor({-half, room.back}, {half, front}, 0, room.floor.paint), room.floor.finish);
    site.Draw(Floor({doorway.Left(), front}, {doorway.Right(), 0}, 0, kDarkStone), Finish::plaster);
    site.Draw(Floor({-half, room.back}, {half, front}, room.height, kWhite).Flipped(), Finish::plaster);
    // With the back at -6 and a wall of 0.3, the depth of 5.7 gives 4 beams, spaced 1.14 apart and
    // from both walls.
    const int beams = static_cast<int>((front - room.back) / 1.2f);
    const float spacing = (front - room.back) / (beams + 1);
    const Mesh beam = Block({-half, room.height - 0.13f, -0.07f}, {half, room.height, 0.07f}, kWalnut);
    inside.Draw(beam.Moved({0, 0, room.back + spacing}).Repeated(beams, {0, 0, spacing}));

    PlainWall(BackWall(site, room), room, half);
    PlainWall(LeftWall(site, room), room, (front - room.back) / 2);
    PlainWall(RightWall(site, room), room, (front - room.back) / 2);
    FrontWall(site, room);
    Colliders(site, room, lotHalfWidth);

    // Adds 0.06 on each side, so the box reaches just past the room's surfaces.
    constexpr float kMargin = 0.12f;
    const vec3 size(2 * half, room.height, front - room.back);
    site.Add(name + "_enclosure", {.position = {0, room.height / 2, MiddleOf(room)}, .scale = size + kMargin});
    return inside;
}

float FrontSkirtingFace(const Room& room) {
    return -room.wallThickness - kFrontSkirting.y;
}

void RoomTrigger(const Site& site, const Room& room, const std::string& name) {
    // Ends 0.3 short of the inner wall face, which leaves the doorway itself outside the trigger.
    site.Trigger(name, {-room.halfWidth, 0, room.back}, {room.halfWidth, room.height, -room.wallThickness - 0.3f});
}

Mesh GlazingBars(const Opening& window, int columns, Paint paint) {
    constexpr float kInset = -0.08f;
    // A sill of 0.95 and a height of 1.5 put the transom at 2. The columns + 1 uprights include
    // one at each jamb.
    const float transom = window.sill + window.height * 0.7f, step = window.width / columns;
    return Bar({window.Left(), transom, kInset}, {window.Right(), transom, kInset}, 0.025f, paint) +
           Bar({window.Left(), window.sill, kInset}, {window.Left(), window.Top(), kInset}, 0.025f, paint)
               .Repeated(columns + 1, {step, 0, 0});
}

}  // namespace art::town
