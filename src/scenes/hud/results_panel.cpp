/*
 * Builds the end-of-day screen: a scrim over the whole view, and on it a column with a title, four
 * totals and two buttons. The scrim's image and the column go to the UIController separately, so
 * the night can change without touching what lies on it. The four figures start blank and are
 * filled through the labels that AddTotal returns.
 */
#include "scenes/hud/parts.h"

namespace ember {
namespace {

Label& AddTotal(SceneObject& grid, const std::string& icon, const std::string& caption) {
    // The words take 22 + 34 = 56 in height, and with 8 of padding above and below that makes 72,
    // within the grid's cell of 78.
    SceneObject& tile = AsCard(AddRow(grid, "Total", Place::Fill(), {.spacing = 10, .padding = {12, 8}}));
    AddIcon(tile, icon, Place::Square(48));
    SceneObject& words = AddColumn(tile, "Words", Place::Wide(), {.spacing = 0});
    AddText(words, caption, Place::Wide(22), TextLook::small.Aligned(TextAlign::left).OnOneLine());
    return AddValue(words, "Figure", Place::Wide(34), TextLook::number.Sized(28).Aligned(TextAlign::left));
}

void AddStarrySky(SceneObject& fields) {
    struct Star {
        Vec2 anchor;
        float size;
    };
    // Every star has one coordinate below 0 or above 1, which puts its anchor off the column and
    // clear of the text. For example, 1.2 across a width of 460 is 552, which is 92 past the right
    // edge.
    constexpr Star kStars[] = {{{-0.16f, 0.1f}, 16},  {{-0.04f, 0.42f}, 10}, {{-0.22f, 0.7f}, 12},
                               {{-0.05f, 0.95f}, 14}, {{0.27f, -0.04f}, 10}, {{0.72f, -0.05f}, 14},
                               {{1.03f, 0.12f}, 18},  {{1.2f, 0.45f}, 12},   {{1.04f, 0.8f}, 10}};
    for (const auto& [anchor, size] : kStars) {
        // Floating keeps the stars out of the column's stacking; otherwise they would take up rows
        // above the title.
        AddIcon(fields, "star", Place::At(anchor, {0, 0}, Vec2(size)).Floating()).Object().Add<Pulse>(0.2f);
    }
}

}  // namespace

void AddResultsPanel(SceneObject& parent, UIController& ui) {
    // Color(0) has no alpha either, so the scrim starts out clear and darkens only when its image
    // is given another colour.
    SceneObject& night = AddScrim(parent, "ResultsPanel", Color(0));
    ui.gameEndPanel = night.Get<Image>();
    SceneObject& fields = AddColumn(night, "Results", Place::Sized(460, kFit), {.spacing = 12});
    fields.Add<PopIn>();
    ui.gameEndPanelFields = fields;
    AddStarrySky(fields);

    SceneObject& title = AddRow(fields, "Title", Place::Wide(72), {.spacing = 12});
    AddIcon(title, "moon", Place::Square(56));
    // The limit keeps the title within the column: 56 for the moon, 12 of spacing and 390 make 458
    // of 460.
    AddText(title, "Good night, chef!", Place::Tall().AtMost(390), TextLook::banner.Sized(42));

    SceneObject& totals = AddWidget(fields, "Totals", Place::Wide());
    // Two cells and their gap take 220 + 12 + 220 = 452 of the 460, so the four totals fall into
    // two rows of two.
    totals.Add<Grid>(Vec2(220, 78), Vec2(12, 12));
    ui.totalearningTxt = AddTotal(totals, "coin", "Earned");
    ui.totalExpenseTxt = AddTotal(totals, "receipt", "Spent");
    ui.totalCustomersTxt = AddTotal(totals, "customers", "Customers");
    ui.satisfiedCustomersTxt = AddTotal(totals, "happy", "Happy customers");

    SceneObject& buttons = AddRow(fields, "Buttons", Place::Wide(), {.spacing = 12});
    Named("Home", AddButton(buttons, "Main menu", Calls(ui, &UIController::OnPressHome),
                            {.look = ButtonLook::secondary, .icon = "home"}));
    AddMainButton(buttons, "Replay", "Next day", "sun", Calls(ui, &UIController::OnPressReplay));
}

}  // namespace ember
