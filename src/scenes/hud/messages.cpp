/*
 * Builds a column of four short messages at the bottom of the window, each a pill that starts
 * inactive. The two warnings have fixed words, and the controller gets the whole line to show or
 * hide. For the countdown and the general message it gets the text instead, since their words
 * change.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr TextStyle kWords = TextLook::light.Sized(15);
/// Along the bottom edge, between the joystick and the buttons.
constexpr Placement kColumn{.anchorMin = Anchor::bottomLeft,
                            .anchorMax = Anchor::bottomRight,
                            .pivot = Anchor::bottom,
                            .offset = {0, -kHudMargin},
                            .size = {-336, kFit}};

// Without an icon name the pill holds its text alone, as the general message does.
SceneObject& AddLine(SceneObject& column, std::string name, const std::string& icon = "") {
    SceneObject& pill = AsPill(AddRow(column, std::move(name), Place::Fit(), {.padding = {12, 6}}));
    if (!icon.empty()) AddIcon(pill, icon, Place::Square(24));
    pill.Add<PopIn>();
    pill.SetActive(false);
    return pill;
}

SceneObject& AddWarning(SceneObject& column, std::string name, const std::string& icon, const std::string& english) {
    SceneObject& line = AddLine(column, std::move(name), icon);
    // AddLine has already made the line a pill with an Image, so the warning colour must be set
    // after that call.
    line.Get<Image>().color = Palette::chilliDark;
    AddText(line, english, Place::Fit(), kWords);
    return line;
}

}  // namespace

void AddMessages(SceneObject& parent, UIController& ui) {
    SceneObject& column = AddColumn(parent, "Messages", kColumn, {.spacing = 4});
    ui.adTimerText = AddValue(AddLine(column, "AdvertCountdown", "video"), "Countdown", Place::Fit(), kWords);
    ui.boxNotPickedPanel = AddWarning(column, "BoxReminder", "box", "Don't forget your box!");
    ui.DoorLockedWarning = AddWarning(column, "DoorLocked", "padlock", "This door is locked for now");
    // What is handed over is the text, while the inactive object is the line around it.
    ui.instructionsText = AddChangingText(AddLine(column, "Message"), Place::Fit(), kWords);
}

}  // namespace ember
