/*
 * Builds the recipe book from the menu items of the GameManager, which must exist and be filled
 * before this runs. A dish becomes a tab and a page; the page has a summary on the left and a
 * scrolling method on the right. The UIController receives both in two parallel lists, along with
 * the sprite for a selected tab.
 */
#include "scenes/hud/parts.h"

#include "game/core/game_manager.h"

namespace ember {
namespace {

constexpr float kSummaryWidth = 156;
constexpr TextStyle kSection = TextLook::heading.Sized(16).Colored(Palette::emberDark).Aligned(TextAlign::start);
constexpr TextStyle kLine = TextLook::small.Colored(Palette::charcoal);

RecipeTab AddTab(SceneObject& tabs, const MenuItems& dish) {
    SceneObject& tab = AddWidget(tabs, "Tab" + std::to_string(dish.itemId), Place::Wide(54));
    Button& button = AsTab(tab);
    AddPicture(tab, "Picture", dish.itemDisplayImg, Place::Fill(4));
    return {button, tab.Get<Image>(),
            AddIcon(tab, "padlock", Place::At(Anchor::bottomRight, {2, 2}, {24, 24})).Object()};
}

void AddIngredient(SceneObject& list, const GameItems& item) {
    SceneObject& row = AsWell(AddRow(list, "Ingredient", Place::Wide(40), {.spacing = 6, .padding = {6, 0}}));
    AddPicture(row, "Picture", item.icon, Place::Square(36));
    // The negative spacing pulls the two lines together: 20 + 20 - 2 = 38, which fits the row's
    // height of 40.
    SceneObject& words = AddColumn(row, "Words", Place::Wide(), {.spacing = -2});
    AddText(words, item.ObjectName, Place::Wide(20), TextLook::number.Sized(14).Aligned(TextAlign::left));
    AddText(words, item.soldAt, Place::Wide(20), TextLook::small.Aligned(TextAlign::left));
    AddPrice(row, Place::Fit(), 14).SetText(std::to_string(item.coins));
}

void AddStep(SceneObject& list, int number, const ReceipyStep& step) {
    SceneObject& row = AddRow(list, "Step");
    SceneObject& disc = AsShape(AddWidget(row, "Number", Place::Square(24)), Palette::ember, Image::kRound);
    AddValue(disc, "Figure", Place::Fill(), TextLook::light.Sized(14)).SetText(std::to_string(number));
    AddText(row, step.stepHeading, Place::Wide(), kLine.Aligned(TextAlign::start));
}

// Ingredients and steps share one scrolling column, so a long recipe moves as a whole beside a
// summary that stays put.
void AddMethod(SceneObject& page, const MenuItems& dish) {
    SceneObject& list = AddScrollColumn(page, "Method", Place::Fill(), 5);
    AddText(list, "Ingredients", Place::Wide(), kSection);
    // The item is dereferenced at once, so an ingredient id has to be one that the GameManager
    // knows.
    for (const int id : dish.ingredients) AddIngredient(list, *GameManager::instance->GetItem(id));
    AddText(list, "Steps", Place::Wide(), kSection);
    int number = 0;
    // The number is raised before it is used, so the first step shows 1.
    for (const ReceipyStep& step : dish.receipySteps) AddStep(list, ++number, step);
}

SceneObject& AddLockedNote(SceneObject& summary, const MenuItems& dish) {
    SceneObject& note = AsWell(AddRow(summary, "Locked", Place::Wide(kTouchSize), {.spacing = 4, .padding = {8, 2}}));
    AddIcon(note, "padlock", Place::Square(24));
    AddText(note, "Unlocks at level", Place::Fill(), kLine);
    AddValue(note, "Level").SetText(std::to_string(dish.levelOfUnlock));
    return note;
}

RecipePage AddPage(SceneObject& pages, UIController& ui, const MenuItems& dish) {
    SceneObject& page = AddRow(pages, "Page", Place::Fill(), {.spacing = 6});
    SceneObject& summary = AddColumn(page, "Summary", Place::Tall(kSummaryWidth), {.spacing = 3});
    AddPicture(summary, "Picture", dish.itemDisplayImg, Place::Fill());
    AddText(summary, dish.itemName, Place::Wide(28), TextLook::heading.OnOneLine());
    AddPrice(summary, Place::Wide(28)).SetText(std::to_string(dish.itemPrice));
    // The id is copied into the listener, so the button does not depend on the dish staying where
    // it is. It passes the dish's itemId, not the position of its page.
    Button& add = AddButton(summary, "Add to menu", [&ui, index = dish.itemId] { ui.OnPressAddToMenu(index); },
                            {.place = Place::Wide(kTouchSize), .textSize = 17});
    // Relies on the label being the button's first child. Anything placed before it would make
    // this line reach the wrong object.
    add.Object().Child(0).Get<Label>().style.wraps = false;
    AddMethod(page, dish);
    // Braced values are evaluated from left to right, so the locked note joins the summary below
    // the button. Both start out in place, and the page carries both for the controller to switch
    // between.
    return {page, Named("AddToMenu", add).Object(), AddLockedNote(summary, dish)};
}

}  // namespace

void AddRecipeBook(SceneObject& parent, UIController& ui) {
    const Modal book = AddModal(parent, "RecipePanel",
                                {.title = "Recipe book",
                                 .icon = "recipe_book",
                                 .size = {490, 360},
                                 .onClose = Calls(ui, &UIController::OnPressCloseRecipePanel)});
    ui.recipePanel = book.root;
    ui.clickedSprite = Icon("tab_selected");
    SceneObject& tabs = AddRow(book.body, "Tabs");
    SceneObject& pages = AddWidget(book.body, "Pages");
    // Tab and page are added in the same pass, so buttons[i], panels[i] and menuItems[i] belong to
    // the same dish. Skipping a dish in one list would shift the pairs after it.
    for (const MenuItems& dish : GameManager::instance->menuItems) {
        ui.buttons.push_back(AddTab(tabs, dish));
        ui.panels.push_back(AddPage(pages, ui, dish));
    }
}

}  // namespace ember
