/*
 * Assembles the title menu in one pass. BuildTitleScreen makes a canvas, puts a MainMenu component
 * on it, and hands both to helpers that each add one group of widgets. The helpers bind clicks to
 * MainMenu's handlers through Calls, and store in its fields the widgets that it has to reach
 * later. The modal panels come last, after the title, the top bar and the offers.
 */
#include "scenes/menu/title_screen.h"

#include "game/ads_mediation/consent_controller.h"
#include "game/core/configuration.h"
#include "game/interface/main_menu.h"
#include "game/localization/arabic_fix.h"
#include "scenes/menu/title_art.h"
#include "scenes/panels/settings_panel.h"
#include "scenes/panels/standing.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr float kMargin = 10;
constexpr Vec2 kLanguageCell{190, 50};

void AddTopBar(SceneObject& canvas, MainMenu& menu) {
    AddStanding(canvas, Calls(menu, &MainMenu::OnPressPlayerProfile)).GiveTo(menu);

    SceneObject& bar = AddRow(canvas, "TopBar", Place::At(Anchor::topRight, {-kMargin, 8}));
    menu.cashText = AddCounter(bar, "Cash", "coin", Place::Sized(104, 32));
    // An icon button is named after its icon, here "settings", so Named puts the object's proper
    // name in its place.
    Named("Settings", AddIconButton(bar, "settings", Calls(menu, &MainMenu::OnPressSettings)));
}

void AddPlayButton(SceneObject& column, MainMenu& menu) {
    Button& play = AddButton(column, "Play", Calls(menu, &MainMenu::OnPressPlay),
                             {.icon = "play", .place = Place::Sized(200, 58), .textSize = 28});
    play.shortcut = Key::enter;
    play.Object().Add<Pulse>(0.04f);
}

void AddCashOffers(SceneObject& canvas, MainMenu& menu, bool withTestCash) {
    // Same corner and margin as the top bar, so the right edges line up. The bar starts at 8,
    // which leaves it 56 units before this column begins at 64.
    const Placement underCash = Place::At(Anchor::topRight, {-kMargin, 64});
    SceneObject& offers = AddColumn(canvas, "Offers", underCash, {.align = Anchor::right});
    // Both buttons share these options. AddButton reads them only during the call, so changing the
    // icon afterwards leaves the first button as it was.
    ButtonOptions look{.look = ButtonLook::reward, .place = Place::Sized(kFit, kTouchSize).AtMost(160), .textSize = 16};
    look.icon = "video";
    Named("WatchAd", AddButton(offers, "Free cash", Calls(menu, &MainMenu::OnPressRV), look));
    look.icon = "coin";
    if (withTestCash) AddButton(offers, "Test cash", Calls(menu, &MainMenu::TestCashButton), look);
}

void AddSettings(SceneObject& canvas, MainMenu& menu) {
    // The menu plays two parts here: its handlers are the actions, and it is also the
    // SettingsControls that receives the panel's widgets.
    const SettingsActions actions{
        .onClose = Calls(menu, &MainMenu::OnCloseSetting),
        .onSound = Calls(menu, &MainMenu::OnChangeSound),
        .onMusic = Calls(menu, &MainMenu::OnChangeMusic),
        .onSensitivity = Calls(menu, &MainMenu::OnUpdateSensitivity),
        .onPrivacy = Calls(menu, &MainMenu::OnPrivacyPress),
    };
    const Modal panel = AddSettingsPanel(canvas, menu, actions);
    menu.SettingPanel = panel.root;
    // The empty listener is never registered, so a click reaches no MainMenu handler.
    // PrivacyOptionsButton sits on the same object as the Button instead.
    AddButton(panel.body, "Privacy options", {},
              {.look = ButtonLook::secondary, .place = Place::Wide(kTouchSize), .textSize = 16})
        .Object()
        .Add<PrivacyOptionsButton>();
    // AddSettingsPanel put the version at the end of the body, and the button above was appended
    // after it. This moves the version back to the bottom, and needs versionText to be set
    // already.
    menu.versionText->Object().MoveToLastSibling();
}

// Makes one cell of the language grid, with an empty label and a hidden tick for the caller to
// fill in and show.
SceneObject& AddLanguageButton(SceneObject& grid) {
    SceneObject& button = AddWidget(grid, "Language");
    AsButton(button);
    // Each name is in its own script, whichever language is selected.
    AddText(button, "", Place::Fill(36, 3), TextLook::heading.OnOneLine())
        .Object()
        .Get<FixArabicLegacyText>()
        .ignoreSelectedLanguage = true;
    AddIcon(button, "done", Place::At(Anchor::right, {-8, -1}, {28, 28})).Object().SetActive(false);
    return button;
}

void AddLanguageChooser(SceneObject& canvas, MainMenu& menu) {
    const Modal panel = AddModal(canvas, "LanguagePanel", {.title = "Language", .icon = "globe", .size = {432, kFit}});
    menu.selectLanguagePanel = panel.root;
    // Two cells and the default gap of 8 take 388 of the panel's 432, while three would need 586.
    // Three rows take 170 of the 210 allowed in height, so a fourth, at 230, has to be scrolled
    // to.
    menu.languagesContainer = AddScrollGrid(panel.body, "Languages", Place::Wide().AtMost(kFit, 210), kLanguageCell);
    // Stores the function itself, not a finished button, so cells can be made once the languages
    // are known.
    menu.languageBtnPrefab = AddLanguageButton;
    menu.continueButton = AddButton(panel.body, "Continue", Calls(menu, &MainMenu::OnPressContinueLanguageSelectPanel),
                                    {.icon = "check"});
    menu.continueButton->shortcut = Key::enter;
    // Starts disabled, though its listener and shortcut are in place. The menu holds the reference
    // through which it can be enabled.
    menu.continueButton->interactable = false;
}

void AddNoConnectionPanel(SceneObject& canvas, MainMenu& menu) {
    const Modal panel = AddModal(canvas, "NoConnectionPanel",
                                 {.title = "No connection", .onClose = Calls(menu, &MainMenu::OnCloseNoInternetPanel)});
    menu.noInternetPanel = panel.root;
    AddIcon(panel.body, "no_connection", Place::Square(84));
    AddText(panel.body, "The languages could not be loaded. You can still play in English.");
}

}  // namespace

void BuildTitleScreen(Scene& scene, const Configuration& config) {
    SceneObject& canvas = AddCanvas(scene, "MainMenu", CanvasOrder::hud);
    // Calls keeps a reference to this component, so it must live as long as the buttons below.
    // They all descend from the canvas that carries it.
    auto& menu = canvas.Add<MainMenu>();
    menu.uiButtonSound = LoadClip("click");
    menu.privacyUrl = config.privacyUrl;

    AddStallView(canvas);
    SceneObject& title = AddColumn(canvas, "Title", Place::At(Anchor::top, {0, 44}), {.spacing = 10});
    AddGameTitle(title);
    AddPlayButton(title, menu);
    AddTopBar(canvas, menu);
    AddCashOffers(canvas, menu, config.testCashButton);
    AddSettings(canvas, menu);
    AddLanguageChooser(canvas, menu);
    AddNoConnectionPanel(canvas, menu);
}

}  // namespace ember
