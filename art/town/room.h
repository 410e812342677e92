#pragma once

#include "town/walls.h"

namespace art::town {

struct Covering {
    Finish finish;
    Paint paint;
};

/// A room behind a facade at z = 0, centred on x = 0.
struct Room {
    float halfWidth;
    float back;  ///< The z of the back wall.
    Covering floor;
    Paint walls;
    Covering dado;  ///< The lower part of the walls.
    float dadoHeight;
    Openings openings;  ///< In the facade: the doorway first, then the windows.
    float wallThickness = 0.3f;
    float height = 3.1f;
};

/// Floor, walls, beamed ceiling and their colliders, which fill the lot out to `lotHalfWidth`. Returns the site to
/// furnish it on: an area of its own, which the game does not draw from far away.
Site BuildRoom(const Site& lot, const std::string& name, const Room& room, float lotHalfWidth);
/// The sites on a room's walls, in the middle of each and facing in.
Site BackWall(const Site& site, const Room& room);
Site LeftWall(const Site& site, const Room& room);
Site RightWall(const Site& site, const Room& room);
/// The z of the face of the skirting along the inside of its front wall, which a door that opens inward folds back
/// against.
float FrontSkirtingFace(const Room& room);
/// A trigger that fills the room.
void RoomTrigger(const Site& site, const Room& room, const std::string& name);
/// Glazing bars for a window that can be seen through.
Mesh GlazingBars(const Opening& window, int columns, Paint paint);

}  // namespace art::town
