#pragma once

#include "engine/scene/ref.h"

/// The widgets of the entries that the in-game panels repeat. An entry is in use while its object is active.
namespace ember {

class Button;
class Image;
class Label;
class LocalizeText;
class SceneObject;

struct CartRow {
    Ref<SceneObject> object;
    Ref<Image> icon;
    Ref<LocalizeText> name;
    Ref<Label> unitPrice;
    Ref<Label> count;
    Ref<Button> minus;
    Ref<Label> lineTotal;
};

struct StockSlot {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<LocalizeText> name;
    Ref<Label> count;
};

struct OrderCard {
    Ref<SceneObject> object;
    Ref<LocalizeText> title;
    Ref<Image> timer;
    Ref<Label> price;
    Ref<LocalizeText> wish;
};

struct RecipeTab {
    Ref<Button> button;
    Ref<Image> background;
    Ref<SceneObject> lock;
};

struct RecipePage {
    Ref<SceneObject> object;
    Ref<SceneObject> addButton;   ///< Shown once the dish is unlocked...
    Ref<SceneObject> lockedNote;  ///< ...and this until then.
};

struct MenuSlot {
    Ref<SceneObject> object;
    Ref<Button> remove;
    Ref<Label> price;
    Ref<Image> picture;
    Ref<Label> name;
};

}  // namespace ember
