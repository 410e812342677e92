#include <fmt/core.h>

#include <map>
#include <tuple>

#include "engine/graphics/mesh_renderer.h"
#include "game/core/door_open.h"
#include "support/drawn_triangles.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Metres: faces that lie closer than this to one plane, facing the same way, are drawn in one depth, and which of
/// them shows changes from pixel to pixel.
constexpr float kFlush = 1e-3f;
/// Of the normals of faces in one plane, whose directions differ by a fraction of a degree.
constexpr float kNormalStep = 200;
/// Square metres that two faces must share to show the fight: a square centimetre.
constexpr float kSharedArea = 1e-4f;
constexpr std::size_t kListed = 10;
/// Metres about a shut door, gate or shutter that its frame takes in.
constexpr float kFrame = 0.25f;

using Polygon2 = std::vector<glm::vec2>;

/// A face of what stands still, and what it is painted with.
struct Face {
    Mesh::Triangle corners;
    Vec3 normal;
    const Material* material;
    Bounds bounds;
};

float Area(const Polygon2& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

/// Of `polygon`, what lies on the left of the line from `a` to `b`.
Polygon2 Clip(const Polygon2& polygon, glm::vec2 a, glm::vec2 b) {
    const auto side = [&](glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    Polygon2 kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float sp = side(p), sq = side(q);
        if (sp >= 0) kept.push_back(p);
        if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return kept;
}

/// Square metres that two faces in one plane share.
float SharedArea(const Face& a, const Face& b) {
    // Seen along the normal's largest axis, both turning the same way.
    const int drop = glm::abs(a.normal).x > glm::abs(a.normal).y
                         ? (glm::abs(a.normal).x > glm::abs(a.normal).z ? 0 : 2)
                         : (glm::abs(a.normal).y > glm::abs(a.normal).z ? 1 : 2);
    const auto flat = [&](const Mesh::Triangle& triangle) {
        Polygon2 polygon;
        for (const Vec3& corner : triangle) polygon.emplace_back(corner[(drop + 1) % 3], corner[(drop + 2) % 3]);
        if (Area(polygon) < 0) std::swap(polygon[1], polygon[2]);
        return polygon;
    };
    Polygon2 shared = flat(a.corners);
    const Polygon2 other = flat(b.corners);
    for (std::size_t i = 0; i < other.size() && shared.size() >= 3; ++i)
        shared = Clip(shared, other[i], other[(i + 1) % other.size()]);
    return shared.size() < 3 ? 0 : Area(shared) / std::abs(a.normal[drop]);
}

/// What frames a door, the gate or the hatch is seen whenever it opens: no part of it is drawn flush over another,
/// where the two would flicker in turn, as where a rail ends on the face of a post.
TEST_F(GameTest, NothingIsDrawnFlushOverAnotherAboutWhatOpens) {
    StartGame();
    const std::vector<MeshRenderer*> renderers = App().GetScene().FindAll<MeshRenderer>();
    std::vector<Bounds> frames;
    for (const DoorOpen* door : App().GetScene().FindAll<DoorOpen>()) {
        Bounds& frame = frames.emplace_back();
        for (const MeshRenderer* renderer : renderers) {
            if (!renderer->Object().IsWithin(door->Object())) continue;
            for (const Mesh::Triangle& triangle : DrawnTriangles(*renderer)) {
                for (const Vec3& corner : triangle) frame.Include(corner);
            }
        }
        frame.min -= kFrame;
        frame.max += kFrame;
    }
    std::vector<Face> faces;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->lightmapSlot || !renderer->Object().IsShown()) continue;
        const Mat4& pose = renderer->Object().WorldMatrix();
        for (const MeshPart& part : renderer->Parts()) {
            const auto positions = part.mesh->Positions();
            const auto indices = part.mesh->Indices();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                Face face{.material = part.material.get()};
                for (int k = 0; k < 3; ++k) face.corners[k] = Vec3(pose * glm::vec4(positions[indices[i + k]], 1));
                const Vec3 normal = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
                if (glm::length(normal) < 1e-7f) continue;
                face.normal = glm::normalize(normal);
                for (const Vec3& corner : face.corners) face.bounds.Include(corner);
                if (std::ranges::any_of(frames, [&](const Bounds& frame) { return Overlap(frame, face.bounds); }))
                    faces.push_back(face);
            }
        }
    }
    // Sorted by their planes, so that only faces in one plane are compared.
    using Plane = std::tuple<int, int, int, long>;
    std::map<Plane, std::vector<std::size_t>> planes;
    const auto planeOf = [](const Face& face, long shift) {
        const glm::ivec3 normal = glm::round(face.normal * kNormalStep);
        const long offset = std::lround(glm::dot(face.normal, face.corners[0]) / kFlush) + shift;
        return Plane{normal.x, normal.y, normal.z, offset};
    };
    for (std::size_t i = 0; i < faces.size(); ++i) planes[planeOf(faces[i], 0)].push_back(i);

    int flush = 0;
    std::string listed;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Face& a = faces[i];
        for (const long shift : {0L, 1L}) {
            const auto found = planes.find(planeOf(a, shift));
            if (found == planes.end()) continue;
            for (const std::size_t j : found->second) {
                const Face& b = faces[j];
                if ((shift == 0 && j <= i) || a.material == b.material) continue;
                if (!Overlap(a.bounds, b.bounds)) continue;
                if (std::abs(glm::dot(b.corners[0] - a.corners[0], a.normal)) > kFlush) continue;
                const float area = SharedArea(a, b);
                if (area < kSharedArea) continue;
                if (++flush <= static_cast<int>(kListed)) {
                    const Vec3 at = a.bounds.Center();
                    listed += fmt::format(
                        "\n{:.0f} cm² at {:.2f} {:.2f} {:.2f}, {} over {}, facing {:.1f} {:.1f} {:.1f}", area * 1e4f,
                        at.x, at.y, at.z, a.material->name, b.material->name, a.normal.x, a.normal.y, a.normal.z);
                }
            }
        }
    }
    EXPECT_EQ(flush, 0) << "pairs of faces, the first:" << listed;
}

}  // namespace
}  // namespace ember
