/*
 * Builds the guidance column at the top left: the card with the current objective and, under it,
 * four lesser lines that start inactive. The controller gets the card, its text and each line, so
 * it can change them one by one. The card carries an animator whose single added state makes it
 * flash.
 */
#include "scenes/hud/parts.h"

#include <cmath>
#include <numbers>
#include "engine/animation/animator.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

/// Leaves room for the order cards in a 4:3 window.
constexpr float kColumnWidth = 322;
constexpr float kFlashSeconds = 0.7f;
constexpr float kFlashSwell = 0.05f;
constexpr const char* kHowToShop = "Tap goods, then pay at the counter";

/// The card swells and glows for a moment, to draw the eye to a new objective.
ClipPtr MakeFlash(SceneObject& card) {
    // Half a sine wave: at 0.35 s the strength is 1, which gives a scale of 1.05 and full gold,
    // and at 0.7 s the card is back at scale 1 and cream. Both values are set outright and not
    // added to the current ones, so flashes that cut each other short can't build up.
    return MakeClip(kFlashSeconds, [&card](float time) {
        const float strength = std::sin(time / kFlashSeconds * std::numbers::pi_v<float>);
        card.SetLocalScale(Vec3(1 + kFlashSwell * strength));
        card.Get<Image>().color = Lerp(Palette::cream, Palette::gold, strength);
    });
}

/// A lesser line under the objective.
SceneObject& AddAside(SceneObject& column, std::string name, const std::string& icon, const std::string& english) {
    // As wide as its words need, up to the width of the column.
    SceneObject& pill =
        AsPill(AddRow(column, std::move(name), Place::Fit().AtMost(kColumnWidth), {.padding = {10, 4}}));
    AddIcon(pill, icon, Place::Square(24));
    AddText(pill, english, Place::Fit(), TextLook::light.Sized(14).Aligned(TextAlign::start));
    pill.Add<PopIn>();
    pill.SetActive(false);
    return pill;
}

}  // namespace

void AddObjective(SceneObject& parent, UIController& ui) {
    const Placement place = Place::At(Anchor::topLeft, {kHudMargin, kBelowTopBar}, {kColumnWidth, kFit});
    SceneObject& column = AddColumn(parent, "Guidance", place, {.spacing = 5, .align = Anchor::topLeft});

    SceneObject& card =
        AsCard(AddRow(column, "Objective", Place::Fit().AtMost(kColumnWidth, 76), {.spacing = 6, .padding = {8, 6}}));
    AddIcon(card, "chef_hat", Place::Square(24));
    ui.instructionPanelText =
        AddChangingText(card, Place::Fit(), TextLook::heading.Sized(14).Aligned(TextAlign::start));
    // Played once per start, which leaves the card at its normal size and colour. The clip refers
    // to the card that the animator sits on, so neither outlives the other.
    card.Add<Animator>().AddState({.name = "Start Task", .clip = MakeFlash(card), .loop = false});
    // The tutorial points its hand at this same card when it asks the player to read the
    // objective.
    ui.SingleInstructionPanel = card;

    // The three shops share their words but have a line each, so that each can be shown and hidden
    // by itself.
    ui.butcherPanel = AddAside(column, "InButcher", "meat", kHowToShop);
    ui.groceryShopPanel = AddAside(column, "InGrocery", "basket", kHowToShop);
    ui.vegeShopPanel = AddAside(column, "InVegetableShop", "carrot", kHowToShop);
    ui.dayEndInstructionPanel = AddAside(column, "GoHome", "moon", "Follow the arrow home");
}

}  // namespace ember
