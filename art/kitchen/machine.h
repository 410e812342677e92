#pragma once

#include <functional>
#include <string>

#include "kit/model.h"

namespace art {

/// A machine in the kitchen, with the hidden parts that it shows while it runs and the clip that moves them.
class Machine {
public:
    Machine(Model& kitchen, const std::string& name, const Mesh& mesh, const Pose& pose);

    /// Narrows the collider to the machine's body, so that it hides nothing that is put on or under it.
    void Body(vec3 corner, vec3 opposite);
    /// A pose in the machine's space, as one in the kitchen.
    Pose Place(vec3 offset, vec3 eulerDegrees = vec3(0)) const;

    using Motion = std::function<Pose(float phase)>;
    /// Adds a part that shows during a run.
    void WhileWorking(const std::string& part, const Mesh& mesh, const Material& material, const Motion& motion);
    /// Adds a part that always shows, and moves during a run.
    void Moving(const std::string& part, const Mesh& mesh, const Motion& motion);
    void Pours(vec3 spout, float length, std::uint32_t srgb);
    void Steams(vec3 vent);
    /// Bits that hop about over a point.
    void Scatters(const Mesh& bits, vec3 point);

private:
    void Animate(const std::string& part, const Motion& motion);

    Model& kitchen_;
    Node& node_;
    std::size_t clip_;
};

}  // namespace art
