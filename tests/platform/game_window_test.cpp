/*
 * Runs the window loop on the main thread while a second thread plays the operating system and the
 * user, pushing events and signals. The two meet in atomics: the loop writes them through the
 * watcher and the speakers, and the second thread polls them. Run blocks until the game quits, so
 * each test has to end in a quit, even after a failed step. What the second thread noted in plain
 * variables is read only after the join.
 */
#include "platform/game_window.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

/// Only a failing test waits this long.
constexpr auto kPatience = 60s;

/// Speakers that only remember whether they were told to hold still.
struct Speakers final : AudioOutput {
    void Load(const SoundClip&) override {}
    void Play(VoiceId, const SoundClip&, const VoiceSettings&) override {}
    void Adjust(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    void SetListener(Vec3, Vec3, Vec3) override {}
    void SetPaused(bool paused) override { this->paused = paused; }

    std::atomic<bool> paused = false;
};

/// Reports what the loop does to the game, and resizes the window when asked: SDL wants that on the main thread.
struct Watcher final : Component {
    void OnFrame(float) override {
        // The exchange takes the request and clears it in one go, so one request resizes once;
        // zero means there is none. The height is half the width: 640 gives 640 by 320.
        if (const int width = resizeTo.exchange(0)) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, width / 2);
        screenWidth = Input::GetScreen().size.x;
        ++frames;
    }
    void OnPause(bool isPaused) override { paused = isPaused; }
    void OnQuit() override { quit = true; }

    std::atomic<int> frames = 0;
    std::atomic<int> resizeTo = 0;
    std::atomic<int> screenWidth = 0;
    std::atomic<bool> paused = false;
    std::atomic<bool> quit = false;
};

// A base listed before EngineTest, so that the speakers exist before the application gets their
// address and are destroyed after it.
struct SpeakersHolder {
    Speakers speakers;
};

class GameWindowTest : protected SpeakersHolder, public EngineTest {
protected:
    GameWindowTest() : EngineTest({.audio = &speakers}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");  // As in the game, whatever a test before has set.
    }

    /// What the operating system would send, from any thread.
    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void SendWindowEvent(SDL_WindowEventID what) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    // Polls every 5 ms and returns as soon as the condition holds, so a passing test hardly waits.
    // The last call still accepts a condition that came true right at the deadline.
    static bool Eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
        return done();
    }

    Watcher& watcher = scene.AddObject("watcher").Add<Watcher>();
};

TEST_F(GameWindowTest, TheBackgroundPausesEverythingAndTheForegroundIsCappedResizableAndQuittable) {
    GameWindow window(app, Texture(1, 1));
    struct {
        bool ranAtFirst, paused, resumed, resized;
        int framesInTheBackground, framesInHalfASecond;
    } seen{};
    std::jthread player([&] {
        seen.ranAtFirst = Eventually([&] { return watcher.frames > 3; });
        SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        seen.paused = Eventually([&] { return watcher.paused && speakers.paused; });
        const int framesOnLeaving = watcher.frames;
        // At 60 frames a second this would hold about 18 frames, so a count of zero is no
        // accident.
        std::this_thread::sleep_for(300ms);
        seen.framesInTheBackground = watcher.frames - framesOnLeaving;

        SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        // The new frame matters: cleared flags alone would not show that the loop is stepping
        // again.
        seen.resumed =
            Eventually([&] { return !watcher.paused && !speakers.paused && watcher.frames > framesOnLeaving; });
        const int framesOnReturning = watcher.frames;
        std::this_thread::sleep_for(500ms);
        seen.framesInHalfASecond = watcher.frames - framesOnReturning;

        watcher.resizeTo = 640;
        seen.resized = Eventually([&] { return watcher.screenWidth == 640; });
        // Sent whether or not the steps before it succeeded; each wait is bounded, so Run returns
        // and failures get reported.
        Send({.type = SDL_QUIT});
    });
    window.Run();
    player.join();

    EXPECT_TRUE(seen.ranAtFirst);
    EXPECT_TRUE(seen.paused) << "losing the focus pauses the game and its sound";
    EXPECT_EQ(seen.framesInTheBackground, 0) << "nothing is stepped or drawn in the background";
    EXPECT_TRUE(seen.resumed);
    EXPECT_GT(seen.framesInHalfASecond, 0);
    // Half a second at 60 frames a second is 30 frames, which leaves three to spare for an inexact
    // sleep.
    EXPECT_LE(seen.framesInHalfASecond, 33) << "a little over 60 frames a second at most";
    EXPECT_TRUE(seen.resized);
    EXPECT_TRUE(watcher.quit);
}

TEST_F(GameWindowTest, AnInterruptOrATerminationIsTheQuitNotification) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The watcher is shared by both rounds, so its flag is cleared and its frames are counted
        // from a new base.
        watcher.quit = false;
        GameWindow window(app, Texture(1, 1));
        const int framesBefore = watcher.frames;
        bool ran = false;
        std::jthread sender([&] {
            ran = Eventually([&] { return watcher.frames > framesBefore + 3; });
            if (ran) {
                // By default either signal ends the process, so it goes out only once frames show
                // that the window is running.
                kill(getpid(), signal);
            } else {
                Send({.type = SDL_QUIT});  // So that the failure is reported rather than waited for.
            }
        });
        window.Run();
        sender.join();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(watcher.quit) << strsignal(signal);
    }
}

}  // namespace
}  // namespace ember
