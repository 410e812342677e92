#include <fmt/core.h>

#include <functional>
#include <limits>
#include <set>

#include "engine/physics/collider.h"
#include "game/business/customer_manager.h"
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
    for (const MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        for (const Mesh::Triangle& triangle : DrawnTriangles(*renderer)) {
            if (glm::length(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) >= 1e-9f)
                triangles.push_back(triangle);
        }
    }
    return triangles;
}

/// Metres by which an upright capsule reaches into what is drawn of the leaf; zero or less if they are apart.
float Depth(const CapsuleCollider& body, const SceneObject& leaf) {
    const Vec3 axis = kUp * (body.Height() / 2 - body.Radius()) * body.Object().WorldScale().y;
    const Vec3 bottom = body.WorldCenter() - axis, top = body.WorldCenter() + axis;
    // The leaf's collider holds all of it, and more: the gaps between the pickets, and at its ends.
    const auto toBox = [&](Vec3 point) { return SignedDistance(leaf.Get<BoxCollider>(), point); };
    if (LeastAlong(bottom, top, toBox) >= body.Radius()) return 0;
    float least = std::numeric_limits<float>::max();
    for (const Mesh::Triangle& triangle : TrianglesOf(leaf)) {
        const auto toTriangle = [&](Vec3 point) { return glm::distance(point, NearestOnTriangle(triangle, point)); };
        least = std::min(least, LeastAlong(bottom, top, toTriangle));
    }
    return body.Radius() - least;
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
        for (const CapsuleCollider* body : App().GetScene().FindAll<CapsuleCollider>()) {
            const SceneObject& person = body->Object();
            if (!person.IsShown() || (person.GetLayer() != Layer::people && person.GetLayer() != Layer::player))
                continue;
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

class GateTest : public GameTest {
protected:
    void SetUp() override {
        session.afterFrame = [this] { watch.Look(); };
    }

    /// Until the day is over and the last guest has gone, with nobody to serve them.
    void WaitInTheKitchen() {
        player.WalkTo("stand_tomato");
        player.WaitUntil(
            [] { return Controller().IsDayEnded() && CustomerManager::instance->Object().ChildCount() == 0; },
            kDayAndEvening, "the last guest to leave");
    }

    SwingWatch watch;
};

/// Customers walk through scenery, and the gate swings across where they walk to and from the tables.
TEST_F(GateTest, SwingsThroughNobodyAsGuestsComeAndGoAllDay) {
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
    EXPECT_EQ(watch.tablesTaken.size(), CustomerManager::instance->tables.size()) << "a table is left empty";
    EXPECT_EQ(watch.frames, 0) << watch.incidents << " times, in the worst " << watch.worst;
}

}  // namespace
}  // namespace ember
