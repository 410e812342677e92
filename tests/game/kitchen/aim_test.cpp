#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/kitchen_test.h"

namespace ember {
namespace {

// Metres.
constexpr float kEyeGrid = 0.4f;
/// Bullet rounds a box's edges by 2 mm: a ray that passes nearer than this to an edge or a tie may go either way.
constexpr float kEdgeSlack = 0.004f;
/// Across each tappable thing's box, as fractions of its size, besides the game's own aim points.
constexpr float kAcross[] = {-0.45f, -0.15f, 0.15f, 0.45f};

constexpr float kNoHit = std::numeric_limits<float>::infinity();

/// The slab test, in the box's own space, where the ray's parameter still counts world metres.
float Enters(Vec3 origin, Vec3 direction, float length, Vec3 low, Vec3 high) {
    float near = 0, far = length;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return kNoHit;
            continue;
        }
        float in = (low[axis] - origin[axis]) / direction[axis];
        float out = (high[axis] - origin[axis]) / direction[axis];
        if (in > out) std::swap(in, out);
        near = std::max(near, in);
        far = std::min(far, out);
        if (near > far) return kNoHit;
    }
    return near;
}

/// What a ray meets first among the boxes on some layers, worked out by plain geometry rather than by the physics.
class ExactAim {
public:
    explicit ExactAim(LayerMask layers) {
        for (const Collider* collider : App().GetScene().FindAll<Collider>()) {
            const SceneObject& object = collider->Object();
            if (!collider->IsLive() || collider->isTrigger || !(MaskOf(object.GetLayer()) & layers)) continue;
            const auto* box = dynamic_cast<const BoxCollider*>(collider);
            if (!box) {
                ADD_FAILURE() << object.name << " has a shape that the aim test cannot solve";
                continue;
            }
            const Mat4& pose = object.WorldMatrix();
            const Vec3 scale{glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))};
            boxes_.push_back({.name = object.TryGet<InteractableObjects>(),
                              .toLocal = glm::inverse(pose),
                              .center = box->Center(),
                              .half = box->Size() / 2.0f,
                              .perMetre = 1.0f / scale,
                              .middle = box->WorldCenter(),
                              .radius = glm::length(box->Size() * scale) / 2});
        }
    }

    /// From here on, rays start at the eye and only the boxes within their reach count. False if the eye lies inside
    /// a box, where nobody's head can be.
    bool StandAt(Vec3 eye, float reach) {
        near_.clear();
        reach_ = reach;
        for (const Box& box : boxes_) {
            if (glm::distance(eye, box.middle) > reach + box.radius) continue;
            const Vec3 origin = box.toLocal * Vec4(eye, 1);
            if (glm::all(glm::lessThan(glm::abs(origin - box.center), box.half))) return false;
            near_.push_back({&box, origin});
        }
        return true;
    }

    /// The tappable thing whose box the ray meets first, or null for none or for a box of anything else. Empty where
    /// it could go either way: the ray passes within the slack of an edge, or meets boxes of two names about as soon.
    std::optional<const InteractableObjects*> Names(Vec3 direction) const {
        const auto named = [&](float slack) -> std::optional<const InteractableObjects*> {
            const InteractableObjects* first = nullptr;
            float nearest = kNoHit, rival = kNoHit;
            for (const auto& [box, origin] : near_) {
                const Vec3 half = glm::max(box->half + slack * box->perMetre, Vec3(0));
                const Vec3 along = glm::mat3(box->toLocal) * direction;
                const float distance = Enters(origin, along, reach_, box->center - half, box->center + half);
                if (distance == kNoHit) continue;
                if (distance < nearest) {
                    if (box->name != first) rival = nearest;
                    std::tie(first, nearest) = std::pair(box->name, distance);
                } else if (box->name != first) {
                    rival = std::min(rival, distance);
                }
            }
            if (nearest != kNoHit && rival - nearest < kEdgeSlack) return std::nullopt;
            return first;
        };
        const auto exactly = named(0);
        return exactly == named(kEdgeSlack) && exactly == named(-kEdgeSlack) ? exactly : std::nullopt;
    }

private:
    struct Box {
        const InteractableObjects* name;
        Mat4 toLocal;
        Vec3 center;  ///< In the object's own units, like the rest.
        Vec3 half;
        Vec3 perMetre;  ///< Of the object's own units.
        Vec3 middle;    ///< In the world.
        float radius;
    };
    struct SeenBox {
        const Box* box;
        Vec3 origin;  ///< The eye, in the box's space.
    };

    std::vector<Box> boxes_;
    std::vector<SeenBox> near_;
    float reach_ = 0;
};

class AimTest : public KitchenTest, public testing::WithParamInterface<const char*> {
protected:
    /// Every tappable thing of the kitchen that can be aimed at now.
    std::vector<const BoxCollider*> Targets() const {
        const SceneObject& kitchen = Find("Kitchen");
        std::vector<const BoxCollider*> targets;
        for (const InteractableObjects* tappable : App().GetScene().FindAll<InteractableObjects>()) {
            const SceneObject& object = tappable->Object();
            const auto* box = object.TryGet<BoxCollider>();
            if (box && tappable->IsOffered() && (MaskOf(object.GetLayer()) & aim().interactionLayers) &&
                object.IsWithin(kitchen))
                targets.push_back(box);
        }
        return targets;
    }

    /// Walkable places on a grid, at eye height, from which some target lies within reach.
    std::vector<Vec3> Eyes(const std::vector<const BoxCollider*>& targets) const {
        Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const BoxCollider* target : targets) {
            low = glm::min(low, target->WorldCenter());
            high = glm::max(high, target->WorldCenter());
        }
        const float reach = aim().envInteractionDistance;
        const NavMesh& floors = *App().Navigation().Mesh();
        std::vector<Vec3> eyes;
        for (float x = low.x - reach; x <= high.x + reach; x += kEyeGrid) {
            for (float z = low.z - reach; z <= high.z + reach; z += kEyeGrid) {
                const Vec3 wanted{x, player.Position().y, z};
                const std::optional<Vec3> floor = floors.NearestPoint(wanted);
                if (!floor || glm::distance(*floor * Vec3(1, 0, 1), wanted * Vec3(1, 0, 1)) > kEyeGrid / 4 ||
                    floors.FindPath(GameController::instance->playerStartingPoint->Position(), *floor).empty())
                    continue;
                const Vec3 eye = *floor + aim().Object().LocalPosition();
                if (std::ranges::any_of(targets, [&](auto* t) { return glm::distance(eye, t->WorldCenter()) < reach; }))
                    eyes.push_back(eye);
            }
        }
        return eyes;
    }

    /// Toward the aim points and a grid across each target's box, and around in every direction.
    std::vector<Vec3> Directions(Vec3 eye, const std::vector<const BoxCollider*>& targets) const {
        std::vector<Vec3> toward;
        const auto add = [&](Vec3 point) {
            if (point != eye) toward.push_back(glm::normalize(point - eye));
        };
        for (const BoxCollider* target : targets) {
            if (glm::distance(eye, target->WorldCenter()) > aim().envInteractionDistance + glm::length(target->Size()))
                continue;
            for (const Vec3 fraction : PlayerInteraction::kAimPoints)
                add(PlayerInteraction::AimPoint(*target, fraction));
            for (const float x : kAcross) {
                for (const float y : kAcross) {
                    for (const float z : kAcross) add(PlayerInteraction::AimPoint(*target, {x, y, z}));
                }
            }
        }
        for (int yaw = 0; yaw < 360; yaw += 15) {
            for (int pitch = -75; pitch <= 30; pitch += 15) toward.push_back(FromEuler(Vec3(pitch, yaw, 0)) * kForward);
        }
        return toward;
    }

    static PlayerInteraction& aim() { return *PlayerInteraction::instance; }
};

std::string NameOf(const InteractableObjects* tappable) {
    return tappable ? tappable->Object().name : "nothing";
}

// Compares what the game's own ray names with what lies first along it, from every walkable place within reach of
// the kitchen's things, with something in the hand so that the spots where it goes are out.
TEST_P(AimTest, NamesWhatLiesFirstUnderTheCrosshair) {
    if (*GetParam()) Take(GetParam());
    const std::vector<const BoxCollider*> targets = Targets();
    const std::vector<Vec3> eyes = Eyes(targets);
    ASSERT_GT(targets.size(), 20u);
    ASSERT_GT(eyes.size(), 20u);

    const float reach = aim().envInteractionDistance;
    ExactAim exact(aim().interactionLayers);
    int judged = 0, wrong = 0;
    std::string examples;
    for (const Vec3 eye : eyes) {
        if (!exact.StandAt(eye, reach)) continue;
        for (const Vec3 direction : Directions(eye, targets)) {
            const std::optional<const InteractableObjects*> truth = exact.Names(direction);
            if (!truth) continue;
            ++judged;
            const auto hit = App().Physics().Raycast(eye, direction, reach, aim().interactionLayers);
            const InteractableObjects* named = hit ? hit->object->TryGet<InteractableObjects>() : nullptr;
            if (named == *truth || ++wrong > 5) continue;
            examples +=
                fmt::format("\n  from {:.2f}, {:.2f}, {:.2f} toward {:.3f}, {:.3f}, {:.3f}: {} instead of {}", eye.x,
                            eye.y, eye.z, direction.x, direction.y, direction.z, NameOf(named), NameOf(*truth));
        }
    }
    ASSERT_GT(judged, 10000);
    EXPECT_EQ(wrong, 0) << "of " << judged << " rays from " << eyes.size() << " places:" << examples;
}

INSTANTIATE_TEST_SUITE_P(InTheHand, AimTest, testing::Values("", "salad_plate_0", "kebab_skewer_0", "meat"),
                         [](const auto& info) {
                             return *info.param ? std::string(info.param) : std::string("nothing");
                         });

}  // namespace
}  // namespace ember
