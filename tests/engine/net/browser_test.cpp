/*
 * Swaps in a browser that records what it is asked to open, and checks which addresses OpenWebPage
 * lets through to it.
 */
#include "engine/net/browser.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/log_capture.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct History final : Browser {
    void Open(const std::string& url) override { pages.push_back(url); }
    std::vector<std::string> pages;
};

struct HistoryHolder {
    History history;
};

// The holder is the first base so that history is constructed before EngineTest receives its
// address and destroyed after it.
class BrowserTest : protected HistoryHolder, public EngineTest {
protected:
    BrowserTest() : EngineTest({.browser = &history}) {}
};

TEST_F(BrowserTest, OnlyWebPagesReachTheBrowserAndEveryOtherAddressIsLogged) {
    const LogCapture log;
    for (const char* url : {"https://example.org/privacy?lang=fr", "http://example.org/", "file:///etc/passwd",
                            "javascript:alert(1)", "intent://scan#Intent;end", " https://example.org/", ""}) {
        OpenWebPage(url);
    }
    EXPECT_THAT(history.pages, ElementsAre("https://example.org/privacy?lang=fr", "http://example.org/"));
    // One line for each refused address, including the one with a leading space and the empty one.
    EXPECT_EQ(log.lines.size(), 5u);
}

}  // namespace
}  // namespace ember
