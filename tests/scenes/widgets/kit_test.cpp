/*
 * Drives the kit's widgets with simulated touches, keys and text inside one open panel, and checks
 * what they report through onChange or show afterwards. A test builds its widget in `panel.body`,
 * sends input, lets the app step and compares.
 */
#include "scenes/widgets/kit.h"

#include <gmock/gmock.h>

#include "engine/ui/ui_system.h"
#include "game/localization/localization_manager.h"
#include "support/engine_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

using testing::ElementsAre;

/// An open panel in a paused game, whose labels look their texts up as the game's do.
class KitTest : public EngineTest {
protected:
    // The members below are built before this body runs, so the panel already exists here. With
    // the time scale at zero, a widget that relied on game time would stall in these tests.
    KitTest() {
        scene.AddObject("LocalizationManager").Add<LocalizationManager>();
        app.Time().SetTimeScale(0);
        panel.root.SetActive(true);
    }

    // The centre is read only after the half second, so the tap lands where layout has put the
    // widget by then.
    void Tap(SceneObject& widget) {
        Run(0.5f);
        TapAt(CenterOf(widget));
        Step();
    }

    SceneObject& canvas = AddCanvas(scene, "Panels", CanvasOrder::panels);
    // Declared after `canvas`, which it is built on. The handler reads `panel` only when the panel
    // is closed, by which time it is initialised.
    Modal panel = AddModal(canvas, "Panel", {.size = {490, kFit}, .onClose = [this] { panel.root.SetActive(false); }});
};

TEST_F(KitTest, TheLargestPanelStaysInsideTheNarrowestWindowWhateverItHolds) {
    Input::SetScreen({.size = {960, 720}});
    SceneObject& rows = AddScrollColumn(panel.body, "Rows", Place::Fill());
    for (int i = 0; i < 20; ++i) AddWidget(rows, "Row", Place::Wide(kTouchSize));
    AddButton(panel.body, "Pay", {});
    Run(0.5f);
    for (const char* name : {"Awning", "Title", "Close", "Pay", "Card"}) {
        EXPECT_TRUE(Rect({0, 0}, {960, 720}).Contains(Widget::Of(panel.root.Find(name)).ScreenRect())) << name;
    }
    Tap(panel.close->Object());
    EXPECT_FALSE(panel.root.IsActive());
}

TEST_F(KitTest, ASliderFollowsTheFingerWithinItsLimits) {
    Slider& slider = AddSlider(panel.body, "Slider", 2, 12);
    std::vector<float> values;
    slider.onChange = [&](float value) { values.push_back(std::round(value)); };
    Run(0.5f);
    PressAt(CenterOf(slider.Object()));
    DragTo({5000, 0});
    Step();
    slider.SetValue(99);
    slider.SetValue(-1);
    // The middle of 2 to 12 is 7, and the far drag stops at 12. Setting 99 is held to 12, which
    // changes nothing and reports nothing; setting -1 is held to 2 and is reported.
    EXPECT_THAT(values, ElementsAre(7, 12, 2));
}

TEST_F(KitTest, ADropdownPicksAnOptionAndEscapeClosesItBeforeItsPanel) {
    Dropdown& dropdown = AddDropdown(panel.body, "Language");
    std::vector<int> picked;
    dropdown.onChange = [&](int index) { picked.push_back(index); };
    dropdown.SetOptions({"English", "Español", "Français", "العربية", "اردو"});
    Tap(dropdown.Object());
    Tap(dropdown.popup->Find("اردو"));
    EXPECT_EQ(dropdown.caption->Text(), "اردو");
    EXPECT_FALSE(dropdown.popup->IsActive());

    Tap(dropdown.Object());
    TapKey(Key::escape);
    Step();
    EXPECT_FALSE(dropdown.popup->IsActive());
    EXPECT_TRUE(panel.root.IsActive());
    // Only the pick of the last option, index 4, is reported: neither filling the list nor closing
    // it with escape calls onChange.
    EXPECT_THAT(picked, ElementsAre(4));
}

TEST_F(KitTest, ATextFieldTakesWholeCharactersOnlyWhileItIsBeingTypedIn) {
    TextField& field = AddTextField(panel.body, "Name");
    field.maxCharacters = 4;
    Input::Push(TextEvent{"x"});
    Tap(field.Object());
    EXPECT_TRUE(app.Ui().WantsText());
    // The line break is dropped and four characters fit, "Zoëé", though they take six bytes.
    // Backspace then removes the whole "é", not one byte of it.
    Input::Push(TextEvent{"Z\noëé and more"});
    TapKey(Key::backspace);
    Step();
    EXPECT_EQ(field.Text(), "Zoë");

    // Hiding the panel ends the typing, so the next text is ignored.
    panel.root.SetActive(false);
    Input::Push(TextEvent{"x"});
    Step();
    EXPECT_EQ(field.Text(), "Zoë");
    EXPECT_FALSE(app.Ui().WantsText());
}

}  // namespace
}  // namespace ember
