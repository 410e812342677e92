/*
 * Checks what can be heard as the sound and music switches are flipped through the game's own
 * menus, and that both settings outlast a relaunch. Clips are counted by name where it matters
 * whether they ever started, and sources are asked directly where it matters whether they still
 * play.
 */
#include "engine/audio/audio_source.h"
#include "game/core/environment_manager.h"
#include "game/core/sound_controller.h"
#include "support/game_probes.h"

namespace ember {
namespace {

class SoundTest : public GameTest {
protected:
    // Flips the switch rather than setting it, so a second call undoes the first. The presses lead
    // from the running game into the settings and back, so no menu may be open beforehand.
    void Toggle(const char* button) {
        for (const char* name : {"Pause", "Settings", button, "Close", "Resume"}) player.Press(name);
    }
    static int FootstepsPlayed() {
        return TimesPlayed("footstep_0") + TimesPlayed("footstep_1") + TimesPlayed("footstep_2") +
               TimesPlayed("footstep_3");
    }
    static bool IsMusicPlaying() { return SoundController::instance->bgMusicPlayer->IsPlaying(); }
    static GameSoundController& Sounds() { return *GameSoundController::instance; }
};

TEST_F(SoundTest, WithSoundOffOnlyTheMusicIsHeardEvenAfterARelaunch) {
    StartGame(Veteran({Dish::bread}));
    Sounds().PlayMachineSound(LoadClip("mincer"));
    Toggle("Sound");
    EXPECT_FALSE(Sounds().machinePlaySound->IsPlaying());
    EXPECT_FALSE(Sounds().burgerVanSound->IsPlaying());

    Relaunch();
    OpenStall(player);
    Sounds().PlayFiringSound(LoadClip("fire"));
    EnvironmentManager::instance->gameTimer = 0.1f;
    player.Wait(0.5f);
    for (const char* clip : {"click", "door_open", "birds", "crickets", "van", "fire"}) {
        EXPECT_EQ(TimesPlayed(clip), 0) << clip;
    }
    EXPECT_EQ(FootstepsPlayed(), 0);
    EXPECT_TRUE(IsMusicPlaying());

    Toggle("Sound");
    player.WalkTo("grocery_doorstep");
    // These counts were zero just before the switch, so a count of one means that each clip starts
    // once sound is back, even the fire asked for during the silence.
    for (const char* clip : {"crickets", "van", "fire"}) EXPECT_EQ(TimesPlayed(clip), 1) << clip;
    EXPECT_EQ(TimesPlayed("birds"), 0);
    EXPECT_GT(FootstepsPlayed(), 0);
}

TEST_F(SoundTest, TheMusicSwitchStopsTheMusicAlone) {
    StartGame();
    EXPECT_EQ(TimesPlayed("music"), 1) << "it plays on from the menu";
    Toggle("Music");
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_TRUE(Sounds().dayNightCrippingSound->IsPlaying());
    Relaunch();
    EXPECT_FALSE(IsMusicPlaying());
    // The relaunch kept the music off, so this same flip now turns it on.
    Toggle("Music");
    EXPECT_TRUE(IsMusicPlaying());
}

}  // namespace
}  // namespace ember
