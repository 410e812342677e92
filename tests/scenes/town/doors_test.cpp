#include <fmt/core.h>

#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/business/customer_manager.h"
#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "game/interface/ui_controller.h"
#include "support/drawn_triangles.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kSwingTime = 2.5f;

/// Each door, in the order of a walk round the town, the doorstep that the player opens it from, and its swing.
constexpr struct {
    const char* door;
    const char* doorstep;
    float swing;
} kRoute[] = {{"home_door", "home_doorstep", 180},       {"butcher_door", "butcher_doorstep", 180},
              {"grocery_door", "grocery_doorstep", 180}, {"stall_door", "stall_doorstep", -180},
              {"veggie_door", "veggie_doorstep", 180},   {"stall_gate", "gate_doorstep", 180}};

/// Less than this either side of a surface is a touch, as of a leaf along its jamb or over the floor; more, and one
/// thing goes through the other.
constexpr float kTouch = 1e-3f;
/// Degrees. The free edge of the widest leaf moves 2.4 cm from one step to the next, less than any leaf is thick, so
/// the steps leave nothing out of what it sweeps.
constexpr float kStep = 1;
constexpr int kWindowSteps = 100;
/// Folds back against a picket fence, which is seen through anyway.
constexpr std::string_view kOpenWork = "stall_gate";

using Triangle = Mesh::Triangle;

/// A triangle of the scene, where it stands now.
struct Facet {
    const SceneObject* object;
    Triangle corners;
    Bounds bounds;
};

void AddFacets(const MeshRenderer& renderer, std::vector<Facet>& facets) {
    for (const Triangle& corners : DrawnTriangles(renderer)) {
        Facet& facet = facets.emplace_back(Facet{&renderer.Object(), corners});
        for (const Vec3& corner : corners) facet.bounds.Include(corner);
    }
}

/// Null for a triangle with no area.
std::optional<Vec3> NormalOf(const Triangle& triangle) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    if (glm::length(normal) < 1e-9f) return std::nullopt;
    return glm::normalize(normal);
}

/// Whether `triangle` reaches more than kTouch into both sides of the plane.
bool Straddles(const Triangle& triangle, Vec3 normal, Vec3 onPlane) {
    float least = 0, most = 0;
    for (const Vec3& corner : triangle) {
        least = std::min(least, glm::dot(corner - onPlane, normal));
        most = std::max(most, glm::dot(corner - onPlane, normal));
    }
    return least < -kTouch && most > kTouch;
}

bool Pierces(Vec3 from, Vec3 to, const Triangle& triangle, Vec3 normal) {
    const float a = glm::dot(from - triangle[0], normal), b = glm::dot(to - triangle[0], normal);
    if ((a > 0) == (b > 0)) return false;
    const Vec3 crossing = from + (to - from) * (a / (a - b));
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = triangle[(i + 1) % 3] - triangle[i];
        if (glm::dot(glm::cross(edge, crossing - triangle[i]), normal) < 0) return false;
    }
    return true;
}

/// Whether the two go through one another: each reaches well into both sides of the other, and an edge of one
/// passes through the other.
bool PassThrough(const Triangle& a, const Triangle& b) {
    const std::optional<Vec3> normalA = NormalOf(a), normalB = NormalOf(b);
    if (!normalA || !normalB || !Straddles(a, *normalB, b[0]) || !Straddles(b, *normalA, a[0])) return false;
    for (int i = 0; i < 3; ++i) {
        if (Pierces(a[i], a[(i + 1) % 3], b, *normalB) || Pierces(b[i], b[(i + 1) % 3], a, *normalA)) return true;
    }
    return false;
}

/// The least thickness of anything that can be thrown.
float NarrowestThrown() {
    float narrowest = std::numeric_limits<float>::max();
    for (const RigidBody* body : App().GetScene().FindAll<RigidBody>()) {
        const SceneObject& object = body->Object();
        if (object.GetLayer() != Layer::items) continue;
        for (const BoxCollider* box : object.GetAll<BoxCollider>()) {
            const Vec3 size = box->Size() * object.WorldScale();
            narrowest = std::min({narrowest, size.x, size.y, size.z});
        }
    }
    return narrowest;
}

/// Of everything drawn but `door` and people, the triangles that reach into the region.
std::vector<Facet> FacetsIn(const Bounds& region, const SceneObject& door) {
    std::vector<Facet> facets;
    for (const MeshRenderer* renderer : App().GetScene().FindAll<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        if (!object.IsShown() || object.IsWithin(door) || !renderer->joints.empty() ||
            !Overlap(renderer->WorldBounds(), region))
            continue;
        AddFacets(*renderer, facets);
        std::erase_if(facets, [&](const Facet& facet) { return !Overlap(facet.bounds, region); });
    }
    return facets;
}

/// Steps an open door or window back through its swing, from shut to where it stands, and fails for each thing
/// drawn in the town that it goes through on the way, but people, who step aside.
void ExpectClearSwing(DoorOpen& opener) {
    SceneObject& leaf = opener.isWindow ? opener.Object().Child(0) : opener.Object();
    const Quat openTurn = leaf.LocalRotation();
    const Vec3 openScale = leaf.LocalScale();
    // A door's leaf is shut in its hinge's frame; a window's shutter at its full length.
    const Quat shutTurn = opener.isWindow ? openTurn : kNoRotation;
    const Vec3 shutScale(openScale.x, openScale.y, opener.isWindow ? opener.doorCloseAngle : 1);
    const auto swing = [&](float t) {
        leaf.SetLocalRotation(Slerp(shutTurn, openTurn, t));
        leaf.SetLocalScale(glm::mix(shutScale, openScale, t));
    };
    const float degrees = glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(shutTurn, openTurn)))));
    const int steps = opener.isWindow ? kWindowSteps : static_cast<int>(std::ceil(degrees / kStep));

    std::vector<std::vector<Facet>> sweep(steps + 1);
    Bounds swept;
    for (int step = 0; step <= steps; ++step) {
        swing(float(step) / steps);
        for (const MeshRenderer* renderer : leaf.GetAll<MeshRenderer>()) AddFacets(*renderer, sweep[step]);
        for (const Facet& facet : sweep[step]) swept.Include(facet.bounds);
    }
    swing(1);
    std::set<const SceneObject*> struck;
    for (const Facet& other : FacetsIn(swept, opener.Object())) {
        for (int step = 0; step <= steps && !struck.contains(other.object); ++step) {
            for (const Facet& facet : sweep[step]) {
                if (!Overlap(facet.bounds, other.bounds) || !PassThrough(facet.corners, other.corners)) continue;
                const Vec3 at = facet.corners[0];
                ADD_FAILURE() << fmt::format("{} goes through {} {:.0f}% of its way open, near {:.2f} {:.2f} {:.2f}",
                                             opener.Object().name, other.object->name, 100.f * step / steps, at.x, at.y,
                                             at.z);
                struck.insert(other.object);
                break;
            }
        }
    }
}

/// An open door's collider, and the way to the wall that it folds back against.
class FoldedLeaf {
public:
    explicit FoldedLeaf(const SceneObject& leaf) : leaf_(leaf), box_(leaf.Get<BoxCollider>()) {
        // Half way open, the leaf points straight out from the wall that it folds back against.
        towardWall_ = -(leaf.Parent()->Rotation() * Slerp(kNoRotation, leaf.LocalRotation(), 0.5f) * kRight);
        const Vec3 inLeaf = glm::inverse(leaf.Rotation()) * towardWall_;
        across_ = std::abs(inLeaf.y) > std::abs(inLeaf.z) ? 1 : 2;
    }

    const SceneObject& Object() const { return leaf_; }
    Vec3 TowardWall() const { return towardWall_; }
    float Length() const { return box_.Size().x; }
    float Thickness() const { return box_.Size()[across_]; }
    Bounds WorldBounds() const {
        return Bounds{box_.Center() - box_.Size() / 2.f, box_.Center() + box_.Size() / 2.f}.Transformed(
            leaf_.WorldMatrix());
    }
    /// On the middle plane of the collider, at fractions of the way from its hinge to its free edge and from one end
    /// of its height to the other.
    Vec3 At(float along, float height) const {
        Vec3 inside = box_.Center();
        inside.x += box_.Size().x * (along - 0.5f);
        inside[3 - across_] += box_.Size()[3 - across_] * (height - 0.5f);
        return leaf_.WorldMatrix() * glm::vec4(inside, 1);
    }

private:
    const SceneObject& leaf_;
    const BoxCollider& box_;
    Vec3 towardWall_;
    int across_;
};

/// Fails if the open door stands out from its wall into the margin that the player and walkers keep from it, or
/// leaves room between itself and the wall for the narrowest thing that can be thrown.
void ExpectFlatAgainstTheWall(const FoldedLeaf& leaf) {
    const float margin = GameController::instance->player->Get<CharacterController>().Radius();
    const float narrowest = NarrowestThrown();
    for (const float along : {0.05f, 0.5f, 0.95f}) {
        for (const float height : {0.1f, 0.5f, 0.9f}) {
            // From the middle of its collider: any nearer its face, and a ray would start within the margin of
            // the wall's collider, and miss it.
            const auto wall =
                App().Physics().Raycast(leaf.At(along, height), leaf.TowardWall(), margin, MaskOf(Layer::world));
            const float gap = (wall ? wall->distance : margin) - leaf.Thickness() / 2;
            const std::string where =
                fmt::format("{}, {:.0f}% of the way to its free edge", leaf.Object().name, along * 100);
            EXPECT_LT(gap, narrowest) << where << " leaves room behind it";
            EXPECT_LE(gap + leaf.Thickness(), margin) << where << " stands out from its wall";
        }
    }
}

/// Fails where the open door lies in front of an opening in the wall that it folds back against, as a window, which
/// it would hide from one side and blot out from the other. Straight behind each point of its collider, the wall must
/// be drawn within kRelief: a skirting or a band may stand that much proud of the wall that the leaf lies against, but
/// an opening goes through its whole thickness, which is more.
void ExpectBareWallBehind(const FoldedLeaf& leaf) {
    constexpr float kRelief = 0.08f;
    // Metres between the rays, less than any window is wide or high.
    constexpr float kSpacing = 0.02f;
    Bounds region = leaf.WorldBounds();
    region.Include(region.min + leaf.TowardWall() * kRelief);
    region.Include(region.max + leaf.TowardWall() * kRelief);
    std::vector<std::pair<Facet, Vec3>> behind;
    for (const Facet& facet : FacetsIn(region, leaf.Object())) {
        if (const std::optional<Vec3> normal = NormalOf(facet.corners)) behind.emplace_back(facet, *normal);
    }
    const int columns = static_cast<int>(leaf.Length() / kSpacing), rows = static_cast<int>(region.Size().y / kSpacing);
    Bounds open;  // Along the leaf from its hinge, and above the ground.
    for (int column = 1; column < columns; ++column) {
        for (int row = 1; row < rows; ++row) {
            const float along = float(column) / columns;
            const Vec3 from = leaf.At(along, float(row) / rows);
            const Vec3 to = from + leaf.TowardWall() * (leaf.Thickness() / 2 + kRelief);
            Bounds ray;
            ray.Include(from);
            ray.Include(to);
            const bool walled = std::ranges::any_of(behind, [&](const auto& facet) {
                return Overlap(facet.first.bounds, ray) && Pierces(from, to, facet.first.corners, facet.second);
            });
            if (!walled) open.Include({along * leaf.Length(), from.y, 0});
        }
    }
    if (open.min.x <= open.max.x) {
        ADD_FAILURE() << fmt::format(
            "{} lies in front of an opening in its wall from {:.2f} to {:.2f} m from its hinge, "
            "{:.2f} to {:.2f} m above the ground",
            leaf.Object().name, open.min.x, open.max.x, open.min.y, open.max.y);
    }
}

class DoorsTest : public GameTest {
protected:
    /// Degrees from shut; inward is positive.
    float Swing(const std::string& door) const {
        const Vec3 along = player.Find(door).Rotation() * Vec3(1, 0, 0);
        const Vec3 closed = player.Find(door + "_hinge").Rotation() * Vec3(1, 0, 0);
        EXPECT_NEAR(along.y, 0, 1e-3f) << door << " has come off its hinges";
        return glm::degrees(std::atan2(glm::dot(along, glm::cross(kUp, closed)), glm::dot(along, closed)));
    }

    void StandAt(std::string_view marker) {
        player.WalkTo(marker);
        player.Wait(kSwingTime);
    }
};

TEST_F(DoorsTest, EachSwingsOpenForThePlayerAndShutsBehindThem) {
    StartGame(Veteran());
    const char* previous = "stall_gate";
    for (const auto& [door, doorstep, swing] : kRoute) {
        StandAt(doorstep);
        EXPECT_NEAR(Swing(door), swing, 2) << door;
        EXPECT_EQ(player.Find(door).Get<DoorOpen>().interactName, "CLOSE");
        EXPECT_NEAR(Swing(previous), 0, 2) << previous;
        previous = door;
    }
}

/// Each door and window, as the player walks round the town, from shut to open; and each open door, against its wall
/// and in front of no window.
TEST_F(DoorsTest, EachSwingsClearOfTheTownAndFoldsFlatAgainstBareWall) {
    StartGame(Veteran());
    std::set<DoorOpen*> seen;
    for (const auto& stop : kRoute) {
        StandAt(stop.doorstep);
        for (DoorOpen* opener : App().GetScene().FindAll<DoorOpen>()) {
            if (!opener->isOpen || !seen.insert(opener).second) continue;
            ExpectClearSwing(*opener);
            if (opener->isWindow) continue;
            const FoldedLeaf leaf(opener->Object());
            ExpectFlatAgainstTheWall(leaf);
            if (opener->Object().name != kOpenWork) ExpectBareWallBehind(leaf);
        }
    }
    EXPECT_EQ(seen.size(), App().GetScene().FindAll<DoorOpen>().size()) << "the walk leaves a door shut";
}

Vec3 MiddleOf(std::span<const Triangle> triangles) {
    Vec3 sum(0);
    for (const Triangle& triangle : triangles) sum += triangle[0] + triangle[1] + triangle[2];
    return sum / (3.f * triangles.size());
}

/// The pointer arrows over the doors and the tutorial's trail of footprints from the home to the butcher's each end
/// over the middle of their doorway, wherever the doors stand.
TEST_F(DoorsTest, EachArrowAndEachEndOfTheTrailIsInLineWithTheMiddleOfItsDoorway) {
    // Metres: the leaf stands a few millimetres off the middle of its doorway, between its hinge and latch gaps.
    constexpr float kInLine = 0.01f;
    constexpr float kNear = 1.8f;  // From the shut leaf: the doorstep's distance and the leaf's inset.
    StartGame(Veteran());
    // Each footprint is a pair of soles of as many triangles as the first, which is a node of its own; the last is the
    // last drawn of those shown together, and walks straight in, so that its soles are as far either side of its way.
    const std::vector<Triangle> pair = DrawnTriangles(player.Find("foot_mark_0"));
    const std::vector<Triangle> trail = DrawnTriangles(player.Find("foot_marks_far"));
    ASSERT_FALSE(pair.empty());
    ASSERT_GE(trail.size(), pair.size());
    const struct {
        std::string what;
        std::string door;
        Vec3 at;
    } ends[] = {
        {"home_arrow", "home_door", player.Find("home_arrow").Position()},
        {"butcher_door_arrow", "butcher_door", player.Find("butcher_door_arrow").Position()},
        {"stall_door_arrow", "stall_door", player.Find("stall_door_arrow").Position()},
        {"the trail's first footprints", "home_door", player.Find("foot_mark_0").Position()},
        {"the trail's last footprints", "butcher_door", MiddleOf(std::span(trail).last(pair.size()))},
    };
    for (const auto& [what, door, at] : ends) {
        // Shut, the leaf lies in its hinge's frame as it is in its own, open or not.
        const SceneObject& hinge = player.Find(door + "_hinge");
        const Vec3 middle = hinge.WorldMatrix() * glm::vec4(player.Find(door).Get<BoxCollider>().Center(), 1);
        const Vec3 alongTheWall = hinge.Rotation() * Vec3(1, 0, 0);
        EXPECT_NEAR(glm::dot(at - middle, alongTheWall), 0, kInLine) << what << " is off the middle of " << door;
        EXPECT_LT(glm::length(Vec2(at.x - middle.x, at.z - middle.z)), kNear) << what << " stops short of " << door;
    }
}

TEST_F(DoorsTest, TheShutterRollsUpWhileThePlayerIsNear) {
    StartGame(Veteran());
    const SceneObject& shutter = player.Find("stall_shutter");
    StandAt("stall_doorstep");
    EXPECT_LT(shutter.LocalScale().z, 0.1f);
    StandAt("gate_doorstep");
    EXPECT_NEAR(shutter.LocalScale().z, 1, 0.01f);
    EXPECT_EQ(player.Find("stall_window").Get<DoorOpen>().interactName, "Open");
}

TEST_F(DoorsTest, ALockedShopStaysShutAndWarnsOnce) {
    StartGame({.tutorialStep = 0});
    const SceneObject& warning = *UIController::instance->DoorLockedWarning;
    const SceneObject& doorstep = player.Find("grocery_doorstep");
    const Vec3 atTheDoor = doorstep.Position() + doorstep.Forward() * 1.3f;

    StandAt("grocery_doorstep");
    EXPECT_FALSE(warning.IsActive());
    player.WalkTo(atTheDoor, [&] { return warning.IsActive(); });
    EXPECT_TRUE(warning.IsActive());
    player.Wait(3.1f);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_NEAR(Swing("grocery_door"), 0, 0.1f);
    EXPECT_EQ(player.Find("grocery_door").Get<DoorOpen>().interactName, "DOOR");
}

TEST_F(DoorsTest, TheGateIsOpenAsACustomerPassesAndShutsAfterwards) {
    StartGame(Veteran({Dish::kebab}));
    OpenStall(player);
    StandAt("stand_tomato");
    const float gateLine = player.Find("stall_gate").Position().z;
    const SceneObject& customers = CustomerManager::instance->Object();
    const auto isInGateway = [&] {
        return customers.ChildCount() > 0 && customers.Child(0).Position().x > player.Find("stall_gate").Position().x &&
               customers.Child(0).Position().z < gateLine;
    };
    player.WaitUntil(isInGateway, 40, "a customer at the gate");
    EXPECT_GT(Swing("stall_gate"), 80);
    player.Wait(4);
    EXPECT_NEAR(Swing("stall_gate"), 0, 2);
}

}  // namespace
}  // namespace ember
