/*
 * Builds two overlays in code: the consent form, and the placeholder advert with or without a
 * reward countdown. Both start from a new root object, take backdrop, card and title from
 * AddOverlay, and end through AddClosingButton, which destroys the root and then passes on the
 * answer. With a reward, a RewardCountdown on the same root updates the card's widgets until the
 * time is up, while the button stays usable.
 */
#include "services/local/overlays.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace ember {
namespace {

/// Above every canvas of the game, its loading screen included.
constexpr int kSortOrder = 10'000;
constexpr float kRewardSeconds = 5;

constexpr Color kCream = Rgb(0xFFF7E8);
constexpr Color kSand = Rgb(0xF6E7CD);
constexpr Color kCharcoal = Rgb(0x3A2C27);
constexpr Color kEmber = Rgb(0xF0641C);
constexpr Color kEmberShade = Rgb(0xB8420F);

constexpr TextStyle kTitle{.size = 26, .font = FontStyle::bold, .color = kCharcoal};
constexpr TextStyle kBody{.size = 15, .minSize = 14, .color = kCharcoal};
constexpr TextStyle kCaption{.size = 18, .font = FontStyle::bold, .color = kCream};

SceneObject& AddWidget(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Widget>(place);
    return object;
}

Image& AddShape(SceneObject& parent, std::string name, const Placement& place, Color color, float cornerRadius) {
    Image& shape = AddWidget(parent, std::move(name), place).Add<Image>(nullptr, color);
    shape.cornerRadius = cornerRadius;
    return shape;
}

Label& AddText(SceneObject& parent, std::string_view text, const TextStyle& style,
               const Placement& place = Place::Wide()) {
    return AddWidget(parent, "Text", place).Add<Label>(text, style);
}

/// A canvas that takes all touches, and the card in its middle, which is returned.
SceneObject& AddOverlay(SceneObject& root, Color backdropColor, std::string_view title) {
    root.SurviveSceneLoads();
    root.Add<Canvas>(kSortOrder);
    AddShape(root, "Backdrop", Place::Backdrop(), backdropColor, 0).Object().Add<TouchBlocker>();

    Image& card = AddShape(root, "Card", Place::Sized(460, kFit), kCream, 22);
    card.shadow = {.color = Rgb(0, 0.35f), .blur = 18, .drop = 6};
    card.Object().Add<Stack>(Stack::column, StackStyle{.spacing = 16, .padding = {28, 24}});
    AddText(card.Object(), title, kTitle);
    return card.Object();
}

/// A button that ends the overlay, after `answer`. Returns its caption.
Label& AddClosingButton(SceneObject& row, std::string name, std::string_view caption, SceneObject& root,
                        std::function<void()> answer) {
    Image& face = AddShape(row, std::move(name), Place::Sized(190, 50), kEmber, 14);
    face.lip = {.color = kEmberShade, .width = 4};
    // Holding root by reference works because the button sits beneath it and goes when it goes.
    face.Object().Add<Button>().AddListener([&root, answer] {
        if (root.IsDoomed()) return;  // Two fingers can press in one frame.
        // Doomed before the answer is passed on, so a second press in this frame, on this button
        // or its neighbour, stops at the check above and one form gives one answer.
        root.Destroy();
        answer();
    });
    return AddText(face.Object(), caption, kCaption, Place::Fill(8, 4));
}

class GameCover final : public Component {
public:
    void OnStart() override { App().CoverWith(Object()); }
};

class RewardCountdown final : public Component {
public:
    // `status` and `bar` must be set before OnCreate runs, as ShowTimeLeft writes through them at
    // once. The other two are needed when the time is up.
    std::function<void()> rewarded;
    Ref<Label> status;
    Ref<Image> bar;
    Ref<Label> closeCaption;

    void OnCreate() override { ShowTimeLeft(); }

    void OnFrame(float) override {
        // The close button may already have ended the advert in this frame, and then no reward may
        // follow.
        if (Object().IsDoomed()) return;
        // Real time, because the game stands still under the advert.
        secondsLeft_ -= App().Time().RealFrameTime();
        ShowTimeLeft();
        if (secondsLeft_ > 0) return;
        status->SetText("Your reward is ready!");
        closeCaption->SetText("Collect");
        // Switched off before the reward is given, so later frames can't give it again. The card
        // stays up until the player presses the button.
        SetEnabled(false);
        rewarded();
    }

private:
    void ShowTimeLeft() {
        // With 2 of 5 seconds left the bar is 1 - 2 / 5 = 0.6 full. The last frame can overshoot,
        // say to -0.01, which without the cap would give 1.002.
        bar->fillAmount = std::min(1 - secondsLeft_ / kRewardSeconds, 1.0f);
        // Rounded up, so 4.2 seconds left reads as 5, and 0 does not appear while time remains.
        status->SetText(fmt::format("Reward in {} s", std::ceil(secondsLeft_)));
    }

    float secondsLeft_ = kRewardSeconds;
};

}  // namespace

SceneObject& ShowConsentForm(std::function<void(bool accepted)> answered) {
    SceneObject& root = App().GetScene().AddObject("ConsentForm");
    SceneObject& card = AddOverlay(root, WithAlpha(kCharcoal, 0.75f), "May we show you adverts?");
    AddText(card,
            "If you accept, an advert appears now and then, and you can watch videos for extra cash. "
            "If you decline, the game plays on without either.",
            kBody);
    AddText(card,
            "In this version the adverts are placeholders and no data leaves your device. "
            "You can change your answer in the menu's settings.",
            kBody.Colored(WithAlpha(kCharcoal, 0.72f)));

    SceneObject& row = AddWidget(card, "Answers", Place::Wide());
    row.Add<Stack>(Stack::row, StackStyle{.spacing = 20});
    // bind_front fixes the answer here and leaves the call without arguments that AddClosingButton
    // takes.
    AddClosingButton(row, "ConsentDecline", "Decline", root, std::bind_front(answered, false));
    AddClosingButton(row, "ConsentAccept", "Accept", root, std::bind_front(answered, true));
    return root;
}

SceneObject& ShowAdvertCard(std::function<void()> rewarded, std::function<void()> closed) {
    SceneObject& root = App().GetScene().AddObject("AdvertCard");
    root.Add<GameCover>();
    SceneObject& card = AddOverlay(root, kCharcoal, "Placeholder advert");
    AddText(card, "A real advert would play here. No advert network is reached, and your stall waits for you.", kBody);
    if (!rewarded) {
        AddClosingButton(card, "AdvertClose", "Close", root, std::move(closed));
        return root;
    }

    auto& countdown = root.Add<RewardCountdown>();
    countdown.rewarded = std::move(rewarded);
    countdown.status = AddText(card, "", kCaption.Colored(kEmberShade));
    SceneObject& track = AddShape(card, "Track", Place::Wide(14), kSand, Image::kRound).Object();
    countdown.bar = AddShape(track, "Bar", Place::Fill(), kEmber, Image::kRound);
    // One button serves for closing early and for collecting, and just its caption changes.
    // `closed` runs either way: after `rewarded` if the countdown ran out, without it otherwise.
    countdown.closeCaption = AddClosingButton(card, "AdvertClose", "Close early", root, std::move(closed));
    return root;
}

}  // namespace ember
