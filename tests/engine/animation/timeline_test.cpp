/*
 * Plays two shots back to back with signals on and around the cut, and checks what runs before and
 * after a pause. `shown` goes from 0 to 1 in the first shot and from 10 to 11 in the second, so
 * its value tells which is on.
 */
#include "engine/animation/timeline.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using TimelineTest = EngineTest;

TEST_F(TimelineTest, ASignalHoldsItAtTheEndOfAShotUntilItIsResumed) {
    auto& timeline = scene.AddObject("intro").Add<Timeline>();
    float shown = -1;
    std::string signals;
    timeline.AddTrack(0, 1.005f, [&](float progress) { shown = progress; });
    timeline.AddTrack(1.005f, 1, [&](float progress) { shown = 10 + progress; });
    timeline.AddSignal(2.005f, [&] { signals += "end "; });
    timeline.AddSignal(0, [&] { signals += "start "; });
    // Stands before "cut" at the same time, so the pause must hold back the signal after it as
    // well as the second shot.
    timeline.AddSignal(1.005f, [&] { timeline.Pause(); });
    timeline.AddSignal(1.005f, [&] { signals += "cut "; });

    timeline.Resume();
    Run(1);
    EXPECT_EQ(shown, -1) << "only Play starts it";

    timeline.Play();
    EXPECT_EQ(shown, 0);
    Run(3);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(signals, "start ");

    timeline.Resume();
    Run(0.5f);
    // Time spent paused does not count: 0.5 s after resuming, the second shot is half through.
    EXPECT_NEAR(shown, 10.5f, 0.001f);
    Run(3);
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(signals, "start cut end ");
    EXPECT_FALSE(timeline.IsPlaying());
}

}  // namespace
}  // namespace ember
