/*
 * Checks that sounds keep their timing with no audio device, and that clips are shared when loaded
 * and rejected when damaged. The playback test pauses game time throughout, so any progress must
 * come from real time.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content_error.h"
#include "engine/storage/content_file.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceSoundsStillRunTheirCourseOnRealTime) {
    // One channel of 100 samples at 100 per second lasts exactly 1 s.
    const auto second = std::make_shared<AudioClip>(AudioClip{"second", 1, 100, std::vector<std::int16_t>(100)});
    auto& source = scene.AddObject("speaker").Add<AudioSource>();
    source.loop = true;
    app.Time().SetTimeScale(0);
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "it has no clip";

    source.PlayOneShot(second);
    Run(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    // 1.1 s have passed. The source is set to loop, but a one-shot ends all the same.
    EXPECT_FALSE(source.IsPlaying());

    source.clip = second;
    source.Play();
    Run(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // The one-shot and the looping Play count once each, however often the loop came round.
    // Playing without a clip or on an inactive object adds nothing.
    EXPECT_EQ(app.Audio().TimesPlayed("second"), 2);
}

TEST_F(AudioTest, ClipsLoadOnceAndDamageIsAContentError) {
    EXPECT_EQ(LoadClip("music"), LoadClip("music"));
    EXPECT_GE(LoadClip("music")->Seconds(), 30);
    EXPECT_TRUE(LoadClip("music")->samples.empty()) << "with no output to hand them to, nothing reads them";
    EXPECT_THROW(LoadClip("nothing"), ContentError);

    const std::string wav = ReadContentFile("assets/sounds/click.wav");
    std::string noChannels = wav;
    // In a WAV file the channel count follows the chunk's name, its size and the format tag: 4 + 4
    // + 2 = 10 bytes in.
    noChannels[wav.find("fmt ") + 10] = 0;
    // In turn: no data, a header cut short, sound data 2 bytes shorter than declared, and zero
    // channels.
    for (const std::string& damaged : {std::string(), wav.substr(0, 30), wav.substr(0, wav.size() - 2), noChannels}) {
        EXPECT_THROW(DecodeWav("click", damaged), ContentError);
    }
}

}  // namespace
}  // namespace ember
