#include "scenes/hud/hud.h"

#include "engine/scene/scene.h"
#include "game/core/configuration.h"
#include "scenes/game_scene.h"
#include "scenes/hud/parts.h"

namespace ember {
namespace {

void AddDisplay(SceneObject& canvas, GameScene& game, UIController& ui) {
    SceneObject& display = AddWidget(canvas, "Display");
    ui.gameplayPanel = display;
    game.lookPad = AddLookPad(display);
    game.joystick = AddJoystick(display);
    AddTouchControls(display, ui);
    AddTopBar(display, ui);
    AddObjective(display, ui);
    AddOrders(display, ui);
    AddNotes(display, ui);
}

/// Each lies over those before it.
void AddPanels(SceneObject& canvas, UIController& ui) {
    AddCartPanels(canvas, ui);
    AddStockPanel(canvas, ui);
    AddRecipeBook(canvas, ui);
    AddTodaysMenu(canvas, ui);
    AddMessages(canvas, ui);  // Today's menu answers with messages while it is open.
    AddRecipePrompts(canvas, ui);
    AddRatingPanel(canvas, ui);
    AddLevelUpPanel(canvas, ui);
    AddStoreLinkPanels(canvas, ui);
    AddResultsPanel(canvas, ui);
    AddPausePanels(canvas, ui);
}

}  // namespace

void BuildHud(GameScene& game) {
    // The controller has an object of its own, since it runs on while the interface is hidden.
    UIController& ui = game.scene.AddObject("UIController").Add<UIController>();
    ui.uiButtonSound = LoadClip("click");
    ui.cashDoneSound = LoadClip("till");
    ui.privacyUrl = game.config.privacyUrl;
    ui.torvessaUrl = game.config.torvessaUrl;
    ui.lumbraeUrl = game.config.lumbraeUrl;

    ui.GamePlayUI = game.scene.AddObject("GamePlayUI");
    const auto addCanvas = [&](std::string name, int order) -> SceneObject& {
        SceneObject& canvas = AddCanvas(game.scene, std::move(name), order);
        canvas.SetParent(ui.GamePlayUI);
        return canvas;
    };
    AddDisplay(addCanvas("Hud", CanvasOrder::hud), game, ui);
    AddPanels(addCanvas("Panels", CanvasOrder::panels), ui);
}

}  // namespace ember
