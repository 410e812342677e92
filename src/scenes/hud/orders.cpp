/*
 * Builds the list of order cards down the right side. A fixed set of cards is made in advance, all
 * inactive, and the controller gets them in orderDescRefs to fill in and show as orders come. It
 * also gets the scrolling content and the container around it.
 */
#include "scenes/hud/parts.h"

#include "engine/ui/scroll_list.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr int kCards = 4;
constexpr float kCardGap = 4;

OrderCard AddCard(SceneObject& list) {
    // The gap is taken off the card, so a card and its gap together take kOrderCardHeight: 80
    // would make a card of 76.
    SceneObject& card = AsCard(AddWidget(list, "Order", Place::Wide(UIController::kOrderCardHeight - kCardGap)));
    card.Get<Image>().cornerRadius = 12;
    card.Get<Image>().shadow = {};
    card.Add<PopIn>();
    card.SetActive(false);
    // The parts are placed by hand and must not run into each other. Across the top, the title
    // spans 8 to 72 and the timer 74 to 132, with the price held to the right edge. The wish
    // begins at 21, just under them.
    return {
        .object = card,
        .title = AddChangingText(card, Place::At(Anchor::topLeft, {8, 2}, {64, 20}),
                                 TextLook::number.Sized(14).Aligned(TextAlign::left)),
        .timer = AddProgressBar(card, "Timer", Place::At(Anchor::topLeft, {74, 7}, {58, 11})),
        .price = AddPrice(card, Place::At(Anchor::topRight, {-6, 2}, {kFit, 20}), 14),
        .wish = AddChangingText(card, Place::At(Anchor::top, {0, 21}, {172, 51}),
                                TextLook::small.Colored(Palette::charcoal).Aligned(TextAlign::start)),
    };
}

}  // namespace

void AddOrders(SceneObject& parent, UIController& ui) {
    // No taller than its cards, so that a finger below them turns the view.
    SceneObject& content = AddScrollColumn(parent, "Orders", kSideList, kCardGap);
    ui.ordersContainer = content.Parent();
    ui.ordersContainer->Get<ScrollList>().barColor = Palette::ember;  // A further order must not go unnoticed.
    ui.ordersContentContainer = content.Get<Widget>();
    for (int card = 0; card < kCards; ++card) ui.orderDescRefs.push_back(AddCard(content));
}

}  // namespace ember
