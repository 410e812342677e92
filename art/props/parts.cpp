/*
 * Makes the small shapes that props are joined from, by posing, repeating and repainting basic
 * solids. Prints go through a chain: `Print` fits the lettering and lifts it off z = 0, `Label`
 * backs it with a patch, and `Wrapped` bends the result, reading x as length along the surface and
 * z as distance out from it. Sideways placement therefore comes before bending.
 */
#include "props/parts.h"

#include <algorithm>

#include "kit/lettering.h"

namespace art {

Mesh Block(vec3 size, float bevel) {
    return Box(size, bevel).Grounded();
}

Mesh LaidFlat(const Mesh& upright) {
    return upright.Rotated({-90, 0, 0});
}

Mesh Forward(const Mesh& standing) {
    return standing.Rotated({90, 0, 0});
}

Mesh Disc(float radius, int sides) {
    return Lathe({{radius, 0}, {0, 0}}, sides);
}

Mesh Lump(vec3 radii, int seed, bool smooth) {
    // The bumps are made on a unit ball and scaled afterwards, so they stretch along with the
    // radii.
    return Icosphere(1, smooth ? 1 : 0).Displaced(0.3f, 1.1f, seed).Scaled(radii).Smoothed(smooth ? 70 : 30);
}

Mesh Leaf(float length, float width) {
    const float fold = width * 0.2f;
    Mesh half;
    half.AddFace(
        {{0, 0, 0}, {0, 0, length}, {width * 0.4f, fold * 0.8f, length * 0.7f}, {width / 2, fold, length * 0.35f}});
    // The half leaf is mirrored across its fold. A flipped copy half a millimetre lower gives the
    // leaf an underside without two faces sharing a plane.
    return half.MirroredX() + half.MirroredX().Flipped().Moved({0, -0.0005f, 0});
}

Mesh Rosette(int leaves, float length, float width, float degrees) {
    return Leaf(length, width).Rotated({-degrees, 0, 0}).Around(leaves);
}

Mesh Banded(const std::vector<Band>& profile, int sides, float creaseDegrees) {
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // A separate lathe for each pair of points keeps neighbouring colours from blending. The
        // last point's colour goes unread, and fewer than two points give an empty mesh.
        mesh += Lathe({profile[i].point, profile[i + 1].point}, sides).Painted(profile[i].srgb);
    }
    return mesh.Smoothed(creaseDegrees);
}

Mesh Print(std::string_view text, float height, float maxWidth, std::uint32_t srgb) {
    const Mesh letters = Lettering(text, height);
    // Squeezes the width alone and leaves short words as they are: lettering 0.2 wide with a limit
    // of 0.14 is scaled by 0.7.
    const float squeeze = std::min(1.f, maxWidth / letters.GetBounds().Size().x);
    return letters.Scaled({squeeze, 1, 1}).Moved({0, 0, kPrintGap}).Painted(srgb);
}

Mesh Label(std::string_view text, vec2 size, std::uint32_t paper, std::uint32_t ink) {
    const Mesh patch = Polygon(RoundedRectangle(size, size.y * 0.22f, 2)).Painted(paper);
    return (patch + Print(text, size.y * 0.52f, size.x * 0.86f, ink)).Moved({0, 0, kPrintGap});
}

Mesh Wrapped(const Mesh& print, float radius) {
    return print.Edited([&](Vertex& vertex) {
        const float angle = vertex.position.x / radius;
        vertex.normal = {std::sin(angle), 0, std::cos(angle)};
        vertex.position = vertex.normal * (radius + vertex.position.z) + vec3(0, vertex.position.y, 0);
    });
}

Mesh Scattered(int count, float radius, float height, const std::function<Mesh(int)>& piece) {
    Random random(count);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // The square root gives each piece an equal share of the area, since area grows with the
        // square of the reach. With four pieces the first has `outward` 0.075, so it lies at 27%
        // of the radius and 92.5% of the height.
        const float outward = (i + 0.3f) / count, reach = radius * std::sqrt(outward);
        const vec3 place(reach * std::cos(i * kGoldenAngle), height * (1 - outward),
                         reach * std::sin(i * kGoldenAngle));
        mesh += piece(i).Posed(At(place, random.Jitter({22, 180, 22})));
    }
    return mesh;
}

Mesh Flame(float height) {
    const Mesh tongue = Lathe({{0, 0}, {0.2f, 0.12f}, {0.22f, 0.32f}, {0.1f, 0.65f}, {0, 1}}, 6, 90);
    // Colour and sway both read y as a share of the height, so they have to come before the
    // scaling.
    return tongue
        .PaintedBy([](const Vertex& v) { return glm::mix(Hex(0xffdc55), Hex(0xf2400f), Ramp(0, 0.7f, v.position.y)); })
        .Warped([](vec3 p) { return p + vec3(0.07f * std::sin(p.y * 6), 0, 0); })
        .Scaled(height);
}

float Ramp(float from, float to, float value) {
    // When `from` is the larger, both differences change sign and the ratio still runs from 0 to
    // 1. The two must differ, or this divides by zero.
    return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

}  // namespace art
