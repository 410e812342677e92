#pragma once

#include <string>

#include "kit/model.h"
#include "town/finishes.h"

namespace art::town {

/// The street runs along X between these, with facades at plus and minus kFacadeLine on Z.
constexpr float kStreetEnd = 30;
constexpr float kFacadeLine = 4.5f;
/// The stall's lot and the square opposite lie between these on X.
constexpr float kSquareWest = -1;
constexpr float kSquareEast = 12;
/// The invisible ceiling over the whole town.
constexpr float kLidHeight = 5;
/// Metres above the street: what is drawn higher stands over everyone's head, so nobody walks into it.
constexpr float kCrown = 2;

/// A place to build at: a local frame in the town, and the area whose merged mesh takes what is drawn there.
/// By convention a building's frame has its origin at the foot of its facade and +Z pointing out to the street.
class Site {
public:
    explicit Site(Model& town) : town_(&town) {}

    [[nodiscard]] Site At(vec3 position, float yawDegrees = 0) const;
    /// Draws into an area of its own, in place of the stretch of street that it stands in.
    [[nodiscard]] Site In(std::string area) const;

    void Draw(const Mesh& mesh, Finish finish = Finish::paint) const;
    void Draw(const Mesh& mesh, const Material& material) const;
    /// Draws something that stands in people's way and gives it a body: a box around all of it that is lower than
    /// kCrown, upright in this site's frame, so that walkers, guests and the player go round it and the navigation
    /// mesh leaves it out. Turn the site, not the mesh, for a prop that stands askew, or the box takes in more than is
    /// drawn; draw each of several props apart, or the box takes in the gaps between them.
    void Prop(const Mesh& mesh, Finish finish = Finish::paint) const;
    /// The node of the area given to In().
    Node& Area() const { return Group("town_" + area_); }
    void Light(vec3 position, const Lamp& lamp) const;

    /// A fixed collider between two corners.
    void Solid(vec3 corner, vec3 opposite) const;
    /// A collider on a ground plan (x, z) that reaches the lid, so that nothing can come to rest on or behind it.
    void Barrier(vec2 corner, vec2 opposite) const;
    void Trigger(const std::string& name, vec3 corner, vec3 opposite) const;

    /// A node for the game to find.
    Node& Add(const std::string& name, const Pose& pose = {}) const;
    /// Where a node added earlier stands, in this site's frame.
    Pose PoseOf(const std::string& name) const;
    /// An empty node that looks at a point.
    void Marker(const std::string& name, vec3 position, vec3 target) const;
    /// A marker for a pointer arrow, which looks straight down.
    void ArrowMarker(const std::string& name, vec3 position) const;
    void AddClip(Clip clip) const { town_->clips.push_back(std::move(clip)); }

    /// The same number whenever something is built on this spot.
    std::uint32_t Seed() const;

private:
    Pose InTown(const Pose& pose) const;
    Node& Group(const std::string& name) const;
    Node& AddNumbered(const std::string& kind, vec3 position) const;

    Model* town_;
    Pose pose_;
    std::string area_;
};

}  // namespace art::town
