#include "engine/graphics/contact_shadow.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/physics/physics_world.h"

namespace ember {
namespace {

/// Metres above the object's origin from which the surface is sought, since feet may sink a little into a kerb.
constexpr float kSearchLift = 0.15f;
/// The least upward part of a surface's normal on which a level patch still looks right.
constexpr float kMinLevelness = 0.9f;

}  // namespace

std::optional<ContactShadow::Patch> ContactShadow::FindPatch() {
    if (std::exchange(poseVersion_, Object().PoseVersion()) == Object().PoseVersion()) return patch_;
    patch_.reset();
    const Vec3 origin = Object().Position();
    const auto hit =
        App().Physics().Raycast(origin + kUp * kSearchLift, -kUp, kSearchLift + kMaxHeight, MaskOf(Layer::world));
    if (hit && hit->normal.y >= kMinLevelness && !hit->object->IsWithin(Object())) {
        const float height = std::max(0.0f, origin.y - hit->point.y);
        patch_ = {hit->point, radius * Object().WorldScale().x, 1 - height / kMaxHeight};
    }
    return patch_;
}

}  // namespace ember
