/*
 * Checks that a poster leads to its web page only after a confirmation, with a browser that notes
 * addresses instead of opening them.
 */
#include "engine/net/browser.h"
#include "game/core/interactable_objects.h"
#include "support/game_test.h"

namespace ember {
namespace {

struct RecordingBrowser final : Browser {
    void Open(const std::string& url) override { pages.push_back(url); }
    std::vector<std::string> pages;
};

class StoreLinksTest : public GameTest {
protected:
    StoreLinksTest() { session.devices.browser = &browser; }
    RecordingBrowser browser;
};

TEST_F(StoreLinksTest, APosterOpensItsGamesPageOnlyOnceConfirmedAndLeavesTheHandAlone) {
    StartGame(Veteran());
    // Something must be in the hand for the last check to mean anything.
    player.Find("onion").Get<InteractableObjects>().OnInteract();
    for (const char* poster : {"poster_torvessa", "poster_lumbrae"}) {
        for (const char* answer : {"Cancel", "Confirm"}) {
            player.Tap(poster);
            player.Press(answer);
        }
    }
    // Four answers give two pages: a cancelled one would show up as an extra entry.
    EXPECT_EQ(browser.pages, (std::vector{session.config.torvessaUrl, session.config.lumbraeUrl}));
    EXPECT_NE(player.Held(), nullptr);
}

}  // namespace
}  // namespace ember
