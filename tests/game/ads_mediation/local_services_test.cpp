/*
 * Runs whole applications against the local services and judges them by what the screen shows,
 * what the callbacks say and what is written to a temporary folder. Launch joins the shared advert
 * objects with a menu scene, then drives it frame by frame through waits and taps. Launches within
 * one test share the folder, so an answer given in one run must be found again by the next.
 */
#include "services/local/local_services.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ads_mediation/advert_objects.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Notes what a game under an advert gets to see.
struct Witness final : Component {
    void OnFrame(float) override { ++frames; }
    void OnPause(bool paused) override { pauses.push_back(paused); }

    int frames = 0;
    std::vector<bool> pauses;
};

/// One run of an application on the stand-ins, whose whole screen is the privacy-options button.
struct Launch {
    // The services are declared before the application, so they are built first and outlive it.
    explicit Launch(const std::string& dataPath)
        : services(dataPath), app({.contentPath = TestContentPath(), .dataPath = dataPath}) {
        app.AddScene([this](Scene& scene) {
            AddAdvertObjects(scene, services.Get());
            SceneObject& menu = scene.AddObject("Menu");
            menu.Add<Canvas>();
            witness = menu.Add<Witness>();
            SceneObject& button = menu.AddChild("Privacy");
            button.Add<Widget>();
            button.Add<Button>();
            button.Add<PrivacyOptionsButton>();
        });
        app.LoadScene(0);
        Wait(0.5f);
    }

    void Wait(float seconds) {
        // Fixed steps of 0.02 seconds keep the runs repeatable: Wait(0.5f) makes 25 of them.
        for (int frame = 0; frame < seconds * 50; ++frame) app.Step(0.02f);
    }

    bool Shows(std::string_view name) { return app.GetScene().TryFind(name) != nullptr; }

    void Tap(std::string_view name) {
        // A failed assertion leaves only this method; the calling test carries on.
        ASSERT_TRUE(Shows(name)) << name;
        TapAt(CenterOf(*app.GetScene().TryFind(name)));
        Wait(0.5f);
    }

    /// Watches a rewarded video for so long and gives the response; empty when there is no video.
    std::string Watch(float seconds) {
        // Both callbacks append to one string, so a reward followed by a failure, or an answer
        // given twice, would spoil the comparison.
        std::string response;
        const auto note = [&](const std::string& text) { response += text; };
        AdsMediationManager::instance->ShowRewardedVideo(note, note);
        Wait(seconds);
        // The video is closed only after the full wait, so the argument decides whether it was
        // seen to its end.
        if (Shows("AdvertClose")) Tap("AdvertClose");
        return response;
    }

    LocalServices services;
    Application app;
    Ref<Witness> witness;
};

class StandIns : public testing::Test {
protected:
    std::string Read(const std::string& file) const {
        std::ifstream in(folder.Path() + file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TemporaryFolder folder;
};

TEST_F(StandIns, ConsentIsAskedOnceRememberedAndCanBeChanged) {
    // The temporary Launch is destroyed at the end of this statement, so the first run is over
    // before the second opens the same folder.
    Launch(folder.Path()).Tap("ConsentDecline");
    {
        Launch game(folder.Path());
        EXPECT_FALSE(game.Shows("ConsentForm"));
        EXPECT_FALSE(AdsMediationManager::instance->admobAds->isInitialized);
        EXPECT_FALSE(AdsMediationManager::instance->maxAds->isInitialized);
        game.Tap("Privacy");
        game.Tap("ConsentAccept");
        EXPECT_EQ(game.Watch(6), "Reward Received!");
    }
    Launch game(folder.Path());
    EXPECT_FALSE(game.Shows("ConsentForm"));
    EXPECT_EQ(game.Watch(6), "Reward Received!");
    game.Tap("Privacy");
    game.Tap("ConsentDecline");
    EXPECT_EQ(game.Watch(6), "");
}

TEST_F(StandIns, BothNetworksPayOnlyForAVideoWatchedToItsEnd) {
    const LogCapture log;
    Launch game(folder.Path());
    game.Tap("ConsentAccept");
    EXPECT_EQ(game.Watch(4), "Rewarded Video Closed Early!");
    EXPECT_EQ(game.Watch(6), "Reward Received!");
    AdsMediationManager::instance->maxAds->isInitialized = false;
    EXPECT_EQ(game.Watch(4), "Reward Failed!");
    EXPECT_EQ(game.Watch(6), "Reward Earned!");

    EXPECT_THAT(Read("attribution.jsonl"), HasSubstr(R"({"event":"subscribe","param":"rewarded"})"));
    // The keys set by AddAdvertObjects contain "key" and the rewarded units are called "video", so
    // these two words catch either in a file or a log line.
    const auto keepsSecrets = testing::AllOf(Not(HasSubstr("key")), Not(HasSubstr("video")));
    EXPECT_THAT(Read("attribution.jsonl"), keepsSecrets);
    EXPECT_THAT(log.lines, testing::Each(keepsSecrets));
}

TEST_F(StandIns, TheGameIsPausedAndStandsStillUnderAnAdvert) {
    Launch game(folder.Path());
    game.Tap("ConsentAccept");
    int endings = 0;
    AdsMediationManager::instance->ShowInterstitialOnPlayButton([&] { ++endings; });
    // One frame lets the advert come up before the counts below are taken as the baseline.
    game.Wait(0.02f);
    const int frames = game.witness->frames;
    const double time = game.app.Time().GameTime();

    // Pausing and resuming the application under the advert must not wake the game: the witness
    // has still heard only the advert's own pause.
    game.app.SetPaused(true);
    game.app.SetPaused(false);
    game.Tap("Privacy");
    EXPECT_FALSE(game.Shows("ConsentForm"));
    EXPECT_THAT(game.witness->pauses, ElementsAre(true));
    EXPECT_EQ(game.witness->frames, frames);
    EXPECT_EQ(game.app.Time().GameTime(), time);
    EXPECT_EQ(endings, 0);

    game.Tap("AdvertClose");
    EXPECT_THAT(game.witness->pauses, ElementsAre(true, false));
    EXPECT_GT(game.witness->frames, frames);
    EXPECT_EQ(endings, 1);
}

TEST_F(StandIns, AnalyticsWritesAnObjectALineAndNeverOutgrowsItsCap) {
    LocalAnalytics analytics(folder.Path());
    analytics.LogEvent("say \"hi\"\n", "Indicator", -1);
    // The quote and the newline within the name are escaped, so the only real line break is the
    // one that ends the object.
    EXPECT_EQ(Read("analytics.jsonl"), R"({"event":"say \"hi\"\n","param":"Indicator","value":-1})"
                                       "\n");

    const std::string longName(CappedLog::kMaxBytes / 10, 'e');
    // Each line is longer than a tenth of the cap, so 40 of them come to more than four times
    // kMaxBytes, while all files together may hold twice that cap. The newest entry, 39, must
    // survive.
    for (int i = 0; i < 40; ++i) analytics.LogEvent(longName, "p", i);
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LE(total, 2 * CappedLog::kMaxBytes);
    EXPECT_THAT(Read("analytics.jsonl"), testing::EndsWith("\"value\":39}\n"));
}

}  // namespace
}  // namespace ember
