/*
 * Checks the typewriter effect by stepping frames and recording each change of the label's text.
 * The tests cover the start delay and cursor, disabling and restarting in mid-text, and starting
 * and ending by contact between two widgets.
 */
#include <gmock/gmock.h>

#include "engine/ui/contact_area.h"
#include "game/interface/typewriter_ui_v2.h"
#include "scenes/widgets/kit.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class TypewriterTest : public EngineTest {
protected:
    TypewriterTest() {
        // Each of these characters takes several bytes in UTF-8, so typing byte by byte would show
        // broken text.
        label.SetText("éش🔥");
        typewriter.text = label;
    }

    /// The different texts that the label shows, one after another.
    std::vector<std::string> Watch(float seconds) {
        std::vector<std::string> shown;
        for (float time = 0; time < seconds; time += kFrameTime) {
            Step();
            // Only changes are recorded, so the expected lists do not depend on how many frames a
            // text stays up.
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
        return shown;
    }

    // The order of these members matters, as each initialiser uses the one above it.
    SceneObject& canvas = AddCanvas(scene, "Canvas", 0);
    Label& label = AddValue(canvas, "Label", Place::Square(50));
    typewriterUI_v2& typewriter = label.Object().Add<typewriterUI_v2>();
};

TEST_F(TypewriterTest, TypesWholeCharactersBehindItsCursor) {
    typewriter.startOnEnable = typewriter.leadingCharBeforeDelay = true;
    typewriter.leadingChar = "▌▌";
    typewriter.delayBeforeStart = 0.5f;
    // 0.45 s ends just short of the 0.5 s delay, so only the cursor may show. The next watch spans
    // the rest of the delay and the typing, after which the cursor must vanish.
    EXPECT_THAT(Watch(0.45f), ElementsAre("▌▌"));
    EXPECT_THAT(Watch(0.45f), ElementsAre("▌▌", "é▌▌", "éش▌▌", "éش🔥▌▌", "éش🔥"));
}

TEST_F(TypewriterTest, FreezesWhenDisabledAndStartsAfreshOnBothLabels) {
    RichLabel& rich = AddWidget(canvas, "Rich").Add<RichLabel>("abc");
    typewriter.richTextLabel = rich;
    typewriter.clearAtStart = true;
    // Nothing has started the typing yet, so the label is merely blanked and stays so.
    EXPECT_THAT(Watch(0.3f), ElementsAre(""));

    typewriter.StartTypewriter();
    Run(0.15f);
    typewriter.SetEnabled(false);
    EXPECT_THAT(Watch(0.5f), ElementsAre("ab"));
    typewriter.SetEnabled(true);
    typewriter.StartTypewriter();
    Run(0.15f);
    // Restarts while a run is under way; the text must begin again at its first letter, with
    // nothing left over from the interrupted run.
    typewriter.StartTypewriter();
    EXPECT_THAT(Watch(0.5f), ElementsAre("a", "ab", "abc"));
    EXPECT_EQ(rich.Text(), "abc");
}

TEST_F(TypewriterTest, AContactStartsItAndItsEndClearsOrCompletesTheText) {
    using Options = typewriterUI_v2::options;
    typewriter.startOnCollision = true;
    label.Object().Add<ContactArea>();
    Widget& visitor = AddWidget(canvas, "Visitor", Place::Square(50)).Add<ContactArea>().GetWidget();
    for (const auto& [option, left] : {std::pair(Options::clear, ""), std::pair(Options::complete, "éش🔥")}) {
        typewriter.collisionExitOptions = option;
        // At offset 0 the two 50-unit squares overlap, and at 100 they are apart, so these moves
        // begin and end the contact.
        visitor.place.offset.x = 0;
        Run(0.08f);
        EXPECT_EQ(label.Text(), "é");
        visitor.place.offset.x = 100;
        // A single text during the whole half second shows that typing stopped at once when the
        // contact ended.
        EXPECT_THAT(Watch(0.5f), ElementsAre(left));
    }
}

}  // namespace
}  // namespace ember
