#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/component.h"

namespace ember {

struct ObjectMaterials {
    std::string materialName;
    Color emissionColor{0, 0, 0, 1};
};

/// How the town looks at one time of day.
struct EnvLightingData {
    std::string timeStatus;
    std::vector<TexturePtr> lightMapDirs;    ///< By lightmap slot; slots past the end keep the scene's own.
    std::vector<TexturePtr> lightMapColors;  ///< Likewise.
    std::vector<Lightmap> lightMaps;         ///< Built from the two lists above.
    std::shared_ptr<const LightProbes> probes;
    MaterialPtr skyboxMaterial;
    Color fogColor{1};
    std::vector<ObjectMaterials> objectsEmissionColor;  ///< One for each of the manager's envObjectMaterials.
};

/// Runs the working day's clock, and turns the town from day to night when it runs out.
class EnvironmentManager final : public Component {
public:
    static inline Ref<EnvironmentManager> instance;

    float dayCycleMinute = 1;
    std::array<EnvLightingData, 2> lightingData;  ///< Day, night.
    std::vector<MaterialPtr> envObjectMaterials;  ///< Windows and lamps.
    SoundClip dayCripingSound;
    SoundClip nightCripingSound;
    float gameTimer = 0;  ///< Seconds left of the day.
    bool startTime = false;

    /// Winds the clock up and shows the day.
    void SetEnvironmentLights();
    /// Shows the day while there is time left, and otherwise the night.
    void ChangeMaps();
    void StartEnvironmentCycle() { startTime = true; }
    void UpdateTime();

private:
    void OnCreate() override { instance = this; }
    void OnFrame(float dt) override;
};

}  // namespace ember
