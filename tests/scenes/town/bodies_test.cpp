#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <unordered_set>

#include "engine/application.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_data.h"
#include "engine/navigation/crowd.h"
#include "engine/physics/character_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

using TownBodiesTest = GameTest;

/// Metres: a body's radius, and how deep it may brush into a leaf or an edge before anyone would call it walking
/// through. So what is drawn closer than kReach across to where a body's axis can stand is walked through.
constexpr float kBodyRadius = Crowd::kAgentRadius;
constexpr float kBrush = 0.05f;
constexpr float kReach = kBodyRadius - kBrush;
/// Metres above the ground a body stands on: lower, feet step over kerbs and among flowers; higher, heads pass under
/// awnings and lanterns.
constexpr float kKnee = 0.3f;
constexpr float kHead = 1.6f;
/// Metres above the street: the highest floor that anyone walks on.
constexpr float kHighestFloor = 0.4f;
/// Metres above the street: what the player's capsule climbs, and its top. Colliders between block it.
constexpr float kStep = CharacterController::kStepHeight;
constexpr float kCrown = 1.8f;
/// Metres: the grid on which the player's standing places are found, and the squares in which offenders are told.
/// Only the middles of cells clear of every collider count as places, so whatever is named is reached at least
/// kBrush deep; a finer grid finds the same in the town and takes three times as long.
constexpr float kCell = 0.05f;
constexpr float kSquare = 0.5f;
/// Of drawn points, those closer than this are one; faceted meshes repeat each corner.
constexpr float kWeld = 0.01f;
constexpr std::size_t kNamedSquares = 30;

struct Triangle {
    std::array<Vec3, 3> corners;
};

struct DrawnPoint {
    Vec3 position;
    const std::string* node;
    const std::string* material;
};

/// What is drawn that never moves, and the fixed colliders, both in the town's space.
struct StillTown {
    std::vector<DrawnPoint> points;
    std::vector<Triangle> colliders;
    std::vector<std::pair<glm::mat4, Bounds>> boxes;  ///< From the town's space into each box's own.
};

glm::mat4 Matrix(const NodePose& pose) {
    return glm::translate(glm::mat4(1), pose.position) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1), pose.scale);
}

std::vector<Triangle> BoxTriangles(const glm::mat4& matrix, const Bounds& box) {
    const auto corner = [&](int i) {
        return Vec3(matrix * glm::vec4(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                       i & 4 ? box.max.z : box.min.z, 1));
    };
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<Triangle> triangles;
    for (const auto& face : kFaces) {
        triangles.push_back({{corner(face[0]), corner(face[1]), corner(face[2])}});
        triangles.push_back({{corner(face[0]), corner(face[2]), corner(face[3])}});
    }
    return triangles;
}

StillTown ReadStillTown(const ModelData& town) {
    StillTown still;
    std::unordered_set<std::int64_t> welded;
    const auto weld = [&](Vec3 p) {
        const glm::i64vec3 key = glm::round(p / kWeld);
        return welded.insert((key.x * 1000003 + key.y) * 1000003 + key.z).second;
    };
    std::vector<std::optional<glm::mat4>> matrices(town.nodes.size());
    const std::function<const glm::mat4&(std::size_t)> matrixOf = [&](std::size_t i) -> const glm::mat4& {
        if (!matrices[i]) {
            const ModelNode& node = town.nodes[i];
            matrices[i] = (node.parent ? matrixOf(*node.parent) : glm::mat4(1)) * Matrix(node.pose);
        }
        return *matrices[i];
    };
    const auto moves = [&](std::size_t i) {
        for (std::optional<std::size_t> at = i; at; at = town.nodes[*at].parent) {
            if (town.nodes[*at].extras.moves) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < town.nodes.size(); ++i) {
        const ModelNode& node = town.nodes[i];
        if (moves(i) || node.extras.trigger) continue;
        const glm::mat4& matrix = matrixOf(i);
        if (node.extras.box) {
            std::ranges::copy(BoxTriangles(matrix, *node.extras.box), std::back_inserter(still.colliders));
            still.boxes.emplace_back(glm::inverse(matrix), *node.extras.box);
        }
        for (const MeshPart& part : node.parts) {
            const auto positions = part.mesh->Positions();
            if (node.extras.meshCollider) {
                const auto indices = part.mesh->Indices();
                for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
                    Triangle& triangle = still.colliders.emplace_back();
                    for (int c = 0; c < 3; ++c)
                        triangle.corners[c] = Vec3(matrix * glm::vec4(positions[indices[k + c]], 1));
                }
            } else if (!node.extras.hidden) {
                for (const glm::vec3& local : positions) {
                    const Vec3 p(matrix * glm::vec4(local, 1));
                    if (p.y > kKnee && p.y < kHead + kHighestFloor && weld(p)) {
                        still.points.push_back({p, &node.name, &part.material->name});
                    }
                }
            }
        }
    }
    return still;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float along = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0;
    return glm::distance(p, a + ab * along);
}

/// Metres from a point to a triangle seen from above, 0 inside it.
float DistanceFromAbove(glm::vec2 p, const Triangle& triangle) {
    const auto flat = [&](int i) { return glm::vec2(triangle.corners[i].x, triangle.corners[i].z); };
    const glm::vec2 a = flat(0), b = flat(1), c = flat(2);
    const auto side = [](glm::vec2 from, glm::vec2 to, glm::vec2 q) {
        const glm::vec2 e = to - from, f = q - from;
        return e.x * f.y - e.y * f.x;
    };
    const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
        if (std::abs(side(a, b, c)) > 1e-9f) return 0;
    }
    return std::min({DistanceToSegment(p, a, b), DistanceToSegment(p, b, c), DistanceToSegment(p, c, a)});
}

/// Where the centre of the player's capsule can stand, on a grid over the town, and which of those places a walk
/// from the street reaches.
class StandingGrid {
public:
    StandingGrid(const StillTown& town, Vec3 street) {
        for (const DrawnPoint& point : town.points) {
            low_ = glm::min(low_, glm::vec2(point.position.x, point.position.z) - 1.f);
            high_ = glm::max(high_, glm::vec2(point.position.x, point.position.z) + 1.f);
        }
        size_ = glm::ivec2((high_ - low_) / kCell) + 1;
        std::vector<bool> blocked(static_cast<std::size_t>(size_.x) * size_.y);
        for (const Triangle& triangle : town.colliders) {
            const auto [bottom, top] =
                std::minmax({triangle.corners[0].y, triangle.corners[1].y, triangle.corners[2].y});
            if (top < kStep || bottom > kCrown) continue;
            glm::vec2 from(std::numeric_limits<float>::max()), to(std::numeric_limits<float>::lowest());
            for (const Vec3& corner : triangle.corners) {
                from = glm::min(from, glm::vec2(corner.x, corner.z) - kBodyRadius);
                to = glm::max(to, glm::vec2(corner.x, corner.z) + kBodyRadius);
            }
            const glm::ivec2 first = glm::max(CellOf(from), glm::ivec2(0));
            const glm::ivec2 last = glm::min(CellOf(to), size_ - 1);
            for (int z = first.y; z <= last.y; ++z) {
                for (int x = first.x; x <= last.x; ++x) {
                    if (!blocked[Index({x, z})] && DistanceFromAbove(Center({x, z}), triangle) < kBodyRadius) {
                        blocked[Index({x, z})] = true;
                    }
                }
            }
        }
        // Flood from the street.
        reached_.assign(blocked.size(), false);
        std::vector<glm::ivec2> open = {CellOf({street.x, street.z})};
        while (!open.empty()) {
            const glm::ivec2 cell = open.back();
            open.pop_back();
            if (glm::any(glm::lessThan(cell, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(cell, size_))) continue;
            if (blocked[Index(cell)] || reached_[Index(cell)]) continue;
            reached_[Index(cell)] = true;
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                open.push_back(cell + step);
            }
        }
    }

    /// Metres from a point seen from above to the nearest reached place, if one is closer than `within`.
    std::optional<float> Across(Vec3 point, float within) const {
        const glm::vec2 p(point.x, point.z);
        const glm::ivec2 first = glm::max(CellOf(p - within), glm::ivec2(0));
        const glm::ivec2 last = glm::min(CellOf(p + within), size_ - 1);
        std::optional<float> nearest;
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const float distance = glm::distance(p, Center({x, z}));
                if (reached_[Index({x, z})] && distance < within && (!nearest || distance < *nearest))
                    nearest = distance;
            }
        }
        return nearest;
    }

private:
    glm::ivec2 CellOf(glm::vec2 p) const { return glm::ivec2(glm::floor((p - low_) / kCell)); }
    glm::vec2 Center(glm::ivec2 cell) const { return low_ + (glm::vec2(cell) + 0.5f) * kCell; }
    std::size_t Index(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * size_.x + cell.x; }

    glm::vec2 low_{std::numeric_limits<float>::max()};
    glm::vec2 high_{std::numeric_limits<float>::lowest()};
    glm::ivec2 size_{0};
    std::vector<bool> reached_;
};

bool InsideABox(const StillTown& town, Vec3 point) {
    return std::ranges::any_of(town.boxes, [&](const auto& box) {
        const Vec3 local(box.first * glm::vec4(point, 1));
        return glm::all(glm::greaterThanEqual(local, box.second.min)) &&
               glm::all(glm::lessThanEqual(local, box.second.max));
    });
}

struct Offence {
    int points = 0;
    int insideNoCollider = 0;
    float deepest = 0;
    const DrawnPoint* first = nullptr;
    bool byWalkers = false;
    bool byPlayer = false;
};

TEST_F(TownBodiesTest, NothingDrawnStandsWithinABodysReachOfWhereWalkersOrThePlayerCanStand) {
    StartGame();
    const NavMesh& mesh = *App().Navigation().Mesh();
    const StillTown town = ReadStillTown(LoadModel("models/town.glb").Data());
    const Vec3 street = player.Find("gate_doorstep").Position();
    const StandingGrid standing(town, street);

    // Per half-metre square of the ground: whether a walk from the street reaches it.
    std::map<std::pair<int, int>, bool> walkable;
    std::map<std::pair<int, int>, Offence> offences;
    int total = 0, insideNoCollider = 0;
    for (const DrawnPoint& point : town.points) {
        const Vec3 p = point.position;
        float deepest = 0;
        bool byWalkers = false, byPlayer = false;
        if (const std::optional<Vec3> ground = mesh.NearestPoint(p)) {
            const float height = p.y - ground->y;
            const float across = glm::distance(glm::vec2(p.x, p.z), glm::vec2(ground->x, ground->z));
            const std::pair square(static_cast<int>(std::floor(ground->x / kSquare)),
                                   static_cast<int>(std::floor(ground->z / kSquare)));
            if (height > kKnee && height < kHead && across < kReach) {
                const auto [known, added] = walkable.try_emplace(square);
                if (added) known->second = !mesh.FindPath(street, *ground).empty();
                byWalkers = known->second;
                if (byWalkers) deepest = kBodyRadius - across;
            }
        }
        if (p.y > kKnee && p.y < kHead) {
            if (const std::optional<float> across = standing.Across(p, kReach)) {
                byPlayer = true;
                deepest = std::max(deepest, kBodyRadius - *across);
            }
        }
        if (!byWalkers && !byPlayer) continue;
        const bool bare = !InsideABox(town, p);
        ++total;
        insideNoCollider += bare;
        Offence& offence =
            offences[{static_cast<int>(std::floor(p.x / kSquare)), static_cast<int>(std::floor(p.z / kSquare))}];
        ++offence.points;
        offence.insideNoCollider += bare;
        offence.byWalkers |= byWalkers;
        offence.byPlayer |= byPlayer;
        if (deepest > offence.deepest) {
            offence.deepest = deepest;
            offence.first = &point;
        }
    }

    std::vector<std::pair<std::pair<int, int>, Offence>> worst(offences.begin(), offences.end());
    std::ranges::sort(worst, std::greater{}, [](const auto& square) { return square.second.points; });
    std::string named;
    for (const auto& [square, offence] : worst | std::views::take(kNamedSquares)) {
        const Vec3 at = offence.first->position;
        named += fmt::format(
            "\n  {} points ({} inside no collider) in the square at x {:.1f}, z {:.1f}, by {}: up to "
            "{:.0f} cm into {} of {} at ({:.2f}, {:.2f}, {:.2f})",
            offence.points, offence.insideNoCollider, square.first * kSquare, square.second * kSquare,
            offence.byWalkers ? offence.byPlayer ? "walkers and the player" : "walkers" : "the player",
            offence.deepest * 100, *offence.first->material, *offence.first->node, at.x, at.y, at.z);
    }
    EXPECT_EQ(total, 0) << total << " drawn points in " << offences.size() << " half-metre squares, "
                        << insideNoCollider << " of them inside no collider, out of " << town.points.size()
                        << " looked at:" << named;
}

}  // namespace
}  // namespace ember
