/*
 * Builds the top of the screen: the player's standing, and a bar at the right with cash, day, time
 * and three buttons. The labels go to the UIController, which writes the changing values into
 * them. The bar is anchored to the top right corner, so it grows to the left as its contents
 * widen.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"
#include "scenes/panels/standing.h"

namespace ember {
namespace {

void AddCounters(SceneObject& bar, UIController& ui) {
    SceneObject& counters = AddColumn(bar, "Counters", Place::Fit(), {.spacing = 4, .align = Anchor::right});
    ui.cashText = AddCounter(counters, "Cash", "coin", Place::Sized(104, 32));

    // Runs from -66 to -6 against the counter's left edge, which leaves a gap of 6. Floating keeps
    // it from pushing the counter's own contents aside.
    const Placement besideCash = Place::At(Anchor::left, {-66, 0}, {60, 30}).Floating();
    // The cash label must exist by now, as its parent is the counter that the change is attached
    // to.
    ui.cashAnim = AddValue(*ui.cashText->Object().Parent(), "CashChange", besideCash,
                           TextLook::outlined.Sized(22).Colored(Palette::gold).Aligned(TextAlign::right).OnOneLine());
    ui.cashAnim->Object().Add<PopIn>();

    constexpr TextStyle kCalendar = TextLook::light.Sized(14).OnOneLine();
    // The pill is as wide as its texts, up to 158, so a long name for the day cannot stretch the
    // bar without limit.
    SceneObject& calendar =
        AsPill(AddRow(counters, "Calendar", Place::Sized(kFit, 26).AtMost(158), {.spacing = 8, .padding = {10, 0}}));
    ui.dayText = AddChangingText(calendar, Place::Fit(), kCalendar.Colored(Palette::gold));
    SceneObject& clock = AddRow(calendar, "Clock", Place::Fit(), {.spacing = 4});
    AddIcon(clock, "clock", Place::Square(18));
    ui.timeText = AddValue(clock, "Time", Place::Fit(), kCalendar);
}

}  // namespace

void AddTopBar(SceneObject& parent, UIController& ui) {
    AddStanding(parent, Calls(ui, &UIController::OnPressPlayerProfile)).GiveTo(ui);

    SceneObject& bar =
        AddRow(parent, "TopBar", Place::At(Anchor::topRight, {-kHudMargin, 8}), {.spacing = 6, .align = Anchor::top});
    AddCounters(bar, ui);
    Button& book = Named("RecipeBook", AddIconButton(bar, "recipe_book", Calls(ui, &UIController::OnPressRecipePanel)));
    ui.redDot = AddAttentionDot(book.Object());
    // The dot starts hidden and waits for the controller to show it.
    ui.redDot->SetActive(false);
    Named("TodaysMenu", AddIconButton(bar, "menu", Calls(ui, &UIController::OnPressMenuPanelButton)));
    Button& pause = AddIconButton(bar, "pause", Calls(ui, &UIController::OnPressPause), ButtonLook::overlay);
    Named("Pause", pause).shortcut = Key::escape;
}

}  // namespace ember
