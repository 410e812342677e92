/*
 * Shows the hint that applies at the moment, with its card, its pointing hand and its arrow. Add
 * builds every card up front, all hidden, and OnAnimate then chooses again each time it runs, so a
 * hint changes as soon as its condition does. The panel also dims the scene's objective while it
 * is active and restores it when disabled.
 */
#include "scenes/guidance/pointer_panel.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "scenes/game_scene.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr float kWidestSentence = 270;

// The card sits inside a plain widget together with the dragging hand, so that switching the
// returned object shows or hides both.
SceneObject& AddCard(SceneObject& panel, const Hint& hint) {
    SceneObject& object = AddWidget(panel, "Hint");
    object.SetActive(false);
    SceneObject& card = AsCard(AddRow(object, "Card", hint.card, {.spacing = 9, .padding = {11, 8}}));
    Image& face = card.Get<Image>();
    face.color = Palette::tealDark;
    face.border = {Palette::cream, 2};
    face.lip = {};
    card.Add<PopIn>();
    AddIcon(card, "chef_hat", Place::Square(30));

    constexpr Placement kWrapped = Place::Fit().AtMost(kWidestSentence);
    SceneObject& words = AddColumn(card, "Words", Place::Fit(), {.spacing = 0, .align = Anchor::left});
    AddText(words, hint.sentence, kWrapped, TextLook::light.Aligned(TextAlign::start));
    if (!hint.keys.empty()) {
        // The keyboard is looked for once, while the card is built.
        AddText(words, hint.keys, Place::Wide(), TextLook::small.Colored(Palette::gold).Aligned(TextAlign::start))
            .Object()
            .SetActive(Input::GetScreen().hasKeyboard);
    }
    if (hint.showsDrag) AddDraggingHand(object);
    // The name matters: PointerPanel::Add finds the button by it.
    if (hint.onNext) Named("TutorialNext", AddButton(card, "Next", hint.onNext)).shortcut = Key::enter;
    return object;
}

/// A hand is of no use on a button that is hidden or covered.
bool IsOpenToView(const SceneObject& widget, bool panelIsOpen) {
    // A control answers for itself, so the hand can point at a button inside an open panel.
    // Anything else counts as covered while a panel is open.
    Control* control = widget.TryGet<Control>();
    return control ? control->IsReachable() : !panelIsOpen;
}

}  // namespace

SceneObject& PointerPanel::Add(SceneObject& parent, const GameScene& game, std::vector<Hint> hints) {
    SceneObject& object = AddWidget(parent, "PointerPanel");
    auto& panel = object.Add<PointerPanel>();
    for (Hint& hint : hints) {
        SceneObject& card = AddCard(object, hint);
        panel.cards_.emplace_back(card);
        // A hint that waits for its own button points at that, unless it has something else to show.
        if (hint.onNext && !hint.widget) hint.widget = card.Find("TutorialNext");
    }
    // Moved only after the loop, which still fills in widgets. Cards and hints share their indices
    // from here on.
    panel.hints_ = std::move(hints);
    panel.hand_ = HandPointer::Add(object);
    panel.arrow_ = TurnPointer::Add(object);
    // The objective must already be in the scene.
    panel.objective_ = game.scene.TryFind("Objective")->Get<Widget>();
    panel.lookPad_ = game.lookPad;
    panel.camera_ = game.controller.MainCamera;
    return object;
}

void PointerPanel::OnAnimate(float) {
    const auto applies = [](const Hint& hint) { return !hint.when || hint.when(); };
    // The search leaves out the last hint and returns it when nothing else applies: of three
    // hints, the third shows if the first two fail, and its own condition is never asked. The list
    // must therefore not be empty.
    const Hint& hint = *std::find_if(hints_.begin(), hints_.end() - 1, applies);
    // A look pad that cannot be reached is taken to mean that a panel covers it.
    const bool panelIsOpen = !lookPad_->IsReachable();

    for (std::size_t i = 0; i < hints_.size(); ++i) cards_[i]->SetActive(&hints_[i] == &hint && !panelIsOpen);
    // The objective stays visible only while the hint points at it. Opacity leaves the widget
    // active.
    objective_->opacity = hint.widget == &objective_->Object() ? 1 : 0;
    hand_->PointAt(hint.widget && IsOpenToView(*hint.widget, panelIsOpen) ? &*hint.widget : nullptr, hint.side);
    arrow_->PointAt(hint.place && !panelIsOpen ? &*hint.place : nullptr, *camera_);
}

void PointerPanel::OnDisable() {
    // Without this the objective would stay invisible after the step.
    objective_->opacity = 1;
}

}  // namespace ember
