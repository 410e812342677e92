/*
 * Plays through an output that renders into memory, so sound advances by the seconds asked of
 * Render and not by the clock. Listen steps the application, so that changes reach the output, and
 * then measures the peaks of a short stretch of samples.
 */
#include "platform/openal_output.h"

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace ember {
namespace {

constexpr float kSilence = 1e-4f;

/// A tenth of a second of a steady tone.
SoundClip MakeTone() {
    AudioClip tone{.name = "tone"};
    for (int i = 0; i < tone.sampleRate / 10; ++i) tone.samples.push_back(i % 100 < 50 ? 8000 : -8000);
    return std::make_shared<AudioClip>(tone);
}

/// A base class, so that the device outlives the application.
struct Loopback {
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback();
};

class OpenAlTest : protected Loopback, public EngineTest {
protected:
    OpenAlTest() : EngineTest({.audio = output.get()}) { source.clip = MakeTone(); }

    /// The peak in the left and the right ear, once changes have faded in.
    Vec2 Listen() {
        Step();
        // Thrown away, because changes are still fading in. Each Listen uses up 0.06 s of sound,
        // less than the 0.1 s of the tone.
        output->Render(0.03f);
        Vec2 peak(0);
        const std::vector<float> samples = output->Render(0.03f);
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            peak = glm::max(peak, glm::abs(Vec2(samples[i], samples[i + 1])));
        }
        return peak;
    }

    AudioSource& source = scene.AddObject("speaker").Add<AudioSource>();
};

TEST_F(OpenAlTest, AOneShotEndsAndALoopGoesOnUntilPausedOrStopped) {
    source.PlayOneShot(source.clip);
    const float full = Listen().x;
    EXPECT_GT(full, 0.1f);
    // With the 0.06 s already heard, this goes past the end of the tone.
    output->Render(0.1f);
    EXPECT_LT(Listen().x, kSilence);

    source.loop = true;
    source.Play();
    // A second Play must not add a second voice, or the level below would be full instead of half.
    source.Play();
    source.volume = 0.5f;
    // Ten times the length of the tone, so what is heard afterwards comes from looping.
    output->Render(1);
    app.SetPaused(true);
    EXPECT_LT(Listen().x, kSilence);
    app.SetPaused(false);
    EXPECT_NEAR(Listen().x, full / 2, 0.01f);
    source.Object().Destroy();
    EXPECT_LT(Listen().x, kSilence);
}

TEST_F(OpenAlTest, ALoadedClipIsHeardFromTheCopyTheOutputKeeps) {
    const SoundClip music = LoadClip("music");
    EXPECT_TRUE(music->samples.empty());
    EXPECT_GE(music->Seconds(), 30);
    source.PlayOneShot(music);
    output->Render(1);
    EXPECT_GT(Listen().x, 0.01f);
}

TEST_F(OpenAlTest, APositionalSoundFollowsTheListener) {
    SceneObject& ears = scene.AddObject("ears").Add<AudioListener>().Object();
    source.loop = source.positional = source.playOnEnable = true;
    source.Object().SetPosition(kRight * 2.0f);
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);

    ears.SetRotation(FromEuler({0, 180, 0}));
    ears.SetPosition(kRight * -6.0f);
    // The distance has grown from 2 to 8, which quarters the level, and the half turn brings the
    // sound to the left ear.
    EXPECT_NEAR(Listen().x, near.y / 4, 0.01f);
}

}  // namespace
}  // namespace ember
