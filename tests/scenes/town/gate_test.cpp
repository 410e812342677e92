#include <fmt/core.h>

#include <functional>
#include <limits>
#include <map>
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/business/customer_manager.h"
#include "game/core/door_open.h"
#include "game/core/trigger_detecter.h"
#include "playtest/shift.h"
#include "support/drawn_triangles.h"
#include "support/game_probes.h"

namespace ember {
namespace {

/// Seconds: the day, and the waits and meals of its last guests.
constexpr float kDayAndEvening = 30 * 60;
/// Metres: of a body's reach into the leaf, what passes for a touch.
constexpr float kTouch = 1e-3f;
/// Of a search along a body's axis, each of which keeps two thirds of what is left.
constexpr int kSearchSteps = 60;

/// Metres from a point to a box collider, less than zero inside it.
float SignedDistance(const BoxCollider& box, Vec3 point) {
    const SceneObject& object = box.Object();
    const Vec3 half = box.Size() * object.WorldScale() / 2.f;
    const Vec3 beyond = glm::abs(glm::inverse(object.Rotation()) * (point - box.WorldCenter())) - half;
    return glm::length(glm::max(beyond, Vec3(0))) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f);
}

/// The point nearest to `p` of a triangle that has an area.
Vec3 NearestOnTriangle(const Mesh::Triangle& triangle, Vec3 p) {
    const auto& [a, b, c] = triangle;
    const Vec3 ab = b - a, ac = c - a;
    const float d1 = glm::dot(ab, p - a), d2 = glm::dot(ac, p - a);
    const float d3 = glm::dot(ab, p - b), d4 = glm::dot(ac, p - b);
    const float d5 = glm::dot(ab, p - c), d6 = glm::dot(ac, p - c);
    // Past a corner, then along an edge, and otherwise over the face.
    if (d1 <= 0 && d2 <= 0) return a;
    if (d3 >= 0 && d4 <= d3) return b;
    if (d6 >= 0 && d5 <= d6) return c;
    const float overC = d1 * d4 - d3 * d2, overB = d5 * d2 - d1 * d6, overA = d3 * d6 - d5 * d4;
    if (overC <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    if (overB <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    if (overA <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    return a + (ab * overB + ac * overC) / (overA + overB + overC);
}

/// The least of a distance to something convex along a segment, where it falls to its least and rises again.
float LeastAlong(Vec3 from, Vec3 to, const std::function<float(Vec3)>& distance) {
    float low = 0, high = 1;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float a = glm::mix(low, high, 1 / 3.f), b = glm::mix(low, high, 2 / 3.f);
        if (distance(glm::mix(from, to, a)) < distance(glm::mix(from, to, b))) {
            high = b;
        } else {
            low = a;
        }
    }
    return distance(glm::mix(from, to, (low + high) / 2));
}

/// Those with an area, where they stand now.
std::vector<Mesh::Triangle> TrianglesOf(const SceneObject& object) {
    std::vector<Mesh::Triangle> triangles;
    for (const Mesh::Triangle& triangle : DrawnTriangles(object)) {
        if (glm::length(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) >= 1e-9f)
            triangles.push_back(triangle);
    }
    return triangles;
}

/// The ends of an upright capsule's axis: the middles of its round ends.
std::pair<Vec3, Vec3> AxisOf(const CapsuleCollider& body) {
    const Vec3 axis = kUp * (body.Height() / 2 - body.Radius()) * body.Object().WorldScale().y;
    return {body.WorldCenter() - axis, body.WorldCenter() + axis};
}

/// Metres between two segments, from Ericson's closest points of two segments.
float SegmentDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r), c = glm::dot(d1, r);
    const float b = glm::dot(d1, d2), denominator = a * e - b * b;
    float s = a <= 0 ? 0 : denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0;
    float t = e <= 0 ? 0 : (b * s + f) / e;
    if (t < 0 || t > 1) {
        t = std::clamp(t, 0.f, 1.f);
        s = a <= 0 ? 0 : std::clamp((b * t - c) / a, 0.f, 1.f);
    }
    return glm::distance(p1 + d1 * s, p2 + d2 * t);
}

/// Metres by which a capsule about the axis from `bottom` to `top` reaches into a triangle; zero or less if apart.
/// The nearest points are the ends of the axis and the face, or the axis and an edge, unless the axis pierces it.
float Reach(Vec3 bottom, Vec3 top, float radius, const Mesh::Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float below = glm::dot(bottom - a, normal), above = glm::dot(top - a, normal);
    if ((below > 0) != (above > 0)) {
        const Vec3 crossing = bottom + (top - bottom) * (below / (below - above));
        if (glm::distance(NearestOnTriangle(triangle, crossing), crossing) < 1e-6f) return radius;
    }
    float least = std::min(glm::distance(bottom, NearestOnTriangle(triangle, bottom)),
                           glm::distance(top, NearestOnTriangle(triangle, top)));
    for (int i = 0; i < 3; ++i)
        least = std::min(least, SegmentDistance(bottom, top, triangle[i], triangle[(i + 1) % 3]));
    return radius - least;
}

/// Metres by which an upright capsule reaches into what is drawn of the leaf; zero or less if they are apart.
float Depth(const CapsuleCollider& body, const SceneObject& leaf) {
    const auto [bottom, top] = AxisOf(body);
    // The leaf's collider holds all of it, and more: the gaps between the pickets, and at its ends.
    const auto toBox = [&](Vec3 point) { return SignedDistance(leaf.Get<BoxCollider>(), point); };
    if (LeastAlong(bottom, top, toBox) >= body.Radius()) return 0;
    float deepest = std::numeric_limits<float>::lowest();
    for (const Mesh::Triangle& triangle : TrianglesOf(leaf))
        deepest = std::max(deepest, Reach(bottom, top, body.Radius(), triangle));
    return deepest;
}

/// Of those who walk: the player, guests and passers-by.
std::vector<const CapsuleCollider*> Bodies() {
    std::vector<const CapsuleCollider*> bodies;
    for (const CapsuleCollider* body : App().GetScene().FindAll<CapsuleCollider>()) {
        const SceneObject& person = body->Object();
        if (person.IsShown() && (person.GetLayer() == Layer::people || person.GetLayer() == Layer::player))
            bodies.push_back(body);
    }
    return bodies;
}

/// Degrees from shut.
float Opening(const SceneObject& gate) {
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(gate.LocalRotation().w))));
}

/// Watches, frame by frame, whether the gate's leaf is in anyone's body, the player's or a walker's, while it swings.
class SwingWatch {
public:
    int frames = 0;     ///< In which the swinging leaf was in someone.
    int incidents = 0;  ///< Times that it went into someone, however long it stayed there.
    float deepest = 0;  ///< Metres.
    std::string worst;
    std::set<int> tablesTaken;  ///< At which a customer has ordered.

    void Look() {
        const SceneObject* gate = App().GetScene().TryFind("stall_gate");
        if (!gate) return;
        for (int table = 0; table < std::ssize(CustomerManager::instance->tables); ++table) {
            if (CustomerManager::instance->GetTableCustomer(table)) tablesTaken.insert(table);
        }
        const bool swings = gate->InstanceId() == lastGate_ && gate->Rotation() != lastTurn_;
        lastGate_ = gate->InstanceId();
        lastTurn_ = gate->Rotation();
        std::vector<const SceneObject*> struck;
        if (swings) struck = Struck(*gate);
        frames += !struck.empty();
        for (const SceneObject* person : struck) incidents += std::ranges::count(struck_, person) == 0;
        struck_ = std::move(struck);
    }

private:
    /// The people whose bodies the leaf is in.
    std::vector<const SceneObject*> Struck(const SceneObject& gate) {
        std::vector<const SceneObject*> struck;
        for (const CapsuleCollider* body : Bodies()) {
            const SceneObject& person = body->Object();
            const float depth = Depth(*body, gate);
            if (depth <= kTouch) continue;
            struck.push_back(&person);
            if (depth <= deepest) continue;
            deepest = depth;
            worst = fmt::format("{} {:.2f} m deep at {:.2f} {:.2f}, the gate {:.0f} degrees open", person.name, depth,
                                person.Position().x, person.Position().z, Opening(gate));
        }
        return struck;
    }

    int lastGate_ = 0;
    Quat lastTurn_ = kNoRotation;
    std::vector<const SceneObject*> struck_;
};

/// Watches, frame by frame, whether anyone walks into what is drawn of the town that stands still. A guest sitting on
/// its chair is in the chair, and is let be.
class BodyWatch {
public:
    int frames = 0;     ///< In which somebody was in something.
    int incidents = 0;  ///< Times that somebody went into something, however long they stayed in it.
    float deepest = 0;  ///< Metres.
    std::string worst;

    void Look() {
        const SceneObject* town = App().GetScene().TryFind("town");
        if (!town) return;
        if (town->InstanceId() != town_) Sort(*town);
        std::set<const SceneObject*> inside;
        for (const CapsuleCollider* body : People()) {
            if (IsSeated(body->Object())) continue;
            const auto [depth, where] = DeepestReach(*body);
            if (depth <= kBrush) continue;
            const SceneObject& person = body->Object();
            inside.insert(&person);
            Place& place = places_[{static_cast<int>(std::floor(where.x)), static_cast<int>(std::floor(where.z))}];
            place.incidents += !inside_.contains(&person);
            incidents += !inside_.contains(&person);
            if (depth <= place.deepest) continue;
            place.deepest = depth;
            place.worst =
                fmt::format("{} {:.3f} m deep at {:.2f} {:.2f}, into what is drawn at {:.2f} {:.2f} {:.2f}",
                            person.name, depth, person.Position().x, person.Position().z, where.x, where.y, where.z);
            if (depth <= deepest) continue;
            deepest = depth;
            worst = place.worst;
        }
        frames += !inside.empty();
        inside_ = std::move(inside);
    }

    /// The square metres with the most incidents, and the worst in each.
    std::string Places() const {
        std::vector<std::pair<int, const Place*>> counted;
        for (const auto& [square, place] : places_) counted.emplace_back(place.incidents, &place);
        std::ranges::sort(counted, std::greater{}, [](const auto& entry) { return entry.first; });
        std::string listed;
        for (std::size_t i = 0; i < std::min(counted.size(), kPlacesListed); ++i)
            listed += fmt::format("\n{} times, in the worst {}", counted[i].first, counted[i].second->worst);
        return listed;
    }

private:
    /// Metres of a body's reach into what is drawn that shows nowhere: the people drawn in the capsules are some 5 cm
    /// narrower, and the player is not drawn at all.
    static constexpr float kBrush = 0.01f;
    /// Metres above the feet below which a body steps over what is drawn: a kerb, a doorstep, the rails of a chair.
    static constexpr float kStepOver = 0.3f;
    /// Metres: the side of the squares of ground in which the triangles are sorted.
    static constexpr float kSquare = 0.5f;
    static constexpr std::size_t kPlacesListed = 12;

    struct Place {
        int incidents = 0;
        float deepest = 0;
        std::string worst;
    };
    struct Still {
        Mesh::Triangle corners;
        Bounds bounds;
    };

    static std::pair<int, int> SquareOf(float x, float z) {
        return {static_cast<int>(std::floor(x / kSquare)), static_cast<int>(std::floor(z / kSquare))};
    }

    /// Sorts what is drawn and lightmapped, which stands still, into squares of ground, leaving out what lies lower
    /// than anybody's knees.
    void Sort(const SceneObject& town) {
        town_ = town.InstanceId();
        still_.clear();
        squares_.clear();
        seats_.clear();
        for (const MeshRenderer* renderer : App().GetScene().FindAll<MeshRenderer>()) {
            if (!renderer->lightmapSlot || !renderer->Object().IsShown() || !renderer->Object().IsWithin(town))
                continue;
            for (const Mesh::Triangle& corners : TrianglesOf(renderer->Object())) {
                Still& still = still_.emplace_back(Still{corners});
                for (const Vec3& corner : corners) still.bounds.Include(corner);
                if (still.bounds.max.y <= kStepOver) {
                    still_.pop_back();
                    continue;
                }
                const auto [west, south] = SquareOf(still.bounds.min.x, still.bounds.min.z);
                const auto [east, north] = SquareOf(still.bounds.max.x, still.bounds.max.z);
                for (int x = west; x <= east; ++x) {
                    for (int z = south; z <= north; ++z) squares_[{x, z}].push_back(still_.size() - 1);
                }
            }
        }
        for (const Table& table : CustomerManager::instance->tables) seats_.push_back(table.customerSittingPoint);
        passersBy_.clear();
        for (const CapsuleCollider* body : Bodies()) {
            if (!body->Object().IsWithin(CustomerManager::instance->Object())) passersBy_.emplace_back(body->Object());
        }
        seen_.assign(still_.size(), 0);
    }

    /// Those who walk about now: the player and the passers-by, who stay, and the guests, who come and go. Found
    /// so, and not among all that the scene holds, as that takes most of the time of a day's play.
    std::vector<const CapsuleCollider*> People() const {
        std::vector<const CapsuleCollider*> people;
        const auto add = [&](const SceneObject& person) {
            const auto* body = person.TryGet<CapsuleCollider>();
            if (body && person.IsShown()) people.push_back(body);
        };
        for (const Ref<SceneObject>& person : passersBy_) {
            if (person) add(*person);
        }
        for (const SceneObject* guest : CustomerManager::instance->Object().Children()) add(*guest);
        return people;
    }

    bool IsSeated(const SceneObject& person) const {
        return std::ranges::any_of(seats_, [&](const Ref<SceneObject>& seat) {
            return seat && glm::distance(seat->Position(), person.Position()) < kTouch;
        });
    }

    /// Metres, and the point of what is drawn that the body reaches deepest into.
    std::pair<float, Vec3> DeepestReach(const CapsuleCollider& body) {
        auto [bottom, top] = AxisOf(body);
        const float radius = body.Radius();
        bottom.y = std::min(top.y, bottom.y + kStepOver);
        Bounds reach;
        reach.Include(bottom - Vec3(radius));
        reach.Include(top + Vec3(radius));
        ++stamp_;
        std::pair<float, Vec3> deepest{0, Vec3(0)};
        const auto [west, south] = SquareOf(reach.min.x, reach.min.z);
        const auto [east, north] = SquareOf(reach.max.x, reach.max.z);
        for (int x = west; x <= east; ++x) {
            for (int z = south; z <= north; ++z) {
                const auto found = squares_.find({x, z});
                if (found == squares_.end()) continue;
                for (const std::size_t index : found->second) {
                    if (std::exchange(seen_[index], stamp_) == stamp_) continue;
                    const Still& still = still_[index];
                    if (!Overlap(still.bounds, reach)) continue;
                    const float depth = Reach(bottom, top, radius, still.corners);
                    if (depth <= deepest.first) continue;
                    const float height = std::clamp(still.bounds.Center().y, bottom.y, top.y);
                    deepest = {depth, NearestOnTriangle(still.corners, {bottom.x, height, bottom.z})};
                }
            }
        }
        return deepest;
    }

    int town_ = 0;
    std::vector<Still> still_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> squares_;
    std::vector<Ref<SceneObject>> seats_;
    std::vector<Ref<SceneObject>> passersBy_;
    std::vector<int> seen_;
    int stamp_ = 0;
    std::set<const SceneObject*> inside_;
    std::map<std::pair<int, int>, Place> places_;
};

class GateTest : public GameTest {
protected:
    void SetUp() override {
        session.afterFrame = [this] {
            swings.Look();
            bodies.Look();
        };
    }

    /// Until the day is over and the last guest has gone, with nobody to serve them.
    void WaitInTheKitchen() {
        player.WalkTo("stand_tomato");
        player.WaitUntil(
            [] { return Controller().IsDayEnded() && CustomerManager::instance->Object().ChildCount() == 0; },
            kDayAndEvening, "the last guest to leave");
    }

    SwingWatch swings;
    BodyWatch bodies;
};

/// Customers walk through scenery, and the gate swings across where they walk to and from the tables.
TEST_F(GateTest, AllDayNobodyMeetsTheSwingingGateNorWalksThroughWhatIsDrawn) {
    StartGame(Veteran({Dish::kebab, Dish::tikka}));
    // On the first day, only the guests move the gate: they all wait in vain, and leave. On the second, they are
    // served, while the player comes and goes about the terrace and through the gate.
    for (const bool serves : {false, true}) {
        OpenStall(player);
        serves ? Shift(player).WorkUntilNight() : WaitInTheKitchen();
        GoHome(player);
        player.Press("Replay");
        WaitForGame(player);
    }
    EXPECT_EQ(swings.tablesTaken.size(), CustomerManager::instance->tables.size()) << "a table is left empty";
    EXPECT_EQ(swings.frames, 0) << swings.incidents << " times, in the worst " << swings.worst;
    EXPECT_EQ(bodies.frames, 0) << bodies.incidents << " times, in the worst " << bodies.worst
                                << "; most often:" << bodies.Places();
}

/// A gate that turns quicker than a door slams; and a guest sitting within its reach, or in a volume that holds it
/// open, keeps it open all day.
TEST_F(GateTest, SwingsNoQuickerThanTheDoorsAndKeepsClearOfTheSeats) {
    StartGame();
    const SceneObject& gate = player.Find("stall_gate");
    const DoorOpen& swing = gate.Get<DoorOpen>();
    for (const DoorOpen* door : App().GetScene().FindAll<DoorOpen>()) {
        if (!door->isWindow) {
            EXPECT_LE(swing.smooth, door->smooth) << door->Object().name;
        }
    }
    // Metres: of a guest's body, and from the hinge to the furthest of what is drawn of the leaf.
    constexpr float kBody = 0.3f, kHeight = 1.7f;
    const Vec3 hinge = gate.Position();
    float leaf = 0;
    for (const Mesh::Triangle& triangle : TrianglesOf(gate)) {
        for (const Vec3& corner : triangle)
            leaf = std::max(leaf, glm::distance(corner * Vec3(1, 0, 1), hinge * Vec3(1, 0, 1)));
    }
    std::vector<const BoxCollider*> holds;
    for (const TriggerDetecter* trigger : App().GetScene().FindAll<TriggerDetecter>()) {
        if (trigger->door == &swing) holds.push_back(&trigger->Object().Get<BoxCollider>());
    }
    ASSERT_FALSE(holds.empty());
    for (int table = 0; table < std::ssize(CustomerManager::instance->tables); ++table) {
        const Table& place = CustomerManager::instance->tables[table];
        for (const SceneObject* stand : {place.customerSittingPoint.Get(), place.customerStandingPoint.Get()}) {
            const Vec3 feet = stand->Position();
            EXPECT_GT(glm::distance(feet * Vec3(1, 0, 1), hinge * Vec3(1, 0, 1)), leaf + kBody) << stand->name;
        }
        const Vec3 seat = place.customerSittingPoint->Position();
        for (const BoxCollider* hold : holds) {
            const auto toBox = [&](Vec3 point) { return SignedDistance(*hold, point); };
            EXPECT_GT(LeastAlong(seat + kUp * kBody, seat + kUp * (kHeight - kBody), toBox), kBody)
                << "table " << table << " in " << hold->Object().name;
        }
    }
}

}  // namespace
}  // namespace ember
