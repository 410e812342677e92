#include "town/doors.h"

namespace art::town {

Mesh GlazedLeaf(const Opening& doorway, Paint paint) {
    constexpr float kThickness = 0.06f, kStile = 0.15f;
    constexpr float kUndercut = 0.02f;  // Clears the mats and rugs that it swings over.
    constexpr float kHeadGap = 0.005f;
    const float width = doorway.width - kLatchGap, height = doorway.height - kHeadGap;
    const Opening glazing{width / 2, 1.15f, width - 2 * kStile, height - 1.15f - kStile};
    const Mesh frame =
        Extrude({{0, kUndercut}, {width, kUndercut}, {width, height}, {0, height}}, kThickness, 0, {glazing.Edge()});
    const float middle = glazing.sill + glazing.height / 2;
    const Mesh bars = Bar({width / 2, glazing.sill, 0}, {width / 2, glazing.Top(), 0}, 0.022f, paint) +
                      Bar({kStile, middle, 0}, {width - kStile, middle, 0}, 0.022f, paint);
    const Mesh panel = Ledge({kStile, 0.32f, 0}, {width / 2 - 0.04f, 0.98f, 0.05f}, paint).Tinted(Color(1.3f));
    const Mesh face = panel.Repeated(2, {width / 2 + 0.04f - kStile, 0, 0}) +
                      Panel({0.04f, 0.04f}, {width - 0.04f, 0.2f}, 0.034f, kBrass) +
                      Icosphere(0.04f, 0).Painted(kBrass).Moved({width - 0.08f, 1.06f, 0.06f});
    return frame.Painted(paint) + bars + face + face.Scaled({1, 1, -1});
}

void HangDoor(const Site& site, const std::string& name, const Opening& doorway, float inset, float foldsAgainst,
              const Mesh& leaf, HingeAxis axis) {
    // The game measures its distance to a door from the origin, so that is neither on the floor nor overhead.
    constexpr float kOriginHeight = 0.45f;
    // Metres between the open leaf, knobs and all, and what it folds against: room for rounding, and for no more.
    constexpr float kClearance = 0.005f;
    // Between the leaf and the jamb on its hinge's side, so that they never quite meet.
    constexpr float kHingeGap = 0.003f;
    // A half turn about a pin at z = pin takes z to 2 pin - z, so that the side of the leaf furthest from that plane
    // while it is shut comes to lie nearest it.
    const bool outward = foldsAgainst > -inset;
    const Bounds bounds = leaf.GetBounds();
    const float nearest = outward ? foldsAgainst + kClearance : foldsAgainst - kClearance;
    const float pin = (nearest - inset + (outward ? bounds.max.z : bounds.min.z)) / 2;
    const Pose hinge = At({doorway.Left() + kHingeGap, kOriginHeight, pin}, {axis == HingeAxis::z ? -90 : 0, 0, 0});
    const Mesh local = leaf.Moved({0, -kOriginHeight, -inset - pin}).Posed({.rotation = glm::inverse(hinge.rotation)});
    site.Add(name + "_hinge", hinge).Add(name, local, MaterialOf(Finish::paint)).FitCollider().Moves();
}

void MarkDoorstep(const Site& site, const std::string& place, const Opening& doorway, const std::string& arrow) {
    // Where it is seen on coming up to the door, and bobs clear of the lintel.
    constexpr float kArrowOut = 0.8f, kArrowUnderHead = 0.2f;
    site.Marker(place + "_doorstep", {doorway.x, 0, kDoorstep}, {doorway.x, 0, 0});
    if (!arrow.empty()) site.ArrowMarker(arrow, {doorway.x, doorway.Top() - kArrowUnderHead, kArrowOut});
}

}  // namespace art::town
