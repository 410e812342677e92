/*
 * Turns flat outlines, with or without holes, into triangles and extruded solids, and makes the
 * curves that such shapes start from. Loops cleans and orients the outlines, JoinLoops merges the
 * holes into one loop, and Triangulate cuts that loop up. The steps must run in this order, since
 * the later ones count on the solid lying to the left of each edge. Extrude uses the same chain
 * for its caps and adds Bands for the walls.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "kit/shapes.h"

namespace art {
namespace {

constexpr float kExtrusionCreaseDegrees = 35;

// Positive if `b` points to the left of `a`, negative if to the right, and 0 if they are parallel.
// The tests below rest on this sign.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Point>
std::vector<Point> CatmullRom(const std::vector<Point>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // The curve needs a neighbour beyond each end, so the end points stand in for the missing
    // ones.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Point> curve;
    // Each span gives `steps` points and leaves out its end, which the next span starts with; the
    // last point is added after the loop. 3 points in 4 steps give 9.
    for (int i = 0; i < last * steps; ++i) {
        const int span = i / steps;
        curve.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(i % steps) / steps));
    }
    curve.push_back(points.back());
    return curve;
}

/// The outline and its holes without repeated points, each running with the solid on its left.
std::vector<Outline> Loops(const Outline& outline, const std::vector<Outline>& holes) {
    const auto same = [](vec2 a, vec2 b) { return glm::distance(a, b) < 1e-6f; };
    std::vector<Outline> loops{outline};
    loops.insert(loops.end(), holes.begin(), holes.end());
    for (Outline& loop : loops) {
        loop.erase(std::unique(loop.begin(), loop.end(), same), loop.end());
        if (same(loop.front(), loop.back())) loop.pop_back();
        // The first loop must have a positive area and the holes a negative one. A loop that
        // breaks its rule is reversed.
        if ((SignedArea(loop) > 0) != (&loop == &loops.front())) std::ranges::reverse(loop);
    }
    return loops;
}

bool Crosses(const Outline& loop, vec2 from, vec2 to) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // Edges that touch an end of the cut don't count. Positions are compared, not indices,
        // because earlier cuts leave the same corner in the loop twice.
        if (a == from || a == to || b == from || b == to) continue;
        if (Cross(to - from, a - from) * Cross(to - from, b - from) <= 0 &&
            Cross(b - a, from - a) * Cross(b - a, to - a) < 0) {
            return true;
        }
    }
    return false;
}

/// Whether a line from a loop's corner to `target` starts out through the solid.
bool OpensTowards(const Outline& loop, std::size_t corner, vec2 target) {
    const vec2 in = loop[corner] - loop[(corner + loop.size() - 1) % loop.size()];
    const vec2 out = loop[(corner + 1) % loop.size()] - loop[corner];
    const bool leftOfIn = Cross(in, target - loop[corner]) > 0, leftOfOut = Cross(out, target - loop[corner]) > 0;
    // At a convex corner the solid is the wedge left of both edges; at a reflex one, being left of
    // either edge is enough.
    return Cross(in, out) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// One loop that takes in each hole through a cut of no width.
Outline JoinLoops(std::vector<Outline> loops) {
    for (std::size_t i = 1; i < loops.size(); ++i) {
        // Each hole now starts at its rightmost corner, from which its cut will run to the right.
        std::ranges::rotate(loops[i], std::ranges::max_element(loops[i], {}, [](vec2 point) { return point.x; }));
    }
    // Holes are taken from the back, so the rightmost goes first. By the time a hole further left
    // looks to its right, those holes are already corners of the joined loop.
    std::stable_sort(loops.begin() + 1, loops.end(), [](const auto& a, const auto& b) { return a[0].x < b[0].x; });
    Outline& joined = loops.front();
    for (; loops.size() > 1; loops.pop_back()) {
        Outline hole = loops.back();
        std::size_t best = 0;
        float shortest = 1e30f;
        for (std::size_t i = 0; i < joined.size(); ++i) {
            const float length = glm::distance(joined[i], hole[0]);
            if (length >= shortest || joined[i].x < hole[0].x || !OpensTowards(joined, i, hole[0])) continue;
            // Tests the holes still waiting as well as the joined loop, so a cut can't run through
            // one of them.
            if (std::ranges::any_of(loops, [&](const auto& loop) { return Crosses(loop, joined[i], hole[0]); }))
                continue;
            best = i;
            shortest = length;
        }
        // The path goes out along the cut, round the hole and back, so both ends of the cut appear
        // twice. A square with a square hole becomes a loop of 4 + 4 + 2 = 10 corners.
        hole.insert(hole.end(), {hole[0], joined[best]});
        joined.insert(joined.begin() + best + 1, hole.begin(), hole.end());
    }
    return joined;
}

bool IsEar(const Outline& loop, vec2 a, vec2 b, vec2 c) {
    // The corner must turn left, and no other corner may lie in the triangle or on its edge.
    // Corners at the same place as a, b or c are let through, as cuts repeat them.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(loop, [&](vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Cuts off ears, the one with the shortest cut first, which avoids slivers.
Mesh Triangulate(Outline loop) {
    Mesh mesh;
    while (loop.size() >= 3) {
        const auto at = [&](std::size_t i) { return loop[i % loop.size()]; };
        std::size_t best = loop.size();
        float shortest = 1e30f;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const float cut = glm::distance(at(i), at(i + 2));
            if (cut >= shortest || !IsEar(loop, at(i), at(i + 1), at(i + 2))) continue;
            best = i;
            shortest = cut;
        }
        if (best == loop.size()) break;  // What is left has no area.
        for (std::size_t i = best; i < best + 3; ++i) {
            mesh.indices.push_back(mesh.vertices.size());
            // The picture's v runs down while y runs up, hence the sign.
            mesh.vertices.push_back({vec3(at(i), 0), {0, 0, 1}, Color(1), at(i) * vec2(1, -1)});
        }
        // Removes the ear's tip, the middle one of its three corners. The index wraps: with 5
        // corners and a best of 4, corner 0 goes.
        loop.erase(loop.begin() + (best + 1) % loop.size());
    }
    return mesh.Welded();
}

Outline Inset(const Outline& loop, float distance) {
    Outline inset;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const vec2 in = glm::normalize(loop[i] - loop[(i + loop.size() - 1) % loop.size()]);
        const vec2 out = glm::normalize(loop[(i + 1) % loop.size()] - loop[i]);
        // Scaled so that both edges move by exactly `distance`: a right angle from (1, 0) to (0,
        // 1) gives (1, 1), and the corner moves by (-1, 1) times the distance. The floor of 0.3
        // stops sharp corners from shooting far out.
        const vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.push_back(loop[i] + vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

// Pairs the corners by index, so both loops must have the same number. Each band is smoothed by
// itself, which keeps the edges between wall, bevel and cap hard.
Mesh Band(const Outline& back, float backZ, const Outline& front, float frontZ) {
    Mesh band;
    for (std::size_t i = 0; i < back.size(); ++i) {
        const std::size_t next = (i + 1) % back.size();
        band.AddFace({{back[i], backZ}, {back[next], backZ}, {front[next], frontZ}, {front[i], frontZ}});
    }
    return band.Smoothed(kExtrusionCreaseDegrees);
}

}  // namespace

Mesh Polygon(const Outline& outline, const std::vector<Outline>& holes) {
    return Triangulate(JoinLoops(Loops(outline, holes)));
}

Mesh Extrude(const Outline& outline, float depth, float bevel, const std::vector<Outline>& holes) {
    // The walls end at the shoulder and the bevel fills the rest: a depth of 1 and a bevel of 0.1
    // give 0.5 and 0.4. The limit leaves the wall at least 2% of the depth.
    const float half = depth / 2, shoulder = half - std::min(bevel, half * 0.98f);
    Mesh mesh;
    std::vector<Outline> capLoops;
    for (const Outline& loop : Loops(outline, holes)) {
        // The solid is on the left of every loop, so this shrinks the outline and widens the
        // holes. Without a bevel the distance is 0 and the caps meet the walls.
        const Outline& inset = capLoops.emplace_back(Inset(loop, half - shoulder));
        mesh += Band(loop, -shoulder, loop, shoulder);
        if (bevel > 0) mesh += Band(inset, -half, loop, -shoulder) + Band(loop, shoulder, inset, half);
    }
    const Mesh cap = Triangulate(JoinLoops(capLoops));
    return mesh + cap.Moved({0, 0, half}) + cap.Flipped().Moved({0, 0, -half});
}

Outline Arc(vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, float(i) / steps));
        arc.push_back(center + radius * vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline Circle(float radius, int sides) {
    // The arc includes both ends, and 360 degrees would repeat the point at 0.
    Outline circle = Arc({0, 0}, radius, 0, 360, sides);
    circle.pop_back();
    return circle;
}

Outline RoundedRectangle(vec2 size, float radius, int steps) {
    Outline outline;
    float degrees = 0;
    for (const vec2 corner : {vec2(1, 1), vec2(-1, 1), vec2(-1, -1), vec2(1, -1)}) {
        // The arc's centre lies one radius in from the corner on both axes: a size of (2, 1) and a
        // radius of 0.1 put the first at (0.9, 0.4). The straight sides come from joining one arc
        // to the next.
        const Outline arc = Arc(corner * (size / 2.f - radius), radius, degrees, degrees + 90, steps);
        outline.insert(outline.end(), arc.begin(), arc.end());
        degrees += 90;
    }
    return outline;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

Path Spline(const Path& points, int steps) {
    return CatmullRom(points, steps);
}

Outline Spline2(const Outline& points, int steps) {
    return CatmullRom(points, steps);
}

}  // namespace art
