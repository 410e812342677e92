#pragma once

#include "kit/image.h"
#include "tracer/light.h"

namespace art {

struct Camera {
    vec3 eye;
    vec3 target;
    float fieldOfView = 60;  ///< Vertical, in degrees.

    /// Looking along a node's -Z.
    static Camera From(const Pose& pose) { return {pose.position, pose.position + pose.rotation * vec3(0, 0, -1)}; }
    /// Seeing the whole scene from a direction, as large as fits a picture of that width over height.
    static Camera Framing(const Scene& scene, vec3 toViewer, float aspect = 1);
};

struct Shot {
    Camera camera;
    Environment environment;
    glm::ivec2 size{256, 256};
    int samples = 48;                 ///< A pixel.
    const Image* sky = nullptr;       ///< Equirectangular. Without one the background is transparent.
    const Image* lightmap = nullptr;  ///< Baked linear light, which spares lightmapped surfaces the tracing.
};

Image Render(const Scene& scene, const Shot& shot);
/// A node and all below it in studio light, framed, on a transparent background.
Image RenderIcon(const Node& subject, glm::ivec2 size, vec3 toViewer = {0.5f, 0.65f, 1}, int samples = 48);

/// Where a direction lies in an equirectangular picture, and back.
vec2 SkyUv(vec3 direction);
vec3 SkyDirection(vec2 uv);

}  // namespace art
