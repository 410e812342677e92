#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/graphics/drawn_component.h"
#include "engine/graphics/texture.h"

namespace ember {

/// The defaults make a wisp of smoke. Lengths are metres along the world's axes; colours are as shown.
struct ParticleSettings {
    TexturePtr texture;             ///< A soft disc if null.
    float rate = 6;                 ///< Particles a second.
    float lifetime = 2.5f;          ///< Seconds.
    glm::vec3 area{0.1f, 0, 0.1f};  ///< Half the size of the box in which they are born.
    glm::vec3 velocity{0, 0.35f, 0};
    float scatter = 0.06f;  ///< The most that is added to the velocity at random, on each axis.
    glm::vec3 acceleration{0};
    float startSize = 0.12f;
    float endSize = 0.45f;
    glm::vec4 startColor{0.9f, 0.9f, 0.9f, 0.35f};
    glm::vec4 endColor{0.9f, 0.9f, 0.9f, 0};
    bool glows = false;  ///< Adds its light to the picture (flames, sparks); otherwise the scene's light falls on it.
};

struct Particle {
    glm::vec3 position;
    float size;
    float angle;  ///< Radians about the line of sight.
    glm::vec4 color;
};

/// A steady stream of particles from its object, for as long as that is shown. Each particle is a function of time,
/// so an emitter costs nothing unless it is drawn, and takes nothing from the game's random numbers.
class ParticleEmitter final : public DrawnComponent<ParticleEmitter> {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Those alive now, oldest first.
    std::vector<Particle> Particles() const;

    void OnEnable() override;

private:
    double startTime_ = 0;
};

}  // namespace ember
