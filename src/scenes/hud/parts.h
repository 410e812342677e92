#pragma once

#include <string>

#include "game/interface/ui_controller.h"
#include "scenes/widgets/kit.h"

/// The pieces of the in-game interface. Each adds its widgets to `parent` and hands them to the controller.
namespace ember {

struct MenuItems;

// The heads-up display
void AddTouchControls(SceneObject& parent, UIController& ui);
void AddTopBar(SceneObject& parent, UIController& ui);
void AddObjective(SceneObject& parent, UIController& ui);
void AddOrders(SceneObject& parent, UIController& ui);
void AddNotes(SceneObject& parent, UIController& ui);
void AddMessages(SceneObject& parent, UIController& ui);

// The panels
void AddCartPanels(SceneObject& parent, UIController& ui);
void AddStockPanel(SceneObject& parent, UIController& ui);
void AddRecipeBook(SceneObject& parent, UIController& ui);
void AddTodaysMenu(SceneObject& parent, UIController& ui);
void AddRecipePrompts(SceneObject& parent, UIController& ui);
void AddRatingPanel(SceneObject& parent, UIController& ui);
void AddLevelUpPanel(SceneObject& parent, UIController& ui);
void AddResultsPanel(SceneObject& parent, UIController& ui);
void AddStoreLinkPanels(SceneObject& parent, UIController& ui);
void AddPausePanels(SceneObject& parent, UIController& ui);

// What they have in common

/// The distance that the heads-up display keeps from the window's edges.
inline constexpr float kHudMargin = 10;
/// Where the top bar ends.
inline constexpr float kBelowTopBar = 82;
/// The lists down the right edge. They end above the interact button, and are scrolled for more.
inline constexpr Placement kSideList = Place::At(Anchor::topRight, {-3, 70}, {200, kFit}).AtMost(kFit, 234);

/// The button that a panel is for, which the enter key presses too.
Button& AddMainButton(SceneObject& parent, std::string name, const std::string& english, const std::string& icon,
                      Button::Listener onClick);
/// A label for words that the game supplies.
LocalizeText& AddChangingText(SceneObject& parent, const Placement& place, const TextStyle& style);
/// A coin and the returned label for an amount.
Label& AddPrice(SceneObject& parent, const Placement& place = Place::Fit(), float textSize = 18);
/// A picture before turning rays, for good news. Without a sprite the game supplies one.
Image& AddShowpiece(SceneObject& parent, Sprite sprite);

struct Question {
    std::string name;
    std::string title;
    std::string icon;
    std::string text;
    std::string yes;
    Button::Listener onYes;
    Button::Listener onNo;
};

/// A panel that asks before something is done.
SceneObject& AddQuestion(SceneObject& parent, const Question& question);

}  // namespace ember
