/*
 * Builds the basic solids and sheets from a few generators. Grid lays out vertices by column and
 * row and is the base of boxes, surfaces, lathes and sweeps; Lathe turns a profile around the Y
 * axis and gives the round shapes except the icosphere. Sweep carries a section along the frames
 * that FramesAlong works out. Winding follows from the order of the input: columns must run right
 * and rows up as seen from outside, and a lathe's profile must run with its outside on the right.
 */
#include "kit/shapes.h"

#include <algorithm>

namespace art {
namespace {

/// Adds a triangle unless it has collapsed, as those at a pole do.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto apart = [&](std::uint32_t from, std::uint32_t to) {
        return glm::distance(mesh.vertices[from].position, mesh.vertices[to].position) > 1e-5f;
    };
    // Compares positions, not indices, since the vertices at a pole are separate but lie in one
    // place. The unused vertices stay in the mesh.
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of quads whose vertices come from their column and row.
Mesh Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds one vertex more than it has quads. With 3 columns, the quad at row 1,
            // column 2 has its low corner at 1 * 4 + 2 = 6 and its high one at 10.
            const std::uint32_t low = row * (columns + 1) + column, high = low + columns + 1;
            AddTriangle(mesh, low, low + 1, high + 1);
            AddTriangle(mesh, low, high + 1, high);
        }
    }
    return mesh;
}

/// One sheet for each of the six sides of a cube; `frame` turns +Z towards that side.
Mesh SixSides(const std::function<Mesh(const glm::mat3& frame)>& side) {
    const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    Mesh mesh;
    // The columns of a frame are the side's right, up and outward directions. All six are pure
    // rotations; a mirroring one would turn its triangles inside out.
    for (const glm::mat3& frame : {glm::mat3(x, y, z), glm::mat3(-x, y, -z), glm::mat3(-z, y, x), glm::mat3(z, y, -x),
                                   glm::mat3(x, -z, y), glm::mat3(x, z, -y)}) {
        mesh += side(frame);
    }
    return mesh;
}

/// Closes the gaps between the six inset sides of a bevelled box, whose vertices are `sides`.
void AddBevels(Mesh& sides) {
    // Three sides have a vertex near each corner of the box. The signs of the position pick the
    // corner and the normal's axis picks the side, so this relies on flat normals and on no
    // coordinate being 0.
    const auto vertexOf = [&](vec3 corner, int axis) {
        const auto found = std::ranges::find_if(sides.vertices, [&](const Vertex& vertex) {
            return vertex.normal[axis] != 0 && glm::sign(vertex.position) == corner;
        });
        return static_cast<std::uint32_t>(found - sides.vertices.begin());
    };
    const auto add = [&](bool flip, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        AddTriangle(sides, a, flip ? c : b, flip ? b : c);
    };
    for (int i = 0; i < 8; ++i) {
        const vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        // Going through the axes in the order x, y, z runs anticlockwise at (1, 1, 1), but
        // clockwise at corners with an odd number of minus signs, such as (-1, 1, 1).
        const bool flip = corner.x * corner.y * corner.z < 0;
        add(flip, vertexOf(corner, 0), vertexOf(corner, 1), vertexOf(corner, 2));
        for (int along = 0; along < 3; ++along) {
            // Each edge is met from both of its ends; taking it from the positive one alone fills
            // each of the 12 once.
            if (corner[along] < 0) continue;
            vec3 other = corner;
            other[along] = -1;
            const int first = (along + 1) % 3, second = (along + 2) % 3;
            // The edge's strip is two triangles between the two sides that meet there. It reuses
            // their vertices, so the shading runs from one side's normal to the other's.
            add(flip, vertexOf(corner, first), vertexOf(other, first), vertexOf(other, second));
            add(flip, vertexOf(corner, first), vertexOf(other, second), vertexOf(corner, second));
        }
    }
}

float SmallestOf(vec3 v) {
    return std::min({v.x, v.y, v.z});
}

/// For each point of a path, axes whose Z runs along it and that twist as little as they can.
std::vector<mat4> FramesAlong(const Path& path) {
    std::vector<mat4> frames;
    // Any direction square to the first span will do as a start; the later frames follow from it.
    // The path needs at least two points.
    vec3 right = Perpendicular(Direction(path[1] - path[0]));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const vec3 before = i > 0 ? Direction(path[i] - path[i - 1]) : vec3(0);
        const vec3 after = i + 1 < path.size() ? Direction(path[i + 1] - path[i]) : vec3(0);
        const vec3 along = Direction(before + after);
        // Takes the last frame's axis and removes the part along the new direction, so the frame
        // tilts with the path but doesn't spin around it.
        right = Direction(right - along * glm::dot(right, along));
        frames.emplace_back(vec4(right, 0), vec4(glm::cross(along, right), 0), vec4(along, 0), vec4(path[i], 1));
    }
    return frames;
}

}  // namespace

Mesh Box(vec3 size, float bevel) {
    // Stays below half the smallest side, so that no coordinate of a side's corner shrinks to 0,
    // which would hide its sign from AddBevels.
    bevel = std::min(bevel, SmallestOf(size) * 0.49f);
    Mesh mesh = SixSides([&](const glm::mat3& frame) {
        return Grid(1, 1, [&](int column, int row) {
            const vec3 corner = frame * vec3(column * 2 - 1, row * 2 - 1, 1);
            return Vertex{corner * (size / 2.f - bevel) + frame[2] * bevel, frame[2], Color(1), vec2(column, 1 - row)};
        });
    });
    if (bevel > 0) AddBevels(mesh);
    return mesh;
}

Mesh BoxBetween(vec3 corner, vec3 opposite, float bevel) {
    return Box(glm::abs(opposite - corner), bevel).Moved((corner + opposite) / 2.f);
}

Mesh RoundedBox(vec3 size, float radius, int steps) {
    radius = std::min(radius, SmallestOf(size) / 2);
    const int cells = 2 * steps + 1;
    const auto side = [&](int i) { return i > steps ? 1.f : -1.f; };
    // Columns 0 to `steps` lean from -45 degrees to 0 and the rest from 0 to 45. With 3 steps,
    // columns 3 and 4 both lean by 0 but belong to opposite edges, and the cell between them is
    // the flat middle. The tangent makes the angles even.
    const auto lean = [&](int i) { return std::tan(kPi / 4 * (i > steps ? i - steps - 1 : i - steps) / steps); };
    return SixSides([&](const glm::mat3& frame) {
        return Grid(cells, cells, [&](int column, int row) {
            const vec3 normal = frame * glm::normalize(vec3(lean(column), lean(row), 1));
            const vec3 position = frame * vec3(side(column), side(row), 1) * (size / 2.f - radius) + normal * radius;
            // A vector times a matrix applies the transpose, which for a rotation is the inverse:
            // this brings the position back to the side's own right and up.
            const vec3 across = (position / size) * frame;
            return Vertex{position, normal, Color(1), {0.5f + across.x, 0.5f - across.y}};
        });
    });
}

Mesh Quad(vec2 size) {
    return Grid(1, 1, [&](int column, int row) {
        return Vertex{vec3((vec2(column, row) - 0.5f) * size, 0), {0, 0, 1}, Color(1), vec2(column, 1 - row)};
    });
}

Mesh Surface(int columns, int rows, const std::function<vec3(float, float)>& point) {
    const Mesh sheet = Grid(columns, rows, [&](int column, int row) {
        const vec2 uv(float(column) / columns, float(row) / rows);
        // No normal is given here, as the smoothing below works it out from the triangles.
        return Vertex{.position = point(uv.x, uv.y), .uv = {uv.x, 1 - uv.y}};
    });
    return sheet.Smoothed(80);
}

// A profile point is (distance from the axis, height). Each segment gets its own two rows of
// vertices, so that a sharp edge can keep a different normal on either side; welding then merges
// those that turned out the same.
Mesh Lathe(const Outline& profile, int sides, float creaseDegrees) {
    const int segments = static_cast<int>(profile.size()) - 1;
    const auto normalOf = [&](int segment) {
        const vec2 along = profile[segment + 1] - profile[segment];
        // The segment turned to its right: one that runs straight up, (0, 1), faces outwards along
        // +Z before it is turned around the axis.
        return Direction({0, -along.x, along.y});
    };
    const auto normalAt = [&](int segment, int end) {
        const vec3 own = normalOf(segment);
        // The segment that shares this end: the one before for end 0, the one after for end 1.
        const int next = segment + end * 2 - 1;
        // Where the profile starts or stops on the axis, the neighbour is the same segment on the
        // far side. Mirroring its normal makes a dome's tip point straight along the axis.
        const bool atPole = (next < 0 || next == segments) && std::abs(profile[segment + end].x) < 1e-6f;
        const vec3 other = atPole ? own * vec3(1, 1, -1) : normalOf(std::clamp(next, 0, segments - 1));
        return glm::dot(own, other) >= std::cos(glm::radians(creaseDegrees)) ? Direction(own + other) : own;
    };
    Mesh mesh;
    for (int segment = 0; segment < segments; ++segment) {
        mesh += Grid(sides, 1, [&](int column, int end) {
            // The last column lands exactly on the first but keeps its own u of 1, so a texture
            // doesn't run backwards across the seam.
            const quat turn = glm::angleAxis(kTau * (column % sides) / sides, vec3(0, 1, 0));
            const vec2 point = profile[segment + end];
            const vec2 uv(float(column) / sides, 1 - float(segment + end) / segments);
            return Vertex{turn * vec3(0, point.y, point.x), turn * normalAt(segment, end), Color(1), uv};
        });
    }
    return mesh.Welded();
}

Mesh Cylinder(float radius, float height, int sides, float bevel) {
    if (bevel <= 0) return Cone(radius, radius, height, sides);
    // The limits leave some flat cap and some upright wall, so no segment of the profile has zero
    // length.
    bevel = std::min({bevel, radius * 0.9f, height * 0.49f});
    const float inner = radius - bevel;
    return Lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, sides);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int sides) {
    // The crease angle counts along the profile only, so the rims are hard while the wall stays
    // smooth all the way round. A radius of 0 collapses its disc, whose triangles are then
    // dropped.
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides, 1);
}

Mesh Sphere(float radius, int sides) {
    return Lathe(Arc({0, 0}, radius, -90, 90, std::max(3, (sides + 1) / 2)), sides, 90);
}

Mesh Ellipsoid(vec3 radii, int sides) {
    return Sphere(1, sides).Scaled(radii);
}

Mesh Icosphere(float radius, int subdivisions) {
    // Ten points that alternate between y = 1 and y = -1 at 2 from the axis. With the poles at the
    // root of 5, all twelve are equally far from the centre, as 2 * 2 + 1 * 1 = 5.
    const auto ring = [](int i) {
        return vec3(2 * std::sin(i % 10 * kTau / 10), i % 2 ? -1 : 1, 2 * std::cos(i % 10 * kTau / 10));
    };
    Mesh mesh;
    // Each round adds a top triangle, two around the middle and a bottom one: 5 * 4 = 20 faces.
    for (int i = 0; i < 10; i += 2) {
        mesh.AddFace({{0, std::sqrt(5.f), 0}, ring(i), ring(i + 2)});
        mesh.AddFace({ring(i), ring(i + 1), ring(i + 2)});
        mesh.AddFace({ring(i + 1), ring(i + 3), ring(i + 2)});
        mesh.AddFace({{0, -std::sqrt(5.f), 0}, ring(i + 3), ring(i + 1)});
    }
    for (int i = 0; i < subdivisions; ++i) mesh = mesh.Subdivided();
    // Splitting puts new points on the flat faces, so they are pushed out to the sphere
    // afterwards. Welding comes last, when copies of a corner have the same normal.
    const Mesh ball = mesh.Edited([&](Vertex& vertex) {
        vertex.normal = Direction(vertex.position);
        vertex.position = vertex.normal * radius;
    });
    return ball.Welded();
}

Mesh Capsule(float radius, float height, int sides) {
    const int steps = std::max(2, sides / 4);
    Outline profile = Arc({0, radius}, radius, -90, 0, steps);
    // The upper centre stays just above the lower one, so the wall between the domes has a
    // direction. A radius of 0.3 and a height of 0.5 put it at 0.3003, which makes the capsule
    // about 0.6 high.
    for (const vec2 point : Arc({0, std::max(height - radius, radius * 1.001f)}, radius, 0, 90, steps)) {
        profile.push_back(point);
    }
    return Lathe(profile, sides, 90);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    // The profile is a full circle away from the axis, starting and ending on the inside of the
    // ring.
    return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, tubeSides), sides, 100);
}

Mesh Sweep(const Outline& section, const Path& path, const std::function<float(float)>& scale) {
    Outline ring = section;
    // An anticlockwise section makes the wall face outwards; with a clockwise one it would be
    // inside out.
    if (SignedArea(ring) < 0) std::ranges::reverse(ring);
    const int sides = static_cast<int>(ring.size()), rows = static_cast<int>(path.size()) - 1;
    const std::vector<mat4> frames = FramesAlong(path);
    const auto sizeAt = [&](int row) { return scale ? scale(float(row) / rows) : 1.f; };
    const Mesh wall = Grid(sides, rows, [&](int column, int row) {
        return Vertex{.position = frames[row] * vec4(ring[column % sides] * sizeAt(row), 0, 1),
                      .uv = {float(column) / sides, float(row) / rows}};
    });
    const auto cap = [&](int row) {
        // An end that tapers to almost nothing gets no cap, as the wall already closes there.
        return sizeAt(row) > 1e-3f ? Polygon(ring).Scaled(sizeAt(row)).Transformed(frames[row]) : Mesh();
    };
    // The polygon faces along the path, which suits the far end; the near one must face backwards.
    // The caps are added after the smoothing, so the rims stay hard.
    return wall.Smoothed(75) + cap(0).Flipped() + cap(rows);
}

Mesh Tube(const Path& path, float radius, int sides) {
    return Sweep(Circle(radius, sides), path);
}

}  // namespace art
