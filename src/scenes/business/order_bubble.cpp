#include "scenes/business/order_bubble.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "game/business/customer.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr int kPictures = 4;
constexpr float kTipHeight = 1.5f;  ///< Metres: just over a seated head.
constexpr float kMetresPerDp = 0.0045f;
constexpr float kFullSizeDistance = 3.6f;
constexpr float kSmallest = 0.35f;
constexpr float kLargest = 1.25f;  ///< Any larger, and the bubbles of two tables overlap.

/// Keeps a bubble about the same size on the screen: readable from the kitchen door, and in view from the table.
class SteadySize final : public Component {
public:
    void OnFrame(float) override {
        const float distance = glm::distance(Camera::Active()->Object().Position(), Object().Position());
        Object().SetLocalScale(Vec3(glm::clamp(distance / kFullSizeDistance, kSmallest, kLargest)));
    }
};

Image& AddTimer(SceneObject& card) {
    SceneObject& dial = AsShape(AddWidget(card, "Dial", Place::Square(48)), Palette::white, Image::kRound);
    dial.Get<Image>().border = {Palette::charcoal, 3};
    auto& timer = AddWidget(dial, "Timer", Place::Fill(6)).Add<Image>();
    timer.fillMode = FillMode::radial;
    return timer;
}

}  // namespace

void AddOrderBubble(Customer& customer) {
    SceneObject& bubble = customer.Object().AddChild("OrderBubble");
    bubble.SetLocalPosition(kUp * kTipHeight);
    bubble.Add<Canvas>(Canvas::WorldSize{.dp = {400, 0}, .metresPerDp = kMetresPerDp});
    bubble.Add<SteadySize>();

    SceneObject& card = AsCard(
        AddRow(bubble, "Card", Place::At(Anchor::bottom, {0, -16}, {kFit, 78}), {.spacing = 4, .padding = {12, 0}}));
    card.Add<PopIn>();
    SceneObject& tip = AddWidget(card, "Tip", Place::At(Anchor::bottom, {0, 11}, {22, 22}).Floating());
    AsShape(tip, Palette::cream, 3).SetLocalRotation(FromEuler({0, 0, 45}));

    customer.OrderTimer = AddTimer(card);
    for (int i = 0; i < kPictures; ++i) {
        customer.orderitemSprites.emplace_back(AddPicture(card, "Dish", nullptr, Place::Square(70)));
    }
    customer.orderDesciptionContainer = bubble;
}

}  // namespace ember
