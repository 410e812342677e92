/*
 * Drives the main menu from launch to the press of Play: the choice of language, the saved player,
 * the settings and the adverts. The tests prepare a save or change the configuration, launch, act
 * through buttons, taps or the menu's own methods, and read back labels and stored settings.
 * Launching again within one test keeps what the session has stored, which is how lasting effects
 * are told from momentary ones.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/settings.h"
#include "game/interface/main_menu.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"
#include "support/game_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

// The place of French in the table of languages, used alike by the saved game, the language
// buttons and OnChangeLanguage.
constexpr int kFrench = 2;

MainMenu& Menu() {
    return *MainMenu::instance;
}

class MenuTest : public GameTest {
protected:
    // Looks up the widget by name and reads its child called "Text", so it suits buttons as well
    // as plain texts.
    const std::string& TextOf(std::string_view widget) { return player.Find(widget).Find("Text").Get<Label>().Text(); }
};

TEST_F(MenuTest, TheFirstLaunchAloneAsksForALanguage) {
    session.Launch();
    player.Press("ConsentDecline");
    player.Wait(0.5f);
    EXPECT_FALSE(player.CanPress("Continue"));
    EXPECT_FALSE(player.CanPress("Play"));
    // Another language is picked first, so the mark has to move and not merely appear.
    player.Press("Language", 4);
    player.Press("Language", kFrench);
    const SceneObject& buttons = *Menu().languagesContainer;
    ASSERT_EQ(buttons.ChildCount(), 5);
    // The second child of each button is its mark, and just the French one may be active.
    for (int i = 0; i < buttons.ChildCount(); ++i) EXPECT_EQ(buttons.Child(i).Child(1).IsActive(), i == kFrench);
    player.Press("Continue");
    player.Wait(0.5f);
    EXPECT_EQ(TextOf("Play"), "Jouer");

    // The same session again: the choice is remembered, so Play is there without the question.
    session.Launch();
    player.Wait(0.5f);
    EXPECT_TRUE(player.CanPress("Play"));
    EXPECT_EQ(TextOf("Play"), "Jouer");
    EXPECT_EQ(Menu().availableLanguages->caption->Text(), "Français");
}

TEST_F(MenuTest, TheMottoIsTypedInThePlayersLanguage) {
    session.Prepare({.language = kFrench});
    LaunchToMenu(player);
    player.Wait(2);
    EXPECT_EQ(TextOf("Motto"), "Cuisine de rue à la braise");
    Menu().OnChangeLanguage(1);
    player.Wait(0.3f);
    // After 0.3 seconds the new motto has begun but not ended, which shows that changing the
    // language starts the typing afresh.
    EXPECT_THAT(TextOf("Motto"), testing::AllOf(testing::StartsWith("Com"), testing::Not(testing::EndsWith("brasa"))));
}

TEST_F(MenuTest, ShowsTheSavedPlayerAndTakesANewName) {
    session.Prepare({.player = {.cash = 64, .responsibilityPoints = 12, .playerLevel = 1}});
    LaunchToMenu(player);
    EXPECT_EQ(Menu().cashText->Text(), "64");
    EXPECT_EQ(Menu().levelTextInStar->Text(), "1");
    EXPECT_EQ(Menu().responsibilitPointsText->Text(), "12/15");
    // 12 of the 15 points needed fill 0.8 of the bar.
    EXPECT_FLOAT_EQ(Menu().levelUpdatingSlider->fillAmount, 0.8f);

    player.Press("Profile");
    player.Wait(0.5f);
    TapAt(CenterOf(PlayerProfileManager::instance->displayName->Object()));
    // The tap needs a frame to reach the field before the text is sent, and the text needs another
    // to be taken in.
    player.Step();
    Input::Push(TextEvent{"Zoë"});
    player.Step();
    EXPECT_EQ(Menu().nameMainPanel->Text(), "Zoë");
    EXPECT_EQ(PlayerDataManager::instance->playerData.name, "Zoë");
}

TEST_F(MenuTest, TheSettingsAreStoredAtOnce) {
    LaunchToMenu(player);
    player.Press("Settings");
    player.Press("Sound");
    player.Press("Music");
    player.Wait(0.5f);
    // Close to the right end of the slider, at half its height.
    TapAt(Menu().senSitivitySlider->GetWidget().ScreenRect().PointAt({0.99f, 0.5f}));
    player.Step();
    EXPECT_FALSE(Setting::sound.IsOn());
    EXPECT_FALSE(Setting::music.IsOn());
    EXPECT_GT(Setting::sensitivity.Get(), 14);

    // The checks above read the stored settings; after this launch the widgets themselves must
    // show them.
    LaunchToMenu(player);
    EXPECT_EQ(Menu().soundBtn->sprite, Menu().soundBtnSprites[0]);
    EXPECT_GT(Menu().senSitivitySlider->Value(), 14);
}

TEST_F(MenuTest, TheTestCashButtonExistsOnlyWhenConfigured) {
    LaunchToMenu(player);
    EXPECT_EQ(App().GetScene().TryFind("Test cash"), nullptr);
    session.config.testCashButton = true;
    // The button is missing from a menu launched before the switch was set, so the menu is
    // launched again.
    LaunchToMenu(player);
    player.Press("Test cash");
    EXPECT_EQ(Menu().cashText->Text(), std::to_string(PlayerData().cash + 50));
}

TEST_F(MenuTest, AfterAQuitDuringThePlayButtonsAdvertTheNextPressGoesWithout) {
    player.acceptsAdverts = true;
    // The advert stays open, so the next launch in the loop amounts to quitting in the middle of
    // it.
    player.closesAdverts = false;
    // The first press shows an advert and leaves gameClosed on. The second launch finds it on, so
    // its press goes without an advert and the setting ends up off, which lets the third show one
    // again.
    for (const bool showsAdvert : {true, false, true}) {
        LaunchToMenu(player);
        player.Wait(3);
        player.Press("Play");
        player.Wait(0.5f);
        EXPECT_EQ(App().IsCovered(), showsAdvert);
        EXPECT_EQ(Setting::gameClosed.IsOn(), showsAdvert);
    }
}

TEST_F(MenuTest, ComingBackFromTheGameKeepsTheManagersAndTheLanguage) {
    StartGame({.language = kFrench});
    const Ref<GameManager> manager = GameManager::instance;
    App().LoadScene(SceneId::menu);
    player.Wait(0.5f);
    EXPECT_EQ(GameManager::instance, manager);
    // Loading the menu scene again must not add a second manager beside the one that was kept.
    EXPECT_EQ(App().GetScene().FindAll<GameManager>().size(), 1u);
    EXPECT_EQ(TextOf("Play"), "Jouer");
    EXPECT_TRUE(Menu().availableLanguages->Object().IsActive());
    PressPlay(player);
}

TEST_F(MenuTest, EveryTextFitsInEveryLanguageInTheNarrowestWindow) {
    LaunchToMenu(player);
    Input::SetScreen({.size = {960, 720}});
    GameManager& game = *GameManager::instance;
    // The count comes from the table itself, so a language added there is checked as well.
    for (int language = 0; language < std::ssize(LocalizationManager::instance->languages); ++language) {
        Menu().OnChangeLanguage(language);
        for (SceneObject* panel : {Menu().SettingPanel, Menu().selectLanguagePanel, Menu().noInternetPanel}) {
            panel->SetActive(true);
        }
        PlayerProfileManager::instance->OnPressPlayerProfileOnOff(true);
        // Gives the motto time to be typed out, so that its whole length is measured.
        player.Wait(2);
        game.EnableLoadingScreen(true);
        // The tips share one label, so each is put into it in turn and all labels are measured
        // again.
        for (const std::string& tip : game.gameTips) {
            game.loadingIns->UpdateText(tip);
            for (Label* label : App().GetScene().FindAll<Label>()) {
                EXPECT_FALSE(label->Object().IsShown() && label->Overflows()) << label->Text();
            }
        }
    }
}

}  // namespace
}  // namespace ember
