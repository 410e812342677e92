/*
 * Samples keyframe tracks into node poses and blends whole poses, with slerp for rotations and
 * linear mixing for the rest.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace ember {
namespace {

// The quaternion's constructor takes w first, whereas keys store it last.
glm::quat ToRotation(const glm::vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

NodePose Blend(const NodePose& from, const NodePose& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

void Track::Sample(float time, NodePose& pose) const {
    // Counts the keys at or before the time. With keys at 0, 1 and 3, time 2 gives 2, so keys 1
    // and 2 are mixed at weight 0.5. Before the first key or past the last, both indices coincide
    // and the weight is 0, which also avoids dividing by zero.
    const std::size_t passed = std::ranges::upper_bound(times, time) - times.begin();
    const std::size_t before = passed > 0 ? passed - 1 : 0;
    const std::size_t after = stepped ? before : std::min(passed, times.size() - 1);
    const float weight = after == before ? 0 : (time - times[before]) / (times[after] - times[before]);
    const glm::vec4& from = values[before];
    const glm::vec4& to = values[after];
    switch (property) {
        case Property::position: pose.position = glm::mix(from, to, weight); break;
        case Property::rotation: pose.rotation = glm::slerp(ToRotation(from), ToRotation(to), weight); break;
        case Property::scale: pose.scale = glm::mix(from, to, weight); break;
    }
}

ClipPtr MakeClip(float duration, std::function<void(float time)> apply) {
    return std::make_shared<const Clip>(Clip{.duration = duration, .apply = std::move(apply)});
}

}  // namespace ember
