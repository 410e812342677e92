/*
 * Checks how the pause menu governs the speed of time, how settings take effect and survive a
 * relaunch, and when web pages open. The tests press real buttons and then read the time scale,
 * the controllers or a recording browser. Restarting and relaunching build the interface anew, so
 * it is fetched again through Ui() afterwards.
 */
#include "engine/net/browser.h"
#include "engine/player/first_person_controller.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/core/settings.h"
#include "game/localization/localization_manager.h"
#include "scenes/hud/hud_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

class PauseTest : public HudTest {
protected:
    static float Speed() { return App().Time().TimeScale(); }

    void OpenSettings() {
        player.Press("Pause");
        player.Press("Settings");
        player.Wait(0.5f);
    }
};

TEST_F(PauseTest, PauseStopsTimeSettingsSlowItAndOnlyResumingBringsAnAdvert) {
    player.acceptsAdverts = true;
    StartGame();
    // The presses build on one another: pausing gives 0, the settings 0.1, closing them returns to
    // 0 and resuming to 1. The speed also tells which press should bring an advert.
    for (const auto& [button, speed] :
         {std::pair{"Pause", 0.0f}, {"Settings", 0.1f}, {"Close", 0.0f}, {"Resume", 1.0f}}) {
        EXPECT_EQ(PressBringsAdvert(button), speed == 1) << button;
        EXPECT_EQ(Speed(), speed) << button;
    }

    player.Wait(0.5f);
    // The escape key pauses too, which puts the Restart button within reach.
    TapKey(Key::escape);
    const Ref<UIController> before = Ui();
    player.Press("Restart");
    WaitForGame(player);
    // The reference turns false once its object is gone, which shows that the restart replaced the
    // interface.
    EXPECT_FALSE(before);
    EXPECT_EQ(Speed(), 1);
}

TEST_F(PauseTest, SettingsActAtOnceAndComeBackAfterARelaunch) {
    StartGame();
    OpenSettings();
    const float turnBefore = FirstPersonController::instance->DegreesPerDp().x;
    player.Press("Sound");
    // Sound is pressed once and ends up off; music is pressed twice and ends up on again. After
    // the relaunch these show as sprites 0 and 1.
    player.Press("Music");
    player.Press("Music");
    TapAt(CenterOf(Ui().senSitivitySlider->Object()) + Vec2(100, 0));
    player.Step();
    const float turn = FirstPersonController::instance->DegreesPerDp().x;
    EXPECT_GT(turn, turnBefore);

    Ui().availableLanguages->SetValue(2);
    player.Wait(1);
    const std::string translated = TextOf(*Ui().instructionPanelText);
    EXPECT_NE(translated, "Add Dishes To Menu");

    Relaunch();
    EXPECT_EQ(Ui().soundBtn->sprite, Ui().soundBtnSprites[0]);
    EXPECT_EQ(Ui().musicBtn->sprite, Ui().musicBtnSprites[1]);
    EXPECT_FLOAT_EQ(FirstPersonController::instance->DegreesPerDp().x, turn);
    EXPECT_EQ(TextOf(*Ui().instructionPanelText), translated);
}

TEST_F(PauseTest, AStoredLanguagePastTheTableShowsTheLastAndIsKept) {
    StartGame({.language = 50});
    OpenSettings();
    const LocalizationManager& localization = *LocalizationManager::instance;
    // With five languages this is 4: the stored 50 is limited for use, but the setting itself
    // stays 50.
    const int last = static_cast<int>(localization.languages.size()) - 1;
    EXPECT_EQ(Ui().availableLanguages->Value(), last);
    EXPECT_EQ(localization.curSelectedLanguage, last);
    EXPECT_EQ(Setting::language.Get(), 50);
}

TEST_F(PauseTest, WebPagesOpenOnlyWhenAskedFor) {
    // Records the addresses in place of opening them.
    struct History final : Browser {
        void Open(const std::string& url) override { pages.push_back(url); }
        std::vector<std::string> pages;
    } history;
    session.devices.browser = &history;
    StartGame();
    // Both questions are cancelled first and then confirmed, so a page opened by Cancel would show
    // up as an extra entry in the list.
    for (const char* answer : {"Cancel", "Confirm"}) {
        for (const auto ask : {&UIController::OnShowConfirmTorvessaBuy, &UIController::OnShowConfirmLumbraeBuy}) {
            (Ui().*ask)();
            player.Press(answer);
        }
    }
    OpenSettings();
    player.Press("Privacy policy");
    const Configuration& config = session.config;
    EXPECT_EQ(history.pages, (std::vector{config.torvessaUrl, config.lumbraeUrl, config.privacyUrl}));
    // The session outlives this test's local browser but holds a pointer to it, so the game is
    // shut down while that browser still exists.
    session.Quit();
}

}  // namespace
}  // namespace ember
