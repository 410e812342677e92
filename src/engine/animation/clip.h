#pragma once

#include <functional>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace ember {

/// A node's pose relative to its parent.
struct NodePose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

NodePose Blend(const NodePose& from, const NodePose& to, float weight);

/// The keys of one property of one node.
struct Track {
    enum class Property { position, rotation, scale };

    /// Names from the model's root down to the node. An animator takes the longest tail of it that leads from its own
    /// object to another, so one clip serves every copy of a prop.
    std::vector<std::string> path;
    Property property = Property::position;
    bool stepped = false;           ///< Jumps from key to key.
    std::vector<float> times;       ///< Seconds, rising; at least one.
    std::vector<glm::vec4> values;  ///< One for each time; a rotation is x, y, z, w.

    void Sample(float time, NodePose& pose) const;
};

/// A piece of animation: tracks from a model, or a function written in code.
struct Clip {
    std::string name;
    float duration = 0;  ///< Seconds.
    std::vector<Track> tracks;
    std::function<void(float time)> apply;
    bool movesSkin = false;  ///< Its nodes are bones, whose pose matters only to the picture.
};

using ClipPtr = std::shared_ptr<const Clip>;

/// A clip that calls `apply` each frame with the seconds since its start, from 0 to `duration`.
ClipPtr MakeClip(float duration, std::function<void(float time)> apply);

}  // namespace ember
