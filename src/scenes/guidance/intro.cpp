#include "scenes/guidance/intro.h"

#include <glm/common.hpp>

#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/storage/data_table.h"
#include "game/interface/cut_scene_manager.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

/// About as long as a sentence takes to type and read, so that the tap is offered as the camera comes to rest.
constexpr float kShotSeconds = 4.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kTopBarHeight = 34;
constexpr float kBottomBarHeight = 78;
constexpr Color kBlack = Rgb(0x140C09);

SceneObject& AddBar(SceneObject& canvas, Vec2 edge, float height) {
    const Placement place{
        .anchorMin = {0, edge.y}, .anchorMax = {1, edge.y}, .pivot = edge, .size = {0, height}, .bleeds = true};
    return AsShape(AddWidget(canvas, "Bar", place), kBlack, 0);
}

void AddLetterbox(SceneObject& canvas, CutSceneManager& intro) {
    AddBar(canvas, Anchor::top, kTopBarHeight);
    SceneObject& bar = AddBar(canvas, Anchor::bottom, kBottomBarHeight);
    intro.storyText =
        WithArabicFix(AddValue(bar, "Story", Place::Fill(24, 6), TextLook::light.Sized(20).Colored(Palette::cream)));

    const Placement overBar = Place::At(Anchor::bottomRight, {-14, -kBottomBarHeight - 10}, {kFit, 34});
    SceneObject& prompt = AsPill(AddRow(canvas, "Prompt", overBar, {.padding = {14, 0}}));
    AddIcon(prompt, "tap", Place::Square(20), Palette::gold);
    AddText(prompt, "Tap to continue", Place::Fit(), TextLook::light.OnOneLine());
    prompt.Add<Pulse>();
    intro.continueText = prompt;

    intro.cutSceneTapPanel =
        AsTouchArea(AddWidget(canvas, "IntroTap", Place::Backdrop()), [&intro] { intro.OnTapToContinue(); });
    intro.cutSceneTapPanel->shortcut = Key::enter;
}

void AddFlight(Timeline& timeline, float start, SceneObject& camera, const SceneObject& from, const SceneObject& to) {
    timeline.AddTrack(start, kShotSeconds, [&](float progress) {
        const float eased = glm::smoothstep(0.f, 1.f, progress);
        camera.SetPosition(Lerp(from.Position(), to.Position(), eased));
        camera.SetRotation(Slerp(from.Rotation(), to.Rotation(), eased));
    });
}

/// Each shot fades in, flies, waits for a tap and fades out.
void AddShots(Timeline& timeline, const SceneObject& town, CutSceneManager& intro, Widget& curtain) {
    auto& signals = timeline.Object().Add<PaaPopManager>();
    // This first pause lasts until the first tap, so the first sentence waits until its shot has been flown.
    float time = 0;
    for (int shot = 0; shot < std::ssize(intro.instructions); ++shot) {
        const std::string name = Numbered("intro", shot);
        AddFlight(timeline, time, *intro.secondCamera, town.Find(name + "_from"), town.Find(name + "_to"));
        timeline.AddTrack(time, kFadeSeconds, [&curtain](float progress) { curtain.opacity = 1 - progress; });
        time += kShotSeconds;
        timeline.AddSignal(time, [&signals, shot] { shot == 0 ? signals.StartInstructions() : signals.OnUpdateIns(); });
        timeline.AddTrack(time, kFadeSeconds, [&curtain](float progress) { curtain.opacity = progress; });
        time += kFadeSeconds;
    }
    timeline.AddSignal(time, [&signals] { signals.OnHideInstruction(); });
    timeline.AddSignal(time, [&signals] { signals.OnFinishTutorial(); });
}

}  // namespace

void BuildIntro(GameScene& game) {
    SceneObject& canvas = AddCanvas(game.scene, "Intro", CanvasOrder::guidance);
    auto& intro = canvas.Add<CutSceneManager>();
    for (std::string& sentence : DataTable::Load("texts.toml").Strings("intro")) {
        intro.instructions.push_back({std::move(sentence)});
    }

    intro.secondCamera = game.scene.AddObject("IntroCamera");
    intro.secondCamera->Add<Camera>();
    intro.secondCamera->Add<AudioListener>();

    Widget& curtain = AsShape(AddWidget(canvas, "Curtain", Place::Backdrop()), kBlack, 0).Get<Widget>();
    AddLetterbox(canvas, intro);
    intro.timelineDirector = game.scene.AddObject("IntroTimeline").Add<Timeline>();
    AddShots(*intro.timelineDirector, game.town, intro, curtain);
}

}  // namespace ember
