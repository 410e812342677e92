/*
 * Works out the live particles afresh from the game time at each call, storing only the time of
 * enabling. Particle n is born n / rate seconds after that, and its seed depends on the object and
 * n alone, so it keeps its random traits from frame to frame.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"

namespace ember {
namespace {

constexpr float kFadeInPart = 0.15f;  // Of the lifetime.
constexpr float kMaxSpin = 0.6f;      // Radians a second.

Vec3 InUnitBox(Random& random) {
    return {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}

Particle AtAge(const ParticleSettings& settings, Random random, Vec3 origin, float age) {
    const float life = age / settings.lifetime;
    // The random draws must keep their order and never depend on age, or a particle would jump
    // about during its life.
    const Vec3 birthplace = origin + settings.area * InUnitBox(random);
    const Vec3 velocity = settings.velocity + settings.scatter * InUnitBox(random);
    const float firstAngle = random.Float(0, glm::two_pi<float>());
    Particle particle{
        .position = birthplace + (velocity + settings.acceleration * (age / 2)) * age,
        .size = Lerp(settings.startSize, settings.endSize, life),
        .angle = firstAngle + random.Float(-kMaxSpin, kMaxSpin) * age,
        .color = Lerp(settings.startColor, settings.endColor, life),
    };
    // With a fade-in part of 0.15, a particle at 0.075 of its life has half its alpha.
    particle.color.a *= Clamp01(life / kFadeInPart);
    return particle;
}

}  // namespace

void ParticleEmitter::OnEnable() {
    DrawnComponent::OnEnable();
    startTime_ = App().Time().GameTime();
}

std::vector<Particle> ParticleEmitter::Particles() const {
    std::vector<Particle> particles;
    if (settings.rate <= 0) return particles;
    const double elapsed = App().Time().GameTime() - startTime_;
    const std::uint64_t seed = static_cast<std::uint64_t>(Object().InstanceId()) << 32;
    // At rate 6 and lifetime 2.5, after 10 seconds: numbers 45 (aged 2.5) to 60 (just born).
    const auto oldest = static_cast<int>(std::ceil(std::max(0.0, elapsed - settings.lifetime) * settings.rate));
    for (int number = oldest; number <= elapsed * settings.rate; ++number) {
        const auto age = static_cast<float>(elapsed - number / static_cast<double>(settings.rate));
        particles.push_back(AtAge(settings, Random(seed + number), Object().Position(), age));
    }
    return particles;
}

}  // namespace ember
