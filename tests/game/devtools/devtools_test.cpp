/*
 * Runs three developer scripts on a bare scene object and judges them by what they leave behind:
 * the current lighting, a panel's rectangle or the captured log. Keys are fed through the input
 * queue, so a script sees them only when a frame is stepped.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/devtools/env_testing.h"
#include "game/devtools/string_permutations.h"
#include "game/devtools/testing.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace ember {
namespace {

using testing::ElementsAre;

class DeveloperScripts : public EngineTest {
protected:
    // All keys are pushed before a single step, so they arrive in the same frame. The release gets
    // a step of its own, which lets the same key count as newly pressed next time.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Input::Push(KeyEvent{key, true});
        Step();
        Input::ReleaseAll();
        Step();
    }

    SceneObject& object = scene.AddObject("Script");
    LogCapture log;
};

TEST_F(DeveloperScripts, KeysSwitchTheLightingAndLowerThePanel) {
    object.Add<Canvas>();
    auto& script = object.Add<EnvTesting>();
    script.testPanel = object.AddChild("Panel").Add<Widget>(Place::Fill(10));
    // The list sizes tell day from night by the number of lightmaps: day's 1 and 3 entries yield
    // one, night's 2 and 2 yield two.
    script.dayTimeDir.resize(1);
    script.dayTimecolor.resize(3);
    script.nightTimeDir.resize(2);
    script.nightTimecolor.resize(2);
    script.nightFogColor = {0, 0, 0.2f, 1};

    // With both keys down in one frame the night setup must win; the second key alone then brings
    // the day.
    Press({Key::s, Key::a});
    EXPECT_EQ(CurrentLighting().lightmaps.size(), 2);
    EXPECT_EQ(CurrentLighting().fogColor, script.nightFogColor);
    Press({Key::a});
    EXPECT_EQ(CurrentLighting().lightmaps.size(), 1);

    Input::SetScreen({.size = {800, 400}});
    Press({Key::d});
    Press({Key::d});
    EXPECT_EQ(script.testPanel->ScreenRect(), (Rect{{10, 80}, {800, 390}}));
}

TEST_F(DeveloperScripts, EveryOrderingIsLoggedOnce) {
    object.Add<StringPermutations>();
    Step();
    // Five items have 5! = 120 orderings, and the total adds one line. The set drops repeats, so
    // an ordering logged twice would lower the count.
    ASSERT_EQ(std::set(log.lines.begin(), log.lines.end()).size(), 121);
    EXPECT_EQ(log.lines[0],
              "<color=green>one kebab, one salad plate, one Glass of juice, one cup of Coffee, one bread</color>");
    EXPECT_EQ(log.lines[120], "<color=green>Total permutations: 120</color>");
    // Pins the sequence too: alphabetical order would have c, a, b at index 4.
    EXPECT_THAT(StringPermutations::Permute({"a", "b", "c"})[4], ElementsAre("c", "b", "a"));
}

TEST_F(DeveloperScripts, CombinationsNeverTakeAValueTwice) {
    // Adds another script on each call while the earlier ones stay, so each may log only once.
    // Taking the lines out leaves the log empty for the next call.
    const auto logged = [&](int n, int k) {
        auto& script = object.Add<Testing>();
        script.ids = {1, 2, 1, 3};
        script.n = n;
        script.k = k;
        Step();
        return std::exchange(log.lines, {});
    };
    // The first three ids are 1, 2, 1. Their pairs are 1 2, 1 1 and 2 1, and the middle one is
    // dropped because it repeats a value, though at different positions.
    EXPECT_THAT(logged(3, 2), ElementsAre("1, 2", "2, 1"));
    // Choosing nothing has exactly one result, the empty line, while choosing 3 out of 2 has none.
    EXPECT_THAT(logged(4, 0), ElementsAre(""));
    EXPECT_THAT(logged(2, 3), ElementsAre());
}

}  // namespace
}  // namespace ember
