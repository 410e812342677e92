/*
 * Holds one vertex and one fragment shader, which the defines cut down to a variant. The vertex
 * stage places the point and works out probe light, fog and ghost colours; the fragment stage adds
 * textures, lightmap, highlight and emission, and converts the sum for display. Light is added up
 * in linear values, so that conversion has to stay last. Neither text may have a #version line,
 * because Program puts its own header and the defines in front. A uniform that both stages
 * declare, such as gloss, must have the same type in each or the pair will not link.
 */
#pragma once

/// The source of every mesh shader. MeshPainter defines one of LIGHTMAP, PROBES, UNLIT, GHOST and OUTLINE, and any of
/// SKIN, MAIN_TEXTURE, EMISSION_MAP, HIGHLIGHT and TRANSPARENT. A software driver pays for each fragment instruction on
/// every pixel, so whatever can be worked out at the vertices is.
namespace ember::gl {

// With SKIN the joints alone place the mesh and worldRows goes unread. Dividing by the sum of the
// weights keeps a point in place when they do not add up to exactly 1. LightFacing weighs the six
// faces by the squares of a unit direction, which sum to 1: (0.6, 0.8, 0) takes 0.36 of +X and
// 0.64 of +Y. The small upward term in toLight keeps normalize defined where the light is even all
// round. The outline's shift is multiplied by w to cancel the perspective division, so a rim is
// equally wide at any distance.
inline constexpr const char* kMeshVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lightmapUv;
layout(location = 5) in vec4 jointIndices;
layout(location = 6) in vec4 jointWeights;
layout(location = 7) in mat3x4 worldRows;
layout(location = 10) in mat3 lightPositive;  // On surfaces that face +X, +Y and +Z.
layout(location = 13) in mat3 lightNegative;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec4 materialColor;
uniform vec2 fogRamp;
uniform float gloss;
uniform float pulse;
uniform vec2 outlineWidth;
#ifdef SKIN
uniform mat4 joints[MAX_JOINTS];
#endif

CENTROID out vec4 vColor;
out vec2 vUv;
CENTROID out vec2 vLightmapUv;
out float vFog;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vHalfway;
CENTROID out vec3 vGlint;
CENTROID out vec3 vReflection;

vec3 LightFacing(vec3 direction) {
    vec3 positive = max(direction, 0.0);
    vec3 negative = min(direction, 0.0);
    return lightPositive * (positive * positive) + lightNegative * (negative * negative);
}

void main() {
#ifdef SKIN
    mat4 skin = joints[int(jointIndices.x)] * jointWeights.x + joints[int(jointIndices.y)] * jointWeights.y +
                joints[int(jointIndices.z)] * jointWeights.z + joints[int(jointIndices.w)] * jointWeights.w;
    vec3 point = (skin * vec4(position, 1.0)).xyz / dot(jointWeights, vec4(1.0));
    vec3 facing = normalize(mat3(skin) * normal);
#else
    vec3 point = vec4(position, 1.0) * worldRows;
    vec3 facing = normalize(vec4(normal, 0.0) * worldRows);
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
    vec3 toEye = normalize(eye - point);
    float edge = 1.0 - abs(dot(facing, toEye));

    vColor = color * materialColor;
    vUv = uv;
    vLightmapUv = lightmapUv;
    vFog = gl_Position.w * fogRamp.x + fogRamp.y;
    vNormal = facing;
    vToEye = eye - point;

#if defined(PROBES)
    // A room's probes are nearly even all round. Darker undersides and rims stand in for a thing's shade on itself.
    vColor.rgb *= LightFacing(facing) * (1.0 + 0.16 * facing.y) * (1.0 - 0.3 * edge * edge);
    const vec3 kGrey = vec3(1.0 / 3.0);
    vec3 toLight = normalize(kGrey * lightPositive - kGrey * lightNegative + vec3(0.0, 0.01, 0.0));
    vHalfway = normalize(toLight + toEye);
    vGlint = LightFacing(toLight) * (0.55 * gloss * gloss);
    vReflection = LightFacing(reflect(-toEye, facing)) * (gloss * (0.015 + 0.22 * edge * edge * edge));
#elif defined(GHOST)
    // Brightest at the rim, and shaded a little from above, so that the shape reads without any light.
    vColor.rgb = mix(materialColor.rgb * (0.75 + 0.25 * facing.y), vec3(1.0), 0.4 * edge * edge * edge);
    vColor.a = materialColor.a * mix(0.7, 1.0, edge) * mix(0.6, 0.95, pulse);
#elif defined(OUTLINE)
    float angle = float(gl_InstanceID) * (6.2831853 / float(OUTLINE_COPIES));
    gl_Position.xy += vec2(cos(angle), sin(angle)) * outlineWidth * gl_Position.w;
#endif
}
)glsl";

// A lightmap texel t stands for a light of 4 * t * t, so 0.5 is 1 and full white is 4. Shoulder
// takes 1.0 to 0.7 + 0.3 / 2 = 0.85 and approaches 1 without reaching it. Highlight divides by
// both lengths, as interpolated vectors are not unit long, and is 1 where they line up. The length
// of a lightmap direction scales the highlight, and 1e-4 keeps the halfway vector from being zero
// when that length is 0. Fog is mixed in before the conversion for display, as fogColor is linear
// too.
inline constexpr const char* kMeshFragmentShader = R"glsl(
uniform sampler2D mainTexture;
uniform sampler2D emissionMap;
uniform sampler2D lightColors;
uniform sampler2D lightDirections;
uniform vec4 materialColor;
uniform vec3 emissionColor;
uniform vec3 fogColor;
uniform float gloss;
uniform float sharpness;

CENTROID in vec4 vColor;
in vec2 vUv;
CENTROID in vec2 vLightmapUv;
in float vFog;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vHalfway;
CENTROID in vec3 vGlint;
CENTROID in vec3 vReflection;

out vec4 pixel;

// Both follow the sRGB curve to within a step or so of 8 bits, without a power function.
vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}
vec3 ToDisplay(vec3 c) {
    return min(12.92 * c, 1.13005 * sqrt(max(c - 0.00228, 0.0008)) - 0.13448 * c + 0.005719);
}

// Above the knee, light eases towards white instead of clipping.
vec3 Shoulder(vec3 c) {
    const float kKnee = 0.7;
    vec3 over = max(c - kKnee, 0.0);
    return min(c, kKnee) + over / (1.0 + over * (1.0 / (1.0 - kKnee)));
}

float Highlight(vec3 halfway) {
    return exp2(sharpness * (dot(vNormal, halfway) * inversesqrt(dot(vNormal, vNormal) * dot(halfway, halfway)) - 1.0));
}

void main() {
#if defined(OUTLINE)
    pixel = materialColor;
#elif defined(GHOST)
    pixel = vec4(ToDisplay(vColor.rgb), vColor.a);
#else
    vec4 surface = vColor;
#ifdef MAIN_TEXTURE
    vec4 texel = texture(mainTexture, vUv);
    surface *= vec4(ToLinear(texel.rgb), texel.a);
#endif
    vec3 radiance = surface.rgb;

#ifdef LIGHTMAP
    vec3 light = texture(lightColors, vLightmapUv).rgb;
    light *= 4.0 * light;
    radiance *= light;
#endif

#if defined(HIGHLIGHT) && defined(LIGHTMAP)
    vec3 toLight = texture(lightDirections, vLightmapUv).xyz * 2.0 - 1.0;
    float focus = length(toLight);
    radiance += light * (0.5 * gloss * gloss * focus * Highlight(toLight + normalize(vToEye) * focus + 1e-4));
#elif defined(HIGHLIGHT)
    radiance += vReflection + vGlint * Highlight(vHalfway);
#endif

#ifdef EMISSION_MAP
    radiance += emissionColor * ToLinear(texture(emissionMap, vUv).rgb);
#else
    radiance += emissionColor;
#endif

    radiance = ToDisplay(Shoulder(mix(radiance, fogColor, clamp(vFog, 0.0, 1.0))));
#ifdef TRANSPARENT
    pixel = vec4(radiance, surface.a);
#else
    pixel = vec4(radiance, 1.0);
#endif
#endif
}
)glsl";

}  // namespace ember::gl
