#pragma once

#include <vector>

#include "engine/graphics/lighting.h"
#include "engine/scene/component.h"

namespace ember {

class Widget;

/// For developers: key A applies the day lighting, S the night lighting, and D moves a test panel.
class EnvTesting final : public Component {
public:
    Ref<Widget> testPanel;
    MaterialPtr daySkybox;
    MaterialPtr nightSkybox;
    Color dayFogColor{1};
    Color nightFogColor{1};
    /// Index i of each belongs to lightmap i. A colour array is at least as long as its direction array.
    std::vector<TexturePtr> dayTimeDir;
    std::vector<TexturePtr> dayTimecolor;
    std::vector<TexturePtr> nightTimeDir;
    std::vector<TexturePtr> nightTimecolor;

    void OnStart() override { GetLightMaps(); }
    void OnFrame(float dt) override;

    void GetLightMaps();
    void ApplyDayTime();
    void ApplyNightTime();
    void SetPanel();

private:
    std::vector<Lightmap> dayTimeMaps;
    std::vector<Lightmap> nightTimeMaps;
};

}  // namespace ember
