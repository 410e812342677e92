/*
 * Fills the shadow and particle parts of a WorldView with quads, each written as two triangles in
 * world space. Both steps test against the Sight that already holds the frame's occluders. Shadows
 * lie flat and share one draw, while particles face the camera and are batched by texture and
 * blending. SoftDisc serves the shadows and any particles without a texture of their own.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sight.h"
#include "engine/graphics/world_view.h"

namespace ember {
namespace {

constexpr int kDiscSize = 64;
constexpr Color kShadowColor{0.05f, 0.03f, 0.05f, 0.62f};
/// How far the blurred rim of a shadow reaches, in radii.
constexpr float kShadowSpread = 1.45f;
/// Metres above the surface; less, and a distant shadow flickers.
constexpr float kShadowLift = 0.004f;

/// White, fading smoothly from the middle to the rim.
const Texture& SoftDisc() {
    // Made on first use and kept until the program ends, so draws can hold its bare address.
    static const TexturePtr disc = [] {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < kDiscSize * kDiscSize; ++i) {
            // Maps pixels 0 to 63 onto -1 to 1: 0 / 31.5 - 1 = -1 and 63 / 31.5 - 1 = 1. Corners
            // have a radius of about 1.41, where the alpha is 0.
            const float radius = glm::length(Vec2(i % kDiscSize, i / kDiscSize) / ((kDiscSize - 1) / 2.0f) - 1.0f);
            const auto alpha = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.15f, 1.0f, radius)));
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
        return std::make_shared<Texture>(kDiscSize, kDiscSize, std::move(pixels));
    }();
    return *disc;
}

/// `right` and `up` reach from the centre to the edges.
void AddQuad(SpriteDraw& draw, Vec3 center, Vec3 right, Vec3 up, Color color) {
    // Adding 0.5 makes the cut to whole bytes round to nearest, and the clamp keeps it from
    // overflowing.
    const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    // V grows downwards but `up` points upwards, hence 1 - 2 * v: (0, 0) lands at centre - right +
    // up, the top left.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        draw.vertices.push_back(
            {center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), uv, {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
}

bool IsInSight(const Sight& sight, Vec3 center, float radius) {
    return sight.Sees({center - radius, center + radius});
}

/// What the scene's light does to the shown colour of something that it falls on from all sides.
Color TintAt(const SceneLighting& lighting, Vec3 position) {
    const AmbientCube cube = lighting.LightAt(position);
    Vec3 sum(0);
    for (const Vec3& face : cube) sum += face;
    // The root turns averaged linear light into roughly its shown brightness: 0.25 becomes 0.5.
    // The cap means that light never brightens a colour.
    return {glm::min(glm::sqrt(sum / static_cast<float>(cube.size())), 1.0f), 1};
}

// The reference holds only until the next call, which may grow the vector.
SpriteDraw& BatchFor(std::vector<SpriteDraw>& draws, const ParticleSettings& settings) {
    const Texture* texture = settings.texture ? settings.texture.get() : &SoftDisc();
    const auto found = std::ranges::find_if(
        draws, [&](const SpriteDraw& draw) { return draw.texture == texture && draw.additive == settings.glows; });
    return found != draws.end() ? *found : draws.emplace_back(SpriteDraw{texture, settings.glows});
}

}  // namespace

void CollectShadows(const Camera& camera, const Sight& sight, WorldView& view) {
    view.shadows.texture = &SoftDisc();
    for (ContactShadow* shadow : ContactShadow::AllLive()) {
        const SceneObject& object = shadow->Object();
        if (!IsInSight(sight, object.Position(), shadow->radius * kShadowSpread + ContactShadow::kMaxHeight)) continue;
        // What is in the hand casts no contact shadow, and no patch is searched for it.
        const auto patch = object.IsWithin(camera.Object()) ? std::nullopt : shadow->FindPatch();
        if (!patch) continue;
        const float reach = patch->radius * kShadowSpread;
        AddQuad(view.shadows, patch->center + kUp * kShadowLift, kRight * reach, kForward * reach,
                kShadowColor * Color(1, 1, 1, patch->strength));
    }
}

void CollectParticles(const Camera& camera, const Sight& sight, WorldView& view) {
    const Quat facing = camera.Object().Rotation();
    for (const ParticleEmitter* emitter : ParticleEmitter::AllLive()) {
        // The tint is taken once, at the emitter, and serves all its particles. Glowing ones add
        // their own light and stay untinted.
        const Color tint = emitter->settings.glows ? Color(1) : TintAt(*view.lighting, emitter->Object().Position());
        for (const Particle& particle : emitter->Particles()) {
            if (!IsInSight(sight, particle.position, particle.size)) continue;
            // Half the particle's width, turned by its angle. Swapping the parts and negating one
            // gives the perpendicular: size 2 at angle 0 yields (1, 0) and (0, 1).
            const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * (particle.size / 2);
            // The batch is looked up only for a particle in sight, so no empty draw is made.
            AddQuad(BatchFor(view.particles, emitter->settings), particle.position, facing * Vec3(turn, 0),
                    facing * Vec3(-turn.y, turn.x, 0), particle.color * tint);
        }
    }
}

}  // namespace ember
