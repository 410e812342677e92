#include "game/devtools/env_testing.h"

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace ember {
namespace {

/// How far below its anchor, in dp, the panel's upper right corner ends up.
constexpr float kPanelDrop = 80;

std::vector<Lightmap> Paired(const std::vector<TexturePtr>& directions, const std::vector<TexturePtr>& colors) {
    std::vector<Lightmap> maps;
    for (std::size_t i = 0; i < directions.size(); ++i)
        maps.push_back({.color = colors.at(i), .direction = directions[i]});
    return maps;
}

void Apply(const std::vector<Lightmap>& maps, const MaterialPtr& sky, Color fogColor) {
    SceneLighting& lighting = CurrentLighting();
    lighting.lightmaps = maps;
    lighting.sky = sky;
    lighting.fogColor = fogColor;
}

}  // namespace

void EnvTesting::OnFrame(float) {
    if (Input::KeyPressed(Key::a)) ApplyDayTime();
    if (Input::KeyPressed(Key::s)) ApplyNightTime();
    if (Input::KeyPressed(Key::d)) SetPanel();
}

void EnvTesting::GetLightMaps() {
    dayTimeMaps = Paired(dayTimeDir, dayTimecolor);
    nightTimeMaps = Paired(nightTimeDir, nightTimecolor);
}

void EnvTesting::ApplyDayTime() {
    Apply(dayTimeMaps, daySkybox, dayFogColor);
}

void EnvTesting::ApplyNightTime() {
    Apply(nightTimeMaps, nightSkybox, nightFogColor);
}

void EnvTesting::SetPanel() {
    // Each corner as an offset from its anchor. The left and bottom edges stay where they are.
    Placement& place = testPanel->place;
    const Vec2 topLeft{place.offset.x - place.size.x * place.pivot.x, kPanelDrop};
    const Vec2 bottomRight{0, place.offset.y + place.size.y * (1 - place.pivot.y)};
    place.size = bottomRight - topLeft;
    place.offset = topLeft + place.size * place.pivot;
}

}  // namespace ember
