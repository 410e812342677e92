/*
 * Builds two sets of notes that share one button: the checklist for the time before the stall
 * opens, and a scrolling list of recipe hints. ToggleNotes picks the set from the day's status at
 * the moment of the click. The GameManager must exist with its menu filled when AddNotes runs,
 * because the hints are made from it there and then, whereas the GameController is needed only
 * once the button is pressed.
 */
#include "scenes/hud/parts.h"

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace ember {
namespace {

constexpr float kHintGap = 6;

void AddChecklist(SceneObject& parent, UIController& ui) {
    const Placement place = Place::At(Anchor::topRight, {-kHudMargin, kBelowTopBar}, {188, kFit});
    SceneObject& column = AddColumn(parent, "Preparation", place, {.spacing = 5});

    SceneObject& list = AsPill(AddColumn(column, "Checklist", Place::Wide(), {.spacing = 1, .padding = {12, 8}}));
    AddText(list, "Before you open", Place::Wide(22), TextLook::light.Colored(Palette::gold));
    // The texts are stored in this order: 0 for the butcher, 1 for the vegetable shop, 2 for the
    // grocery and 3 for opening the stall. Moving an errand changes the index of its text.
    for (const auto& [icon, errand] : {std::pair{"meat", "Butcher"},
                                       {"carrot", "Vegetable shop"},
                                       {"basket", "Grocery"},
                                       {"stall", "Open your stall"}}) {
        SceneObject& line = AddRow(list, "Errand", Place::Wide(23));
        AddIcon(line, icon, Place::Square(21));
        ui.preparationTexts.push_back(
            AddText(line, errand, Place::Fill(), TextLook::light.Sized(14).Aligned(TextAlign::left)));
    }
    // The list and the start notice are handed over separately, so that either can be shown
    // without the other. The column around them stays as it is.
    ui.preprationPanel = list;

    SceneObject& start = AsPill(AddRow(column, "StartDay", Place::Wide(68), {.padding = {10, 4}}));
    AddIcon(start, "sun", Place::Square(28));
    AddText(start, "Turn the stall's sign to start the day", Place::Fill(), TextLook::light.Sized(14));
    ui.startDayPanel = start;
}

SceneObject& AddHint(SceneObject& list, const MenuItems& dish) {
    // The card gives up the gap that the list puts between cards, so a card and its gap together
    // take kRecipeHintHeight. A height of 100 would make a card of 94 and a gap of 6.
    const Placement place = Place::Wide(UIController::kRecipeHintHeight - kHintGap);
    SceneObject& card = AsCard(AddColumn(list, "Hint", place, {.spacing = 2, .padding = {10, 7}}));
    card.Get<Image>().shadow = {};
    SceneObject& head = AddRow(card, "Dish", Place::Wide(40));
    AddPicture(head, "Picture", dish.itemDisplayImg, Place::Square(40));
    AddText(head, dish.itemName, Place::Fill(), TextLook::heading.Sized(16).Aligned(TextAlign::left));
    SceneObject& goods = AsWell(AddRow(card, "Ingredients", Place::Wide(44), {.spacing = 0}));
    // Each ingredient must be an item that the GameManager knows, since the result is dereferenced
    // straight away.
    for (const int id : dish.ingredients)
        AddPicture(goods, "Picture", GameManager::instance->GetItem(id)->icon, Place::Square(40));
    AddText(card, dish.hint, Place::Fill(), TextLook::small.Colored(Palette::charcoal).Aligned(TextAlign::start));
    return card;
}

void AddHints(SceneObject& parent, UIController& ui) {
    // Over the order cards, which it hides: anywhere else it would be in the way of the aim.
    SceneObject& content = AddScrollColumn(parent, "RecipeHints", kSideList, kHintGap);
    // The content is only what scrolls. Its parent is kept as the thing to show and hide, so that
    // the dark background goes along with the cards.
    ui.recepiesContainer = content.Parent();
    AsShape(*ui.recepiesContainer, Palette::charcoal, 12);
    ui.receipiesContentContainer = content.Get<Widget>();
    // One card per dish in the order of menuItems, so an index into receipyContentRefs fits the
    // same dish there.
    for (const MenuItems& dish : GameManager::instance->menuItems)
        ui.receipyContentRefs.push_back(AddHint(content, dish));
}

/// The notes are the checklist until the stall opens, and the recipe hints from then on.
void ToggleNotes(UIController& ui) {
    ui.Click();
    // Every status but beforeStart leads to the recipe hints, including those after the day's
    // work. The return leaves the checklist untouched.
    if (GameController::instance->GetDayStatus() != DayStatus::beforeStart) {
        return ui.recepiesContainer->SetActive(!ui.recepiesContainer->IsActive());
    }
    // The checklist alone decides and both parts then get the same state. If only the checklist is
    // visible, one click hides it and leaves the start notice hidden, so the two are in step
    // again.
    const bool show = !ui.preprationPanel->IsActive();
    ui.preprationPanel->SetActive(show);
    ui.startDayPanel->SetActive(show);
}

}  // namespace

void AddNotes(SceneObject& parent, UIController& ui) {
    AddChecklist(parent, ui);
    AddHints(parent, ui);
    Named("Notes", AddIconButton(
                       parent, "bulb", [&ui] { ToggleNotes(ui); }, ButtonLook::overlay,
                       Place::At(Anchor::bottomRight, {-118, -kHudMargin}, Vec2(kTouchSize))));
}

}  // namespace ember
