/*
 * Creates the managers for language, game content, player data, sound and the shop, and fills in
 * the fields they work from. The game manager takes the most steps: its items are loaded first,
 * the menu is built from them, and recipes are then attached to the menu entries. The loading
 * screen is built on the same object as the game manager, so it lives as long as that object does.
 */
#include "scenes/menu/managers.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_table.h"
#include "game/business/recipes/item_recipie.h"
#include "game/business/shop_manager.h"
#include "game/core/configuration.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/sound_controller.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"
#include "scenes/catalogue.h"
#include "scenes/widgets/kit.h"
#include "services/services.h"

namespace ember {
namespace {

// Pictures 0 to 2 must exist as files. This must stay at least 1, because the first picture
// becomes the backdrop.
constexpr int kLoadingPictures = 3;

void AddRecipes(GameManager& manager) {
    SceneObject& object = manager.Object();
    std::vector<MenuItems>& dishes = manager.menuItems;
    // Recipes are attached by dish index, so the menu must already be loaded; at() throws if the
    // table has too few entries. Loading the menu again afterwards would drop these links.
    dishes.at(Dish::kebab).recipie = object.Add<KebabRecipie>();
    dishes.at(Dish::salad).recipie = object.Add<SaladRecipie>();
    dishes.at(Dish::bread).recipie = object.Add<BreadRecipie>();
    dishes.at(Dish::juice).recipie = object.Add<juiceRecipie>();
    dishes.at(Dish::coffee).recipie = object.Add<CoffeeRecipie>();
    dishes.at(Dish::tikka).recipie = object.Add<TikkaRecipie>();
    dishes.at(Dish::chops).recipie = object.Add<MuttonChopsRecipie>();
}

void AddLoadingScreen(GameManager& manager) {
    for (int i = 0; i < kLoadingPictures; ++i) {
        manager.loadingImages.push_back(LoadTexture("pictures/" + Numbered("loading", i) + ".png"));
    }
    const DataTable texts = DataTable::Load("texts.toml");
    manager.gameTips = texts.Strings("tips");
    // The tips are checked as they are loaded, so an empty list shows up here and not when a tip
    // is first wanted.
    texts.Require(!manager.gameTips.empty(), "tips", "list at least one tip");

    manager.loadingPanel = AddBackdrop(manager.Object(), manager.loadingImages.front());
    SceneObject& screen = manager.loadingPanel->Object();
    screen.Add<TouchBlocker>();
    SceneObject& foot = AddColumn(screen, "Foot", Place::At(Anchor::bottom, {0, -18}));
    SceneObject& busy = AsPill(AddRow(foot, "Busy", Place::Sized(kFit, 34), {.padding = {14, 0}}));
    AddIcon(busy, "flame", Place::Square(24)).Object().Add<Pulse>(0.2f);
    AddText(busy, "Loading...", Place::Fit(), TextLook::light.OnOneLine());
    SceneObject& tip = AsCard(AddRow(foot, "Tip", Place::Sized(480, 62), {.spacing = 10, .padding = {16, 6}}));
    AddIcon(tip, "bulb", Place::Square(34));
    // The label starts empty. The manager keeps its LocalizeText and not the label, so that tips
    // pass through translation.
    manager.loadingIns = AddText(tip, "", Place::Fill(), TextLook::body.Sized(17)).Object().Get<LocalizeText>();
}

void BuildGameManager(Scene& scene, Analytics& analytics) {
    auto& manager = AddCanvas(scene, "GameManager", CanvasOrder::loading).Add<GameManager>(analytics);
    manager.gameItems = LoadGameItems();
    manager.menuItems = LoadMenuItems(manager.gameItems);
    AddRecipes(manager);
    AddLoadingScreen(manager);
}

void BuildSoundController(Scene& scene) {
    SceneObject& object = scene.AddObject("SoundController");
    auto& sounds = object.Add<SoundController>();
    // Two sources, so that the clip and the looping set for the music do not affect the
    // interaction sounds.
    sounds.interactionSoundPlayer = object.Add<AudioSource>();
    sounds.bgMusicPlayer = object.Add<AudioSource>();
    sounds.bgMusicPlayer->clip = LoadClip("music");
    sounds.bgMusicPlayer->loop = true;
}

void BuildShopManager(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "ShopManager", CanvasOrder::popup);
    auto& shop = canvas.Add<ShopManager>();
    shop.uiButtonSound = LoadClip("click");

    const Placement place = Place::At(Anchor::center, {0, 0}).AtMost(460);
    SceneObject& reply = AsCard(AddRow(canvas, "VideoReply", place, {.spacing = 14, .padding = {20, 14}}));
    reply.Add<PopIn>();
    AddText(reply, "", Place::Fit(), TextLook::heading);
    shop.cashText = AddCounter(reply, "Cash", "coin", Place::Sized(104, 32));
    // The manager gets the whole card as well as the counter in it.
    shop.rvResponseContianer = reply;
}

}  // namespace

void BuildManagers(Scene& scene, const Configuration& config, const Services& services) {
    // The address is set once Add has returned, so the manager cannot read it in its constructor.
    scene.AddObject("LocalizationManager").Add<LocalizationManager>().localizationDataUrl = config.languageTableUrl;
    // The analytics service is dereferenced here, so it must be set.
    BuildGameManager(scene, *services.analytics);
    scene.AddObject("PlayerDataManager").Add<PlayerDataManager>();
    BuildSoundController(scene);
    BuildShopManager(scene);
}

}  // namespace ember
