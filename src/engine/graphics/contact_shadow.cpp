#include "engine/graphics/contact_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/physics/physics_world.h"

namespace ember {
namespace {

/// Metres above the object's origin from which the surface is sought, since feet may sink a little into a kerb.
constexpr float kSearchLift = 0.15f;
/// The least upward part of a surface's normal on which a level patch still looks right.
constexpr float kMinLevelness = 0.9f;
/// Metres between an item's surface and the object's origin, at most, for the object to count as standing on it.
/// Past it, an item in a rack or one overlapping the object would take a patch meant for the floor.
constexpr float kRestingGap = 0.01f;
/// How many colliders of the object itself, or of items it does not stand on, the search may pass on its way down.
constexpr int kMaxPassed = 4;
/// Metres below a passed collider's surface from which the search goes on.
constexpr float kPastSurface = 0.001f;

}  // namespace

std::optional<ContactShadow::Patch> ContactShadow::FindPatch() {
    if (std::exchange(poseVersion_, Object().PoseVersion()) == Object().PoseVersion()) return patch_;
    patch_.reset();
    const Vec3 origin = Object().Position();
    const float lowest = origin.y - kMaxHeight;
    Vec3 from = origin + kUp * kSearchLift;
    for (int passed = 0; passed <= kMaxPassed; ++passed) {
        const auto hit = App().Physics().Raycast(from, -kUp, from.y - lowest, MaskOf(Layer::world, Layer::items));
        if (!hit) break;
        const bool standsOn =
            hit->object->GetLayer() == Layer::world || std::abs(hit->point.y - origin.y) <= kRestingGap;
        if (hit->object->IsWithin(Object()) || !standsOn) {
            from = hit->point - kUp * kPastSurface;
            continue;
        }
        if (hit->normal.y >= kMinLevelness) {
            const float height = std::max(0.0f, origin.y - hit->point.y);
            patch_ = {hit->point, radius * Object().WorldScale().x, 1 - height / kMaxHeight};
        }
        break;
    }
    return patch_;
}

}  // namespace ember
