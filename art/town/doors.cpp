#include "town/doors.h"

namespace art::town {

Mesh GlazedLeaf(const Opening& doorway, Paint paint) {
    constexpr float kThickness = 0.06f, kStile = 0.15f;
    const float width = doorway.width, height = doorway.height;
    const Opening glazing{width / 2, 1.15f, width - 2 * kStile, height - 1.15f - kStile};
    const Mesh frame =
        Extrude({{0, 0.01f}, {width, 0.01f}, {width, height}, {0, height}}, kThickness, 0, {glazing.Edge()});
    const float middle = glazing.sill + glazing.height / 2;
    const Mesh bars = Bar({width / 2, glazing.sill, 0}, {width / 2, glazing.Top(), 0}, 0.022f, paint) +
                      Bar({kStile, middle, 0}, {width - kStile, middle, 0}, 0.022f, paint);
    const Mesh panel = Ledge({kStile, 0.32f, 0}, {width / 2 - 0.04f, 0.98f, 0.05f}, paint).Tinted(Color(1.3f));
    const Mesh face = panel.Repeated(2, {width / 2 + 0.04f - kStile, 0, 0}) +
                      Panel({0.04f, 0.04f}, {width - 0.04f, 0.2f}, 0.034f, kBrass) +
                      Icosphere(0.04f, 0).Painted(kBrass).Moved({width - 0.08f, 1.06f, 0.06f});
    return frame.Painted(paint) + bars + face + face.Scaled({1, 1, -1});
}

void HangDoor(const Site& site, const std::string& name, const Opening& doorway, float inset, const Mesh& leaf,
              HingeAxis axis) {
    // The game measures its distance to a door from the origin, so that is neither on the floor nor overhead.
    constexpr float kOriginHeight = 0.45f;
    const Pose hinge = At({doorway.Left(), kOriginHeight, -inset}, {axis == HingeAxis::z ? -90 : 0, 0, 0});
    const Mesh local = leaf.Moved({0, -kOriginHeight, 0}).Posed({.rotation = glm::inverse(hinge.rotation)});
    site.Add(name + "_hinge", hinge).Add(name, local, MaterialOf(Finish::paint)).FitCollider().Moves();
}

void MarkDoorstep(const Site& site, const std::string& place, const Opening& doorway) {
    site.Marker(place + "_doorstep", {doorway.x, 0, 1.5f}, {doorway.x, 0, 0});
}

}  // namespace art::town
