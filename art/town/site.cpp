/*
 * Places meshes, colliders, lamps and named nodes in one town model, which must outlive the sites
 * that point to it. A Site is a small value with a pose and an area name: At and In return altered
 * copies, and local poses pass through InTown on their way into the model. Meshes are merged into
 * the node of their area, or of a stretch of street if none is set. Solids and lights are gathered
 * in numbered groups instead.
 */
#include "town/site.h"

#include <algorithm>

#include "kit/noise.h"

namespace art::town {
namespace {

/// The street is merged in three stretches, so that those behind the camera can be skipped.
std::string StretchAt(float x) {
    // With the margin, the middle stretch runs from -3 to 14.
    constexpr float kMargin = 2;
    return x < kSquareWest - kMargin ? "west" : x > kSquareEast + kMargin ? "east" : "middle";
}

bool LiesOnGround(vec3 center, vec3 normal) {
    return normal.y < -0.99f && center.y < 0.03f;
}

}  // namespace

Site Site::At(vec3 position, float yawDegrees) const {
    Site site = *this;
    site.pose_ = InTown(art::At(position, {0, yawDegrees, 0}));
    return site;
}

Site Site::In(std::string area) const {
    Site site = *this;
    site.area_ = std::move(area);
    return site;
}

void Site::Draw(const Mesh& mesh, Finish finish) const {
    // Lamp finishes go to the shared "lamps" area even when the site has an area of its own.
    const bool isLamp = finish == Finish::streetLamp || finish == Finish::roomLamp;
    (isLamp ? In("lamps") : *this).Draw(Patterned(mesh, finish), MaterialOf(finish));
}

void Site::Draw(const Mesh& mesh, const Material& material) const {
    // Faces are tested after posing, because LiesOnGround needs heights in the town. Without an
    // area, the whole mesh goes to the stretch that holds its centre, even if it reaches into the
    // next.
    const Mesh placed = mesh.Posed(pose_).Filtered(std::not_fn(LiesOnGround));
    (area_.empty() ? In(StretchAt(placed.GetBounds().Center().x)) : *this).Area().Draw(placed, material);
}

void Site::Prop(const Mesh& mesh, Finish finish) const {
    Draw(mesh, finish);
    // The bounds of what is drawn lower than kCrown: the corners under it, and where edges cross it.
    Bounds reach;
    const auto height = [&](vec3 point) { return InTown({point}).position.y - kCrown; };
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const vec3 a = mesh.vertices[mesh.indices[corner]].position;
        // The next corner of the same triangle: corners 3, 4 and 5 lead to 4, 5 and 3.
        const vec3 b = mesh.vertices[mesh.indices[corner - corner % 3 + (corner + 1) % 3]].position;
        if (height(a) < 0) reach.Include(a);
        // An edge from 1 m to 4 m up has heights -1 and 2, so the mix is 1/3 and the point lies
        // exactly at kCrown.
        if (height(a) * height(b) < 0) reach.Include(glm::mix(a, b, height(a) / (height(a) - height(b))));
    }
    // The bounds stay inverted when nothing lies below kCrown, and then there is no collider.
    if (reach.min.x <= reach.max.x) Solid(reach.min, reach.max);
}

void Site::Light(vec3 position, const Lamp& lamp) const {
    AddNumbered("light", position).extras.lamp = lamp;
}

void Site::Solid(vec3 corner, vec3 opposite) const {
    AddNumbered("solid", (corner + opposite) / 2.f).Collider(vec3(0), glm::abs(opposite - corner));
}

void Site::Barrier(vec2 corner, vec2 opposite) const {
    Solid({corner.x, 0, corner.y}, {opposite.x, kLidHeight, opposite.y});
}

void Site::Trigger(const std::string& name, vec3 corner, vec3 opposite) const {
    Add(name, {(corner + opposite) / 2.f}).Trigger(vec3(0), glm::abs(opposite - corner));
}

Node& Site::Add(const std::string& name, const Pose& pose) const {
    return town_->Add(name, InTown(pose));
}

Pose Site::PoseOf(const std::string& name) const {
    const Pose& placed = town_->Find(name).pose;
    // Undoes InTown: the offset is taken first and then turned back. InTown leaves scale alone, so
    // it is passed on here too.
    const glm::quat turn = glm::inverse(pose_.rotation);
    return {turn * (placed.position - pose_.position), turn * placed.rotation, placed.scale};
}

void Site::Marker(const std::string& name, vec3 position, vec3 target) const {
    Add(name, {position, glm::quatLookAt(Direction(target - position), vec3(0, 1, 0))});
}

void Site::ArrowMarker(const std::string& name, vec3 position) const {
    // Straight down is parallel to the up vector that Marker uses, which leaves the roll
    // undefined, so the turn is given outright.
    Add(name, art::At(position, {-90, 0, 0}));
}

std::uint32_t Site::Seed() const {
    // Only the position counts, rounded to eighths of a metre: x = 1 and x = 1.01 both give 8.
    const glm::ivec3 spot = glm::round(pose_.position * 8.f);
    return Hash(spot.x + Hash(spot.y + Hash(spot.z)));
}

Pose Site::InTown(const Pose& pose) const {
    return {pose_.position + pose_.rotation * pose.position, pose_.rotation * pose.rotation, pose.scale};
}

Node& Site::Group(const std::string& name) const {
    const auto found = std::ranges::find(town_->children, name, &Node::name);
    return found != town_->children.end() ? *found : town_->Add(name);
}

Node& Site::AddNumbered(const std::string& kind, vec3 position) const {
    Node& group = Group(kind + "s");
    // The number is the count of nodes already in the group, so these names depend on the order of
    // calls.
    return group.Add(kind + "_" + std::to_string(group.children.size()), InTown({position}));
}

}  // namespace art::town
