/*
 * Builds the opening flight over the town: a second camera, a letterbox with the story text, a
 * black curtain and a timeline that runs the shots. There is one shot for each sentence, and it
 * moves between two markers of the town. The timeline sets off the camera's glide, moves the
 * curtain and signals when a sentence is due; CutSceneManager receives the taps.
 */
#include "scenes/guidance/intro.h"

#include <cmath>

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

constexpr float kFadeSeconds = 0.4f;
/// Seconds in which the camera covers two thirds of a shot's way. About as long as a sentence takes to type.
constexpr float kGlideSeconds = 3;
constexpr float kTopBarHeight = 26;
constexpr float kBottomBarHeight = 68;
constexpr Color kBlack = Rgb(0x140C09);

/// Glides its object from one pose toward another, ever more slowly. The timeline only starts it, so the picture
/// stays alive however long the timeline waits for a tap.
class Glide final : public Component {
public:
    // Jumps to the first pose at once. The cut goes unseen because the curtain is closed when a
    // shot begins.
    void Begin(SceneObject& from, SceneObject& to) {
        Object().MoveTo(from);
        to_ = to;
    }

private:
    void OnFrame(float dt) override {
        // There is no target until the first shot begins.
        if (!to_) return;
        // The share of the remaining way depends on the frame's length, so the pace is the same at
        // any frame rate. After 3 seconds, 1 - 1/e or about 63% of the way is done, and the target
        // is never quite reached.
        const float share = 1 - std::exp(-dt / kGlideSeconds);
        Object().SetPosition(Lerp(Object().Position(), to_->Position(), share));
        Object().SetRotation(Slerp(Object().Rotation(), to_->Rotation(), share));
    }

    Ref<SceneObject> to_;
};

// The edge is both anchor and pivot, so the bar lies against that edge and its height grows
// inward. The anchors span the full width, which is why the size has a width of 0.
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

    // Ends 10 above the bottom bar: 68 + 10 = 78 up from the screen's edge.
    const Placement overBar = Place::At(Anchor::bottomRight, {-14, -kBottomBarHeight - 10}, {kFit, 34});
    SceneObject& prompt = AsPill(AddRow(canvas, "Prompt", overBar, {.padding = {14, 0}}));
    AddIcon(prompt, "tap", Place::Square(20), Palette::gold);
    AddText(prompt, "Tap to continue", Place::Fit(), TextLook::light.OnOneLine());
    prompt.Add<Pulse>();
    intro.continueText = prompt;

    intro.cutSceneTapPanel =
        AsTouchArea(AddWidget(canvas, "IntroTap", Place::Backdrop()), Calls(intro, &CutSceneManager::OnTapToContinue));
    intro.cutSceneTapPanel->shortcut = Key::enter;
}

/// Each shot fades in, waits for a tap and fades out. The tap itself starts the next sentence.
void AddShots(Timeline& timeline, const SceneObject& town, CutSceneManager& intro, Widget& curtain) {
    auto& signals = timeline.Object().Add<PaaPopManager>();
    auto& glide = intro.secondCamera->Add<Glide>();
    float time = 0;
    // Each shot takes 0.8 seconds of the timeline: shot 2 begins at 1.6, and its sentence and
    // fade-out are both due at 2.0. The wait for a tap adds nothing to these times.
    for (int shot = 0; shot < std::ssize(intro.instructions); ++shot) {
        SceneObject& from = town.Find(Numbered("intro", shot) + "_from");
        SceneObject& to = town.Find(Numbered("intro", shot) + "_to");
        timeline.AddSignal(time, [&] { glide.Begin(from, to); });
        timeline.AddTrack(time, kFadeSeconds, [&curtain](float progress) { curtain.opacity = 1 - progress; });
        time += kFadeSeconds;
        // The first sentence starts the instructions and each later one moves them on, so there
        // are exactly as many signals as sentences.
        timeline.AddSignal(time, [&signals, shot] { shot == 0 ? signals.StartInstructions() : signals.OnUpdateIns(); });
        timeline.AddTrack(time, kFadeSeconds, [&curtain](float progress) { curtain.opacity = progress; });
        time += kFadeSeconds;
    }
    // Due when the last shot has faded out, after 2.4 seconds of timeline for three sentences.
    // Hiding is added before finishing.
    timeline.AddSignal(time, [&signals] { signals.OnHideInstruction(); });
    timeline.AddSignal(time, [&signals] { signals.OnFinishTutorial(); });
}

}  // namespace

void BuildIntro(GameScene& game) {
    SceneObject& canvas = AddCanvas(game.scene, "Intro", CanvasOrder::guidance);
    auto& intro = canvas.Add<CutSceneManager>();
    // The number of sentences sets the number of shots, so another sentence also needs its own
    // pair of markers, such as intro_3_from and intro_3_to.
    for (std::string& sentence : DataTable::Load("texts.toml").Strings("intro")) {
        intro.instructions.push_back({std::move(sentence)});
    }

    // The camera and the sentences must be in place before AddShots, which puts the glide on the
    // one and counts the other.
    intro.secondCamera = game.scene.AddObject("IntroCamera");
    intro.secondCamera->Add<Camera>();
    intro.secondCamera->Add<AudioListener>();

    // Opacity 1 is a black screen and 0 a clear one. The timeline's tracks keep a reference to
    // this widget.
    Widget& curtain = AsShape(AddWidget(canvas, "Curtain", Place::Backdrop()), kBlack, 0).Get<Widget>();
    AddLetterbox(canvas, intro);
    intro.timelineDirector = game.scene.AddObject("IntroTimeline").Add<Timeline>();
    AddShots(*intro.timelineDirector, game.town, intro, curtain);
}

}  // namespace ember
