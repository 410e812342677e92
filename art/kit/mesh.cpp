/*
 * Builds, edits and combines triangle meshes. Only += and AddFace change a mesh in place; the
 * other operations return a new one and can be chained. Work that needs separate values at each
 * triangle's corners, such as creased normals or box mapping, first splits the mesh so that no
 * vertex is shared, then welds equal vertices together again.
 */
#include "kit/mesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <unordered_map>

#include "kit/noise.h"

namespace art {
namespace {

// Positions are matched on a grid of a tenth of a millimetre, so 1 and 1.00004 metres both land on
// step 10000.
constexpr float kWeldStepsPerMetre = 10000;

/// A copy in which no two triangles share a vertex.
Mesh Unwelded(const Mesh& mesh) {
    Mesh result;
    for (const std::uint32_t index : mesh.indices) {
        result.indices.push_back(result.vertices.size());
        result.vertices.push_back(mesh.vertices[index]);
    }
    return result;
}

// Fields not averaged here keep the value of the first vertex.
Vertex Midpoint(Vertex a, const Vertex& b) {
    a.position = (a.position + b.position) / 2.f;
    a.normal = Direction(a.normal + b.normal);
    a.color = (a.color + b.color) / 2.f;
    a.uv = (a.uv + b.uv) / 2.f;
    return a;
}

vec2 ProjectAlongMainAxis(vec3 point, vec3 normal) {
    // A normal of (1, 1, 0) leans 1 along x and 1.02 along y, so it is mapped from above.
    const vec3 lean = glm::abs(normal) * vec3(1, 1.02f, 1.01f);  // Settles ties on 45-degree bevels.
    if (lean.y >= lean.x && lean.y >= lean.z) return {point.x, point.z};
    // The signs keep a picture from being mirrored on opposite sides, and the negated y puts its
    // top row uppermost.
    if (lean.x > lean.z) return {normal.x > 0 ? -point.z : point.z, -point.y};
    return {normal.z > 0 ? point.x : -point.x, -point.y};
}

// The other two corners are found within the same triangle: for corner 4 they are 5 and 3. The
// clamp matters because rounding can push the dot product past 1, where acos gives no number.
float CornerAngle(const Mesh& unwelded, std::size_t corner) {
    const auto edge = [&](int step) {
        const std::size_t other = corner / 3 * 3 + (corner + step) % 3;
        return Direction(unwelded.vertices[other].position - unwelded.vertices[corner].position);
    };
    return std::acos(glm::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
}

}  // namespace

// The length is twice the triangle's area and the direction follows its winding; a collapsed
// triangle gives zero.
vec3 AreaNormal(const Mesh& mesh, std::size_t triangle) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[triangle * 3 + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Gives each vertex the index of the first vertex at its position, which is its own index if it is
// the first there.
std::vector<std::uint32_t> SharedPositions(const Mesh& mesh) {
    std::map<std::array<int, 3>, std::uint32_t> first;
    std::vector<std::uint32_t> shared;
    for (const Vertex& vertex : mesh.vertices) {
        const glm::ivec3 cell(glm::round(vertex.position * kWeldStepsPerMetre));
        shared.push_back(first.try_emplace({cell.x, cell.y, cell.z}, shared.size()).first->second);
    }
    return shared;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Inserting a vector's own elements into itself is not allowed, so a mesh added to itself is
    // copied first.
    if (&other == this) return *this += Mesh(other);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

// Cuts the face into a fan from its first corner, so it should be convex: four corners give
// triangles 0 1 2 and 0 2 3. The normal is summed over the fan, so larger triangles count for more
// and a collapsed one does no harm.
void Mesh::AddFace(const std::vector<vec3>& corners) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vec3 normal(0);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        indices.insert(indices.end(), {base, base + i - 1, base + i});
    }
    for (const vec3 corner : corners) vertices.push_back({corner, Direction(normal)});
}

Bounds Mesh::GetBounds() const {
    // A mesh without vertices returns these bounds untouched, with min above max.
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

Mesh Mesh::Edited(const std::function<void(Vertex&)>& edit) const {
    Mesh result = *this;
    for (Vertex& vertex : result.vertices) edit(vertex);
    return result;
}

// Normals need the inverse transpose to stay at right angles under uneven scaling, so the matrix
// must be invertible. A mirroring matrix also turns the winding inside out. Flipped puts that
// right but negates the normals too, so they are negated beforehand to cancel it.
Mesh Mesh::Transformed(const mat4& matrix) const {
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix))) * (mirrors ? -1.f : 1.f);
    const Mesh result = Edited([&](Vertex& vertex) {
        vertex.position = matrix * vec4(vertex.position, 1);
        vertex.normal = Direction(normalMatrix * vertex.normal);
    });
    return mirrors ? result.Flipped() : result;
}

Mesh Mesh::MirroredX() const {
    return *this + Scaled({-1, 1, 1});
}

Mesh Mesh::Repeated(int count, vec3 step) const {
    Mesh result;
    for (int i = 0; i < count; ++i) result += Moved(step * float(i));
    return result;
}

Mesh Mesh::Around(int count) const {
    Mesh result;
    // Four copies stand at 0, 90, 180 and 270 degrees; the full turn is left out, as it would
    // repeat the first.
    for (int i = 0; i < count; ++i) result += Rotated({0, 360.f * i / count, 0});
    return result;
}

Mesh Mesh::Flipped() const {
    Mesh result = Edited([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(result.indices[i + 1], result.indices[i + 2]);
    return result;
}

// Calls keep with each triangle's centre and unit normal. All vertices are carried over at first,
// and the final weld drops those that no kept triangle uses.
Mesh Mesh::Filtered(const std::function<bool(vec3, vec3)>& keep) const {
    Mesh result{vertices};
    for (std::size_t triangle = 0; triangle < TriangleCount(); ++triangle) {
        const std::uint32_t* corner = &indices[triangle * 3];
        const vec3 sum = vertices[corner[0]].position + vertices[corner[1]].position + vertices[corner[2]].position;
        if (keep(sum / 3.f, Direction(AreaNormal(*this, triangle)))) {
            result.indices.insert(result.indices.end(), corner, corner + 3);
        }
    }
    return result.Welded();
}

Mesh Mesh::Painted(Color color) const {
    return Edited([&](Vertex& vertex) { vertex.color = color; });
}

Mesh Mesh::PaintedBy(const std::function<Color(const Vertex&)>& paint) const {
    return Edited([&](Vertex& vertex) { vertex.color = paint(vertex); });
}

Mesh Mesh::Tinted(Color factor) const {
    return Edited([&](Vertex& vertex) { vertex.color *= factor; });
}

Mesh Mesh::Mottled(float amount, float frequency) const {
    // The noise depends on position alone, so vertices that meet at a seam get the same factor.
    return Edited([&](Vertex& vertex) { vertex.color *= 1 + amount * Fractal(vertex.position * frequency, 2); });
}

// Moving the points makes the old normals wrong, so they are worked out afresh.
Mesh Mesh::Warped(const std::function<vec3(vec3)>& warp, float creaseDegrees) const {
    return Edited([&](Vertex& vertex) { vertex.position = warp(vertex.position); }).Smoothed(creaseDegrees);
}

Mesh Mesh::Displaced(float amount, float frequency, int seed) const {
    return Warped([&](vec3 point) {
        const vec3 at = point * frequency + 17.31f * seed;
        // Reading the noise at three distant places lets the axes move independently. Vertices at
        // the same position move alike, so seams stay closed.
        return point + amount * vec3(Noise(at + 0.3f), Noise(at + 31.7f), Noise(at - 47.4f));
    });
}

// Each corner's normal is the sum over the triangles that meet at its position and face within the
// crease angle of its own. On a cube, 30 degrees keeps the edges hard, as the faces are 90 apart,
// while 100 rounds them.
Mesh Mesh::Smoothed(float creaseDegrees) const {
    Mesh result = Unwelded(*this);
    const std::vector<std::uint32_t> shared = SharedPositions(result);
    std::vector<vec3> faceNormals;
    for (std::size_t i = 0; i < TriangleCount(); ++i) faceNormals.push_back(Direction(AreaNormal(result, i)));
    std::vector<std::vector<std::uint32_t>> cornersAt(shared.size());
    for (std::uint32_t corner = 0; corner < shared.size(); ++corner) cornersAt[shared[corner]].push_back(corner);

    const float limit = std::cos(glm::radians(creaseDegrees));
    for (std::size_t corner = 0; corner < shared.size(); ++corner) {
        vec3 sum(0);
        for (const std::uint32_t other : cornersAt[shared[corner]]) {
            const vec3 normal = faceNormals[other / 3];
            // Weighting by angle makes the result independent of how a flat face is cut into
            // triangles.
            if (glm::dot(normal, faceNormals[corner / 3]) >= limit) sum += normal * CornerAngle(result, other);
        }
        result.vertices[corner].normal = Direction(sum);
    }
    return result.Welded();
}

Mesh Mesh::Subdivided() const {
    Mesh result;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Vertices 3, 4 and 5 are the middles of the edges ab, bc and ca. The three outer
        // triangles and the inner one keep the original winding, and the surface keeps its shape.
        result += Mesh{{a, b, c, Midpoint(a, b), Midpoint(b, c), Midpoint(c, a)}, {0, 3, 5, 3, 1, 4, 5, 4, 2, 3, 4, 5}};
    }
    return result.Welded();
}

// Merges vertices whose bytes all match, so 0 and -0 count as different. Triangles keep their
// order, and vertices without an index disappear.
Mesh Mesh::Welded() const {
    Mesh result;
    std::unordered_map<std::string_view, std::uint32_t> known;
    for (const std::uint32_t index : indices) {
        // The keys point into this mesh, not the result, whose vertices move as it grows.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[index]), sizeof(Vertex));
        const auto [entry, isNew] = known.try_emplace(bytes, result.vertices.size());
        if (isNew) result.vertices.push_back(vertices[index]);
        result.indices.push_back(entry->second);
    }
    return result;
}

// Corners are split first because a vertex on an edge needs different coordinates on each side. At
// 2 metres per repeat, a point 3 metres along gets 1.5.
Mesh Mesh::BoxMapped(float metresPerRepeat) const {
    Mesh result = Unwelded(*this);
    for (std::size_t corner = 0; corner < result.vertices.size(); ++corner) {
        Vertex& vertex = result.vertices[corner];
        vertex.uv = ProjectAlongMainAxis(vertex.position, AreaNormal(result, corner / 3)) / metresPerRepeat;
    }
    return result.Welded();
}

// Squeezes coordinates from the unit square into a rectangle, such as one picture's place in an
// atlas: between (0.5, 0) and (1, 0.5), the middle lands on (0.75, 0.25).
Mesh Mesh::MappedInto(vec2 min, vec2 max) const {
    return Edited([&](Vertex& vertex) { vertex.uv = glm::mix(min, max, vertex.uv); });
}

}  // namespace art
