/*
 * Makes small painted meshes for the rest of the town to assemble, and returns them without
 * drawing anything. Block, Bar and Panel are the base that Ledge, Floor, Railing and Awning build
 * on. Faces are dropped by the direction of their normals, so a piece must be filtered before it
 * is turned.
 */
#include "town/parts.h"

namespace art::town {

Mesh Block(vec3 corner, vec3 opposite, Paint paint, float bevel) {
    return BoxBetween(corner, opposite, bevel).Painted(paint);
}

Mesh Ledge(vec3 corner, vec3 opposite, Paint paint, float bevel) {
    return Block(corner, opposite, paint, bevel).Filtered([](vec3, vec3 normal) { return normal.z > -0.5f; });
}

Mesh Bar(vec3 from, vec3 to, float radius, Paint paint, int sides) {
    const vec3 along = Direction(to - from);
    // The end caps have normals along the rod, so they fail this test. The ends must differ for
    // the rod to have a direction.
    const auto isSide = [&](vec3, vec3 normal) { return std::abs(glm::dot(normal, along)) < 0.9f; };
    return Rod(from, to, radius, sides).Filtered(isSide).Painted(paint);
}

Mesh Panel(vec2 min, vec2 max, float z, Paint paint) {
    return Quad(max - min).Moved({(min + max) / 2.f, z}).Painted(paint);
}

Mesh Floor(vec2 min, vec2 max, float y, Paint paint) {
    // The turn carries the panel's z into height and its y into -z, hence the swapped signs: z
    // from 2 to 5 starts as y from -5 to -2.
    return Panel({min.x, -max.y}, {max.x, -min.y}, y, paint).Rotated({-90, 0, 0});
}

Mesh Bead(float radius, Paint paint) {
    return Lathe({{0, -radius}, {radius, 0}, {0, radius}}, 4, 100).Painted(paint);
}

Mesh TwoSided(const Mesh& sheet) {
    // Set a little apart, so that the light baker can tell the two sides from each other.
    return sheet + sheet.Edited([](Vertex& vertex) { vertex.position -= vertex.normal * 0.006f; }).Flipped();
}

Mesh Words(std::string_view text, vec3 center, float height, float width, Paint paint, Font font) {
    const Mesh letters = Lettering(text, height, 0, font);
    // Only ever narrows: letters 2 wide in a width of 1.5 are scaled by 0.75 and keep their
    // height.
    const float squeeze = std::min(1.f, width / letters.GetBounds().Size().x);
    return letters.Scaled({squeeze, 1, 1}).Moved(center).Painted(paint);
}

// The factor 4 makes the drop exactly `sag` half way along; it is 0.75 of that at a quarter and
// zero at both ends.
vec3 Sagging(vec3 from, vec3 to, float sag, float along) {
    return glm::mix(from, to, along) - vec3(0, 4 * sag * along * (1 - along), 0);
}

Mesh Railing(vec3 from, vec3 to, float height, float spacing) {
    const vec3 top(0, height, 0), low(0, 0.1f, 0);
    // Rounding down makes the real gaps no narrower than `spacing`: 2.5 at 0.4 gives 6 gaps of
    // 0.417 and 7 uprights. At least one gap keeps the division valid.
    const int gaps = std::max(1, static_cast<int>(glm::distance(from, to) / spacing));
    return Bar(from + top, to + top, 0.028f, kIron) + Bar(from + low, to + low, 0.018f, kIron) +
           Bar(from, from + top, 0.015f, kIron, 3).Repeated(gaps + 1, (to - from) / float(gaps));
}

Mesh Awning(float width, float reach, float drop, Paint stripe) {
    constexpr float kValance = 0.13f;
    // An odd count puts the stripe colour at both edges, and is never zero: a width of 2.2 gives
    // 8, then 9.
    const int stripes = static_cast<int>(width / 0.27f) | 1;
    const float step = width / stripes;
    Mesh cloth = Surface(1, 2, [&](float u, float v) {
        const float out = 1 - v;
        // Half way out the cloth has fallen by 0.41 of the drop, not 0.5, so it bulges upwards a
        // little.
        return vec3(u * step, -drop * out * (0.65f + 0.35f * out), reach * out);
    });
    Outline scallop = Arc({step / 2, 0}, step / 2, 180, 360, 4);
    for (vec2& point : scallop) point.y = point.y * 0.6f - kValance;
    // Closes the outline along the top, from the arc's right end back to its left.
    scallop.insert(scallop.end(), {{step, 0}, {0, 0}});
    cloth += Polygon(scallop).Moved({0, -drop, reach});

    Mesh awning;
    for (int i = 0; i < stripes; ++i)
        awning += cloth.Moved({i * step - width / 2, 0, 0}).Painted(i % 2 ? kWhite : stripe);
    const vec3 corner(width / 2 - 0.02f, -drop - 0.02f, reach - 0.02f);
    return TwoSided(awning) + Bar({corner.x, corner.y - 0.2f, 0}, corner, 0.016f, kIron).MirroredX();
}

}  // namespace art::town
