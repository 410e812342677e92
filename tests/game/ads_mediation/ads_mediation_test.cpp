/*
 * Runs the advert manager against scripted networks, consent and attribution, and checks which
 * network serves, how cool-down and retries run, and that each request gets its answer once. The
 * services record what is asked of them, and a test plays their replies. Answer sends replies from
 * another thread while frames go on, and Raise plays the second network's events. A test loads the
 * menu and starts both networks before it fills or shows adverts, because loads are requested once
 * a network has started.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/ui/button.h"
#include "game/ads_mediation/advert_objects.h"
#include "game/ads_mediation/scripted_services.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace ember {
namespace {

using testing::ElementsAre;
using enum AdUnitEvent::Type;

// A base listed ahead of EngineTest, so the services exist before the app and outlive it. The
// advert objects in the scene are given pointers to them.
struct ScriptedServices {
    ScriptedFirstNetwork first;
    ScriptedSecondNetwork second;
    ScriptedConsent consent;
    ScriptedAttribution attribution;
};

class Adverts : protected ScriptedServices, public EngineTest {
protected:
    Adverts() {
        // Runs when the menu is loaded, not here, so a test can still change staticUnit before its
        // first load.
        app.AddScene([this](Scene&) {
            AddAdvertObjects(scene, {&first, &second, &consent, &attribution}, staticUnit);
        });
    }

    void LoadMenu() {
        app.LoadScene(0);
        Step();
    }

    // Both networks answer their first start request, one through another thread and the other
    // directly. With no request made, as when consent is missing, at() throws and the test fails.
    void StartNetworks() {
        LoadMenu();
        Answer(first.starts.at(0));
        second.starts.at(0)();
    }

    /// Calls back from another thread while frames go on, until the main loop has taken the call.
    template <class Callback, class... Arguments>
    void Answer(Callback callback, Arguments... arguments) {
        // Needs no lock or atomic, because the posted call writes it on the main loop, the thread
        // that also reads it below. Steps of zero keep the frames going while cool-downs and retry
        // delays stand still.
        bool isTaken = false;
        const std::jthread service([&] {
            callback(arguments...);
            // Posted after the callback, so it is queued behind whatever the callback itself
            // posted.
            app.Post([&] { isTaken = true; });
        });
        while (!isTaken) app.Step(0);
    }

    // Answers the latest load of the unit with a new advert. The test shares ownership, so it can
    // still look at the advert and call its events after the manager has destroyed it.
    std::shared_ptr<ScriptedAd> Fill(const std::string& unit) {
        const auto ad = std::make_shared<ScriptedAd>();
        Answer(first.loads.at(unit).back(), ad, std::nullopt);
        return ad;
    }

    // Steps in tenths of a second until the count changes and returns the game time this took. It
    // gives up after 200 s, well past the longest delay of 128, and rounding hides the error of
    // the last step.
    int SecondsUntilChanged(const std::function<std::size_t()>& count) {
        const double start = app.Time().GameTime();
        const std::size_t before = count();
        while (count() == before && app.Time().GameTime() < start + 200) app.Step(0.1f);
        return static_cast<int>(std::lround(app.Time().GameTime() - start));
    }

    // Puts the chosen answer in front of the text, so the list shows which of the two callbacks
    // ran, with what words and how often.
    RewardedVieoResponse Noted(const std::string& answer) {
        return [this, answer](const std::string& text) { outcomes.push_back(answer + ": " + text); };
    }

    void AskForVideo() { Ads().ShowRewardedVideo(Noted("yes"), Noted("no")); }

    /// The responses since the last call, once any reward check has had its time.
    std::vector<std::string> Outcomes() {
        Run(0.5f);
        return std::exchange(outcomes, {});
    }

    static AdsMediationManager& Ads() { return *AdsMediationManager::instance; }

    std::string staticUnit = "static";
    std::vector<std::string> outcomes;
};

TEST_F(Adverts, TheSecondNetworkServesFirstAndTheCoolDownRunsOnGameTime) {
    StartNetworks();
    const auto inter = Fill("inter");
    const auto timed = Fill("static");
    second.Raise("inter", loaded);

    // Stops one second short of the cool-down. The five seconds at scale zero must not count, or
    // the adverts would show below.
    Run(kAdvertCoolDown - 1);
    app.Time().SetTimeScale(0);
    Run(5);
    app.Time().SetTimeScale(1);
    Ads().ShowInterstitial();
    Ads().ShowStaticInterstitial();
    EXPECT_TRUE(second.shows == 0 && !inter->wasShown && !timed->wasShown);

    // Opens the cool-down directly. Both networks have an interstitial ready, so the next call
    // shows which one goes first.
    Ads().interAdDelayTimer = 0;
    Ads().ShowInterstitial();
    EXPECT_TRUE(second.shows == 1 && !inter->wasShown);
    Run(1);
    second.Raise("inter", displayed);
    // The cool-down starts again when the advert is reported as displayed, one second after it was
    // asked for.
    EXPECT_EQ(Ads().interAdDelayTimer, kAdvertCoolDown);

    Run(kAdvertCoolDown + 0.1f);
    Ads().ShowInterstitial();
    // The second network has nothing loaded any more, so the first one takes over with the advert
    // it has held since the start.
    EXPECT_TRUE(second.shows == 1 && inter->wasShown);
    // The first network's advert has restarted the cool-down, so the timed one must wait although
    // it is loaded.
    EXPECT_FALSE(Ads().CanShowStaticInterstitial());

    Run(kAdvertCoolDown + 0.1f);
    Ads().ShowInterstitial();  // Nothing is loaded, so the cool-down stays open.
    Ads().ShowStaticInterstitial();
    EXPECT_TRUE(timed->wasShown);
    Run(1);
    // Closing starts the cool-down again, destroys the advert and asks for the next one, which
    // makes two loads in all.
    Answer(timed->events.closed);
    EXPECT_EQ(Ads().interAdDelayTimer, kAdvertCoolDown);
    EXPECT_TRUE(timed->wasDestroyed);
    EXPECT_EQ(first.loads["static"].size(), 2);
}

TEST_F(Adverts, ThePlayButtonsActionRunsExactlyOnceHoweverTheAdvertEnds) {
    StartNetworks();
    int runs = 0;
    const auto play = [&] {
        runs = 0;
        Ads().ShowInterstitialOnPlayButton([&] { ++runs; });
    };
    play();
    // With nothing loaded the action runs at once, so the button works without an advert.
    EXPECT_EQ(runs, 1) << "no advert";

    for (const auto ending : {hidden, displayFailed}) {
        second.Raise("inter", loaded);
        play();
        EXPECT_EQ(runs, 0);
        const int loads = second.loads["inter"];
        second.Raise("inter", ending);
        EXPECT_EQ(runs, 1);
        // However it ended, an advert is followed by one new load.
        EXPECT_EQ(second.loads["inter"], loads + 1);
        // A further hidden event finds no action waiting, so the count stays at 1.
        second.Raise("inter", hidden);
        EXPECT_EQ(runs, 1);
    }
    for (const bool fails : {false, true}) {
        const auto ad = Fill("inter");
        play();
        // An advert of another unit closes while the interstitial is still open, and that must not
        // set off the play action.
        Answer(Fill("static")->events.closed);
        EXPECT_EQ(runs, 0);
        fails ? Answer(ad->events.failed, ServiceError{}) : Answer(ad->events.closed);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(ad->wasDestroyed);
        // The close comes again after the advert has been destroyed and its action used up.
        Answer(ad->events.closed);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(Adverts, FailedLoadsBackOffAndOnlyTheSecondNetworkForgetsThem) {
    StartNetworks();
    for (const std::string unit : {"inter", "video"}) {
        const auto secondDelay = [&] {
            second.Raise(unit, loadFailed);
            return SecondsUntilChanged([&] { return second.loads[unit]; });
        };
        const auto firstDelay = [&](std::optional<ServiceError> error) {
            Answer(first.loads[unit].back(), nullptr, error);
            return SecondsUntilChanged([&] { return first.loads[unit].size(); });
        };
        // Each failure doubles the delay from 2 s up to 128 s, where it stays. Both networks
        // follow the same steps.
        for (const int expected : {2, 4, 8, 16, 32, 64, 128, 128}) {
            EXPECT_EQ(secondDelay(), expected) << unit;
            EXPECT_EQ(firstDelay(ServiceError{}), expected) << unit;
        }
        second.Raise(unit, loaded);
        Fill(unit);
        // A successful load sets the second network back to 2 s, while the first one goes on at
        // 128.
        EXPECT_EQ(secondDelay(), 2) << unit;
        // A reply with neither advert nor error counts as a failed load too.
        EXPECT_EQ(firstDelay(std::nullopt), 128) << unit;
    }
}

TEST_F(Adverts, RewardedOutcomesOfTheSecondNetwork) {
    StartNetworks();
    Run(1);
    AskForVideo();
    // A request with no video ready leaves the running cool-down alone.
    EXPECT_LT(Ads().interAdDelayTimer, kAdvertCoolDown);
    EXPECT_THAT(Outcomes(), ElementsAre()) << "no video is ready";
    // Asked directly, the network's own object answers at once with a refusal, where the manager
    // stays silent.
    Ads().maxAds->ShowRewardedAd(Noted("yes"), Noted("no"));
    EXPECT_THAT(Outcomes(), ElementsAre("no: Rewarded Ad Not Loaded!"));

    // The first network has a video ready throughout. It must still be unused at the end, which
    // proves that the second one is preferred.
    const auto spare = Fill("video");
    // In the third case the reward arrives after the close. It still counts, so the verdict on a
    // closed video has to wait a moment before it says no.
    const std::pair<std::vector<AdUnitEvent::Type>, std::string> cases[] = {
        {{displayed, receivedReward, hidden}, "yes: Reward Received!"},
        {{displayed, hidden}, "no: Rewarded Video Closed Early!"},
        {{displayed, hidden, receivedReward}, "yes: Reward Received!"},
        {{displayFailed}, "no: Failed To display Rewarded Ad!"},
    };
    for (const auto& [events, outcome] : cases) {
        second.Raise("video", receivedReward);  // Too late for the last video; it must not pay for this one.
        second.Raise("video", loaded);
        const int loads = second.loads["video"];
        AskForVideo();
        for (const auto event : events) {
            second.Raise("video", event);
            Run(0.05f);
        }
        EXPECT_THAT(Outcomes(), ElementsAre(outcome));
        // Each video leads to one new load, whether it was watched, closed early or failed.
        EXPECT_EQ(second.loads["video"], loads + 1);
    }
    EXPECT_FALSE(spare->wasShown);
}

TEST_F(Adverts, RewardedOutcomesOfTheFirstNetwork) {
    StartNetworks();
    Ads().admobAds->ShowRewardedAd(Noted("yes"), Noted("no"));
    EXPECT_THAT(Outcomes(), ElementsAre("no: Failed To Load Ad!"));

    auto ad = Fill("video");
    AskForVideo();
    Answer(ad->grantReward);
    Answer(ad->events.closed);
    // Looks at the list itself, without the half second that Outcomes adds. No game time has
    // passed since the close, so no verdict is due yet.
    EXPECT_THAT(outcomes, ElementsAre());
    EXPECT_THAT(Outcomes(), ElementsAre("yes: Reward Earned!"));

    // A reward from the video that has already ended must not pay for the next, which is closed
    // without one.
    Answer(ad->grantReward);
    ad = Fill("video");
    AskForVideo();
    Answer(ad->events.closed);
    EXPECT_THAT(Outcomes(), ElementsAre("no: Reward Failed!"));

    ad = Fill("video");
    AskForVideo();
    Answer(ad->events.failed, ServiceError{});
    EXPECT_THAT(Outcomes(), ElementsAre("no: Failed To Show Ad!"));
    // The load at the start and one more after each of the three videos.
    EXPECT_EQ(first.loads["video"].size(), 4);
}

TEST_F(Adverts, ReloadingTheMenuKeepsOneOfEverythingAndStartsEachNetworkOnce) {
    LoadMenu();
    LoadMenu();  // While both networks are still starting.
    StartNetworks();
    LoadMenu();
    // The menu has been loaded four times by now, and each load runs AddAdvertObjects again. One
    // manager of each kind has to remain.
    EXPECT_EQ(scene.FindAll<AdsMediationManager>().size(), 1);
    EXPECT_EQ(scene.FindAll<TenjinManager>().size(), 1);
    EXPECT_EQ(first.starts.size(), 1);
    EXPECT_EQ(second.starts.size(), 1);
    EXPECT_EQ(second.key, "sdk key");
    // With the scripted consent's default status nobody has to be asked, so no update is
    // requested.
    EXPECT_TRUE(consent.updates.empty());
}

TEST_F(Adverts, NetworksWaitForConsentWhichEveryMenuLoadAsksForAgain) {
    const LogCapture log;
    consent.status = ConsentStatus::Unknown;
    LoadMenu();
    Answer(consent.updates.at(0), ServiceError{.message = "offline"});
    EXPECT_THAT(log.lines, testing::Contains("Failed to gather consent with error: offline"));
    // A failed update ends the attempt here, without showing a form.
    EXPECT_TRUE(consent.forms.empty());

    // The first round ends with consent still required, so the check at the top of the second must
    // find both networks idle. The second round ends with it obtained, which starts them.
    for (const ConsentStatus answer : {ConsentStatus::Required, ConsentStatus::Obtained}) {
        EXPECT_TRUE(first.starts.empty() && second.starts.empty());
        LoadMenu();
        Answer(consent.updates.back(), std::nullopt);
        // Changes before the form's reply, so the reply finds the user's decision already in
        // place.
        consent.status = answer;
        Answer(consent.forms.back(), std::nullopt);
    }
    EXPECT_EQ(consent.forms.size(), 2);
    EXPECT_TRUE(first.starts.size() == 1 && second.starts.size() == 1);
}

TEST_F(Adverts, ThePrivacyButtonFollowsThePlatformsRequirement) {
    consent.status = ConsentStatus::Unknown;
    LoadMenu();
    SceneObject& object = scene.AddObject("Privacy");
    const Button& button = object.Add<Button>();
    object.Add<PrivacyOptionsButton>();
    Step();
    EXPECT_FALSE(button.interactable);
    consent.privacyOptions = PrivacyOptionsRequirementStatus::Required;
    Answer(consent.updates.at(0), std::nullopt);
    // The button follows as soon as the update is answered, with no new menu load.
    EXPECT_TRUE(button.interactable);
}

TEST_F(Adverts, AttributionConnectsOnResumeAndHearsOnlyOfLoadedAdverts) {
    staticUnit = "";
    StartNetworks();
    EXPECT_FALSE(first.loads.contains("")) << "an empty unit is switched off";
    Fill("video");
    // The second network subscribes as a whole and the first by unit, once that unit has loaded.
    // The interstitial was requested but not filled, so it is not in the list.
    EXPECT_THAT(attribution.subscriptions, ElementsAre("second network", "video"));
    EXPECT_EQ(attribution.key, "attribution key");
    app.SetPaused(true);
    // Pausing adds no connection to the three already made, and resuming adds one.
    EXPECT_EQ(attribution.connects, 3);
    app.SetPaused(false);
    EXPECT_EQ(attribution.connects, 4);
}

}  // namespace
}  // namespace ember
