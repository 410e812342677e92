/*
 * Assembles a modal as a tree: a scrim over the window, a card in its centre, and in the card a
 * column with a spacer and the body. Awning, title and close button float, so the column does not
 * lay them out and they can stick out over the card's edge. The scrim's touch blocker also tells
 * HeaderOnTop, frame by frame, whether the header should be seen. The game shows and hides the
 * root alone.
 */
#include "scenes/widgets/modal.h"

#include <vector>

#include "engine/ui/control.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/motion.h"
#include "scenes/widgets/pictures.h"

namespace ember {
namespace {

constexpr float kTallestCard = 360;
/// Makes room above the card for the title and the close button.
constexpr float kCardDrop = 8;
constexpr Vec2 kCardPadding{16, 16};
/// What the awning hides of the card, less the padding and spacing above the body.
constexpr float kHeaderHeight = 18;

constexpr float kAwningOverhang = 7;
constexpr float kAwningRise = 12;
// Of this height 12 dp stand above the card, so the awning reaches 32 dp down into it. Change it
// together with kHeaderHeight, or the body may slide under the awning.
constexpr float kAwningHeight = 44;
constexpr float kRailHeight = 18;
constexpr float kStripeWidth = 28;

constexpr float kPlaqueHeight = 40;
/// Keeps a long title clear of the close button.
constexpr float kPlaqueMargin = 50;
constexpr float kCloseFaceSize = 38;

/// Takes a modal's title and close button away while another modal lies over it, so that a player who sees two
/// panels stacked reads one title and is offered one way out, the top one's.
class HeaderOnTop final : public WidgetPart {
public:
    HeaderOnTop(TouchBlocker& scrim, std::vector<SceneObject*> header) : scrim_(scrim), header_(std::move(header)) {}

    void OnFrame(float) override {
        const bool onTop = scrim_.IsReachable();
        // This part sits on the card and not on anything it switches off, so it keeps running and
        // can bring the header back.
        for (SceneObject* part : header_) part->SetActive(onTop);
    }

private:
    TouchBlocker& scrim_;
    std::vector<SceneObject*> header_;
};

Label& AddTitle(SceneObject& card, const ModalOptions& options) {
    // The plaque is as wide as its words up to a limit: a card of 340 dp leaves 340 - 2 * 50 = 240
    // dp.
    const Placement place =
        Place::At(Anchor::top, {0, -21}, {kFit, kPlaqueHeight}).AtMost(options.size.x - 2 * kPlaqueMargin).Floating();
    SceneObject& plaque = AsShape(AddRow(card, "Title", place, {.padding = {18, 2}}), Palette::charcoal, 14);
    Image& face = plaque.Get<Image>();
    face.border = {Palette::cream, 2};
    face.shadow = {.color = Palette::shadow, .blur = 3, .drop = 2};
    if (!options.icon.empty()) AddIcon(plaque, options.icon, Place::Square(26));
    return AddText(plaque, options.title, Place::Tall(), TextLook::heading.Colored(Palette::cream).OnOneLine());
}

Button& AddCloseButton(SceneObject& card, Button::Listener onClose) {
    const Placement corner = Place::At(Anchor::topRight, {17, -25}, Vec2(kTouchSize)).Floating();
    // The touch area has the full 48 dp, while the face drawn in it is only 38 dp wide.
    SceneObject& area = AddWidget(card, "Close", corner);
    SceneObject& face = AsShape(AddWidget(area, "Face", Place::Square(kCloseFaceSize)), Palette::cream, Image::kRound);
    face.Get<Image>().lip = {Palette::crust, 2};
    face.Get<Image>().shadow = {.color = Palette::shadow, .blur = 3, .drop = 1};
    AddIcon(face, "close", Place::Fill(9), Palette::charcoal);
    Button& button = AsTouchArea(area, std::move(onClose));
    button.shortcut = Key::escape;
    return button;
}

}  // namespace

void AddAwning(SceneObject& card, float cardWidth) {
    const float width = cardWidth + 2 * kAwningOverhang;
    const Placement place = Place::At(Anchor::top, {0, -kAwningRise}, {width, kAwningHeight}).Floating();
    SceneObject& awning = AddWidget(card, "Awning", place);
    SceneObject& stripes = AddRow(awning, "Stripes", Place::Fill(), {.spacing = 0});
    // For a card of 340 dp the width is 354, 354 / 28 is cut to 12, and the lowest bit makes it
    // 13. An odd count stays as it is, and a width below one stripe still gives 1.
    const int count = static_cast<int>(width / kStripeWidth) | 1;  // Odd, so that both ends are ember.
    for (int i = 0; i < count; ++i) {
        const bool isEmber = i % 2 == 0;
        SceneObject& stripe = AddWidget(stripes, "Stripe");
        AsShape(stripe, isEmber ? Palette::ember : Palette::white, Image::kRound).Get<Image>().lip = {
            isEmber ? Palette::emberDark : Palette::crust, 2.5f};
    }
    Placement rail = Place::AlongTop(kRailHeight);
    rail.size.x = 6;
    rail.offset.y = -1;
    AsShape(AddWidget(awning, "Rail", rail), Palette::emberDark, 8).Get<Image>().sheen = 0.12f;
}

Modal AddModal(SceneObject& parent, std::string name, ModalOptions options) {
    SceneObject& root = AddScrim(parent, std::move(name), Palette::scrim);
    root.SetActive(false);
    // Only the height is capped. The width in options.size must be a real number of dp, not kFit,
    // since the awning and the title limit are calculated from it.
    const Placement place = Place::At(Anchor::center, {0, kCardDrop}, options.size).AtMost(kFit, kTallestCard);
    SceneObject& card = AsCard(AddColumn(root, "Card", place, {.padding = kCardPadding}));
    card.Add<PopIn>();
    AddWidget(card, "Header", Place::Wide(kHeaderHeight));
    SceneObject& body = AddColumn(card, "Body", Place::Fill(), {.spacing = 10});
    // Comes before the title and the close button, so that both lie over the stripes.
    AddAwning(card, options.size.x);
    Label& title = AddTitle(card, options);
    Button* close = options.onClose ? &AddCloseButton(card, std::move(options.onClose)) : nullptr;
    // The label's parent is the plaque, so the icon and the background go away with the words.
    std::vector<SceneObject*> header{title.Object().Parent()};
    // Only the face is hidden; the touch area, with its listener and escape shortcut, stays
    // active.
    if (close) header.push_back(&close->Object().Find("Face"));
    card.Add<HeaderOnTop>(root.Get<TouchBlocker>(), std::move(header));
    return {root, body, title, close};
}

SceneObject& AddScrim(SceneObject& parent, std::string name, Color color) {
    SceneObject& scrim = AsShape(AddWidget(parent, std::move(name), Place::Backdrop().Floating()), color, 0);
    // AddModal fetches this component from the root for HeaderOnTop, so it has to be on the scrim
    // object itself.
    scrim.Add<TouchBlocker>();
    return scrim;
}

}  // namespace ember
