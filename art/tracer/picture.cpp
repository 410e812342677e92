/*
 * Ray traces scenes into images, either through a given camera or as icons framed to fit their
 * subject. Render sends the samples of each pixel through Look, which stacks the surfaces along a
 * ray from front to back; Shade colours each of them with light from the lightmap or from traced
 * paths. Colours stay premultiplied and linear in brightness until Render has averaged a pixel,
 * and only then go through ToneMap. With a sky the picture is opaque, without one its alpha is the
 * subject's coverage.
 */
#include "tracer/picture.h"

#include "kit/parallel.h"

namespace art {
namespace {

constexpr float kIconFieldOfView = 22;
/// How much wider a framed picture is than its subject.
constexpr float kFrameMargin = 1.08f;
constexpr int kMostLayers = 12;
/// A baked picture takes few samples, so the doors and props in it need more paths for each.
constexpr int kPathsAmongBaked = 12;
/// Brightness above this is eased towards white instead of clipping.
constexpr float kShoulder = 0.7f;

/// Right, up and backward.
glm::mat3 ViewAxes(vec3 toViewer) {
    const vec3 back = Direction(toViewer);
    // The up vector is tilted slightly so that the cross product does not vanish when the view is
    // straight up or down.
    const vec3 right = Direction(glm::cross(vec3(0, 1, -1e-4f), back));
    return {right, glm::cross(back, right), back};
}

Color ToneMap(Color color) {
    const Color over = glm::max(color - kShoulder, 0.f);
    // Leaves channels up to 0.7 alone and bends the rest towards 1 without reaching it: 1 becomes
    // 0.7 + 0.3 / (1 + 1) = 0.85.
    return glm::min(color, kShoulder) + over / (1.f + over / (1 - kShoulder));
}

Color Highlight(const Scene& scene, const Shot& shot, const Receiver& receiver, float roughness, Random& random) {
    // Gloss sets both strength and width: a roughness of 0.5 gives 0.25 and an exponent of 28.5,
    // while a rougher surface has a fainter, broader highlight.
    const float gloss = (1 - roughness) * (1 - roughness);
    const vec3 halfway = Direction(shot.environment.toSun + Direction(shot.camera.eye - receiver.position));
    const float shine = gloss * std::pow(std::max(glm::dot(receiver.normal, halfway), 0.f), 6 + 90 * gloss);
    if (shine < 0.004f) return Color(0);
    return shot.environment.sun * shine * SunShare(scene, shot.environment, receiver, RandomSample(random));
}

Color TracedLight(const Scene& scene, const Shot& shot, const Receiver& receiver, Random& random) {
    const int paths = shot.lightmap ? kPathsAmongBaked : 1;
    Color sum(0);
    for (int i = 0; i < paths; ++i) sum += TracePath(scene, shot.environment, receiver, random);
    return sum / float(paths);
}

/// The colour and opacity of the surface that a ray hit.
vec4 Shade(const Scene& scene, const Shot& shot, const Hit& hit, Random& random) {
    const Material& material = scene.MaterialOf(hit.spot.triangle);
    // Zero opacity makes Look pass through the back of a single-sided surface and go on to what
    // lies beyond.
    if (hit.behind && !material.doubleSided) return vec4(0);
    const Vertex vertex = scene.VertexAt(hit.spot);
    const vec4 albedo = AlbedoAt(material, vertex);
    const float opacity = material.IsSeeThrough() ? albedo.a : 1;
    if (material.unlit) return {vec3(albedo), opacity};

    const Receiver receiver = ReceiverAt(scene, hit.spot, hit.behind);
    // The lightmap holds light without the surface's own colour, so both sources are multiplied by
    // the albedo in the same way.
    const bool baked = shot.lightmap && scene.IsLightmapped(hit.spot.triangle);
    Color color = vec3(albedo) *
                  (baked ? vec3(shot.lightmap->Sample(vertex.lightmapUv)) : TracedLight(scene, shot, receiver, random));
    color += Highlight(scene, shot, receiver, material.roughness, random);
    if (shot.environment.Glows(material)) {
        const Texture& map = material.emissionTexture;
        color += material.emission * (map ? vec3(map->Sample(vertex.uv)) : vec3(1));
    }
    return {color, opacity};
}

/// Premultiplied by its alpha.
vec4 Look(const Scene& scene, const Shot& shot, Ray ray, Random& random) {
    vec4 seen(0);
    for (int layer = 0; layer < kMostLayers && seen.a < 1; ++layer) {
        std::optional<Hit> hit = scene.Cast(ray);
        // See-through surfaces need a cast of their own. It reaches only as far as the solid hit,
        // so whatever it finds is nearer and comes first.
        if (auto nearer = scene.CastAtSeeThrough({ray.origin, ray.direction, hit ? hit->distance : ray.length})) {
            hit = nearer;
        }
        if (!hit) break;
        const vec4 surface = Shade(scene, shot, *hit, random);
        // Each layer fills part of what the nearer ones leave open: two layers of opacity 0.5 give
        // 0.5, then 0.75.
        seen += vec4(vec3(surface), 1) * surface.a * (1 - seen.a);
        // Starts just past the surface, so that the next cast does not hit it again.
        ray.origin += ray.direction * (hit->distance + 1e-4f);
    }
    return shot.sky ? seen + shot.sky->Sample(SkyUv(ray.direction)) * (1 - seen.a) : seen;
}

}  // namespace

Camera Camera::Framing(const Scene& scene, vec3 toViewer, float aspect) {
    const glm::mat3 axes = ViewAxes(toViewer);
    const vec2 slope = std::tan(glm::radians(kIconFieldOfView) / 2) / kFrameMargin * vec2(aspect, 1);
    // Each side of the view is pushed in until it touches the subject; the eye goes where opposite sides meet.
    vec2 low(1e30f), high(-1e30f);
    for (const Vertex& vertex : scene.Geometry().vertices) {
        // Multiplying by the axes from the right gives coordinates along right, up and backward,
        // as the matrix is a pure rotation. The scene needs at least one vertex for the bounds to
        // mean anything.
        const vec3 point = vertex.position * axes;
        low = glm::min(low, vec2(point) - slope * point.z);
        high = glm::max(high, vec2(point) + slope * point.z);
    }
    // A vertex at depth z fits if it is within slope * (distance - z) of the eye's line. That
    // makes low = eye - slope * distance and high = eye + slope * distance, which is solved here
    // for each axis; the larger distance fits both.
    const vec2 distance = (high - low) / (2.f * slope);
    const vec3 eye = axes * vec3((low + high) / 2.f, std::max(distance.x, distance.y));
    return {eye, eye - axes[2], kIconFieldOfView};
}

Image Render(const Scene& scene, const Shot& shot) {
    const glm::mat3 axes = ViewAxes(shot.camera.eye - shot.camera.target);
    const float pixelSize = 2 * std::tan(glm::radians(shot.camera.fieldOfView) / 2) / shot.size.y;
    Image image(shot.size.x, shot.size.y);
    ParallelFor(image.height, [&](int y) {
        for (int x = 0; x < image.width; ++x) {
            // Seeded by the pixel's index, so that the picture does not depend on how the rows are
            // shared among threads.
            Random random(y * image.width + x);
            vec4 sum(0);
            for (int i = 0; i < shot.samples; ++i) {
                // The first sample falls on fract(0.5) = 0.5, the middle of the pixel, so a single
                // sample is centred.
                const vec2 point = (vec2(x, y) + EvenSample(i, vec2(0.5f)) - vec2(shot.size) / 2.f) * pixelSize;
                sum += Look(scene, shot, {shot.camera.eye, Direction(axes * vec3(point.x, -point.y, -1))}, random);
            }
            // Dividing by the summed alpha keeps edges from darkening: if two of four samples hit
            // an opaque surface, the pixel gets its full colour and an alpha of 0.5.
            if (sum.a > 0) image.At(x, y) = vec4(ToneMap(vec3(sum) / sum.a), shot.sky ? 1 : sum.a / shot.samples);
        }
    });
    return image;
}

Image RenderIcon(const Node& subject, glm::ivec2 size, vec3 toViewer, int samples) {
    const Scene scene(subject);
    return Render(scene, {Camera::Framing(scene, toViewer, float(size.x) / size.y), Studio(toViewer), size, samples});
}

vec2 SkyUv(vec3 direction) {
    // The middle of the image faces -Z, and v runs from 0 straight up to 1 straight down. The
    // clamp is needed because rounding can carry y past 1, where acos has no value.
    return {0.5f + std::atan2(direction.x, -direction.z) / kTau, std::acos(glm::clamp(direction.y, -1.f, 1.f)) / kPi};
}

// The inverse of SkyUv, so the two must change together: u = 0.75, v = 0.5 gives +X, which SkyUv
// maps back to the same point.
vec3 SkyDirection(vec2 uv) {
    const float around = (uv.x - 0.5f) * kTau, down = uv.y * kPi;
    return {std::sin(down) * std::sin(around), std::cos(down), -std::sin(down) * std::cos(around)};
}

}  // namespace art
