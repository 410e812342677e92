/*
 * Follows the language table from download to label: first the parser on its own, then the
 * launched game against a loopback server, where the fetched text, the cached copy, the lookup and
 * the refresh of labels are checked together. Launches within one test share their saved data, so
 * what one launch caches is what the next begins with.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/text/arabic.h"
#include "game/core/game_manager.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/interface/main_menu.h"
#include "game/localization/arabic_fix.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"
#include "platform/curl_http_client.h"
#include "scenes/widgets/kit.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Status = LocalizationManager::LocalizationDataStatus;
using RealClock = std::chrono::steady_clock;

// The two tables disagree on Play and only the second knows Pay, so an answer tells which table it
// came from.
const std::string kCached = "English\tFrench\nPlay\tJouer";
const std::string kFresh = "English\tFrench\tArabic -1\nPlay\tLancer\tالعب\nPay\tPayer\tادفع";

LocalizationManager& Languages() {
    return *LocalizationManager::instance;
}

std::optional<std::string> Cache() {
    return SerializationManager::Load<std::string>("Localization");
}

/// The real game, whose table comes from a server on this machine.
class LocalizationTest : public GameTest {
protected:
    /// Launches with a server that gives this answer, or with none, and waits for the download.
    void LaunchWith(const std::optional<LoopbackServer::Answer>& answer) {
        // A server is started even when none is wanted, because its address is needed; destroying
        // it before the launch leaves an address where nothing listens.
        std::optional<LoopbackServer> server(answer.value_or(LoopbackServer::Answer{}));
        session.config.languageTableUrl = server->Url();
        if (!answer) server.reset();
        LaunchToMenu(player, /*language=*/0);
    }

    void Select(int language) {
        Languages().OnUpdateLocalization(language, false);
        player.WaitUntil([] { return !Languages().isUpdatingTexts; }, 1, "the labels");
    }
};

TEST(LanguageTable, IsCutAtLineFeedsAndTabsAlone) {
    const LanguageTable table =
        ParseLanguageTable("English\tUr -1du -1\tArabic -1\r\n\"a\tb\tc\r\nshort\tone\n\nlong\t1\t2\t3").value();
    // The marker " -1" is cut out wherever it stands, so "Ur -1du -1" is read as Urdu and listed
    // as right-to-left. Carriage returns stay part of the cell.
    EXPECT_THAT(table.languages, ElementsAre("English", "Urdu", "Arabic\r"));
    EXPECT_THAT(table.rightToLeft, ElementsAre("Urdu", "Arabic\r"));
    // An empty line is a row with one empty cell, a quotation mark opens no quoted field, and the
    // last row loses its fourth cell because the table has three languages.
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_THAT(table.rows[0].texts, ElementsAre("\"a", "b", "c\r"));
    EXPECT_THAT(table.rows[2].texts, ElementsAre(""));
    EXPECT_THAT(table.rows[3].texts, ElementsAre("long", "1", "2"));
}

TEST_F(LocalizationTest, ALookupIgnoresCaseAndTakesTheFirstRowOfItsKey) {
    LaunchWith({{.body = "English\tFrench\tUrdu\nPlay\tJouer\t\nPLAY\tLancer\tx\nÉclair\tChou"}});
    EXPECT_EQ(Languages().LocalizeText("PLAY"), "Play");
    Select(1);
    EXPECT_EQ(Languages().LocalizeText("PLAY"), "Jouer");
    EXPECT_EQ(Languages().LocalizeText("éclair"), "Chou");
    // The table has languages 0 to 2, so 3 is ignored and French stays selected.
    Select(3);
    EXPECT_EQ(Languages().selectedLanguage, "French");
    Select(2);
    // The three come back empty for different reasons: the first Play row has an empty Urdu cell
    // and the later PLAY row is not consulted, Éclair has no such cell, and Day 3 has no row.
    for (const char* text : {"Play", "Éclair", "Day 3"}) EXPECT_EQ(Languages().LocalizeText(text), "") << text;
}

TEST_F(LocalizationTest, ADownloadAddsToTheCachedTableAndReplacesItAtTheNextLaunch) {
    LaunchWith({{.body = kCached}});
    EXPECT_EQ(Cache(), kCached);

    LaunchWith({{.body = kFresh}});
    EXPECT_EQ(Cache(), kFresh);
    EXPECT_THAT(Languages().languages, ElementsAre("English", "French", "Arabic"));
    Select(1);
    // The cached row for Play wins in this launch, which is also why Play has no Arabic below; Pay
    // comes from the download. The next launch starts from the cached download alone and gives
    // Lancer.
    EXPECT_EQ(Languages().LocalizeText("Play"), "Jouer");
    EXPECT_EQ(Languages().LocalizeText("Pay"), "Payer");
    EXPECT_FALSE(Languages().IsArabicStyleLanguage());
    Select(2);
    EXPECT_EQ(Languages().LocalizeText("Play"), "");
    EXPECT_TRUE(Languages().IsArabicStyleLanguage());

    LaunchWith(std::nullopt);
    Select(1);
    EXPECT_EQ(Languages().LocalizeText("Play"), "Lancer");
}

/// Gives up on a silent server much sooner than the game asks, so that a test can sit through it.
class ImpatientHttpClient final : public HttpClient {
public:
    explicit ImpatientHttpClient(HttpClient& patient) : patient_(patient) {}

    std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override {
        EXPECT_EQ(timeoutSeconds, 60);
        return patient_.Get(url, 0.1f);
    }

private:
    HttpClient& patient_;
};

TEST_F(LocalizationTest, AFailedDownloadIsReportedOnlyWithoutACacheAndNeverSpoilsOne) {
    ImpatientHttpClient impatient(*session.devices.http);
    const std::map<std::string, std::optional<LoopbackServer::Answer>> failures{
        {"an error status", {{.status = 503, .body = kFresh}}},
        {"a time-out", {{.never = true}}},
        {"no connection", std::nullopt},
        {"one line", {{.body = "English\tFrench"}}},
        {"a login page", {{.body = "<html>\n\t<p>Welcome to the hotel</p>\n</html>"}}},
    };
    HttpClient* const patient = session.devices.http;
    // The pass without a cache must come first, since a launch that succeeds leaves one behind for
    // the launches after it.
    for (const bool isCached : {false, true}) {
        session.devices.http = patient;
        if (isCached) LaunchWith({{.body = kCached}});
        for (const auto& [name, answer] : failures) {
            SCOPED_TRACE(name + (isCached ? " with a cache" : " without a cache"));
            // Only the silent server meets the short limit, so the other cases cannot fail by
            // running out of time.
            session.devices.http = answer && answer->never ? &impatient : patient;
            LaunchWith(answer);
            EXPECT_EQ(Languages().dataStatus, isCached ? Status::fetched : Status::failed);
            EXPECT_EQ(Languages().languages.size(), isCached ? 2u : 0u);
            EXPECT_EQ(Cache().value_or(""), isCached ? kCached : "");
            EXPECT_EQ(MainMenu::instance->noInternetPanel->IsShown(), !isCached);
            EXPECT_EQ(MainMenu::instance->languageLoadingTxt->IsActive(), !isCached);
            if (!isCached) player.Press("Close");
            EXPECT_TRUE(player.CanPress("Play"));
        }
    }
}

TEST_F(LocalizationTest, NeitherAFrameNorQuittingWaitsForASilentServer) {
    CurlHttpClient http;
    session.devices.http = &http;
    const RealClock::time_point start = RealClock::now();
    const LoopbackServer server({.never = true});
    session.config.languageTableUrl = server.Url();
    LaunchToMenu(player);
    EXPECT_EQ(Languages().dataStatus, Status::fetching);
    EXPECT_TRUE(GameManager::instance->loadingPanel->Object().IsShown());
    // The session points at the local client, so it has to quit before that client goes out of
    // scope. Twenty seconds is well below the 60 that the game asks for, so waiting the request
    // out would show.
    session.Quit();
    EXPECT_LT(RealClock::now() - start, std::chrono::seconds(20));
}

TEST_F(LocalizationTest, TheRefreshGoesTwentyLabelsAFrameBehindTheLoadingScreenEvenInAPause) {
    LaunchWith({{.body = kFresh}});
    int refreshed = 0;
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 65; ++i) ids.push_back(Languages().RegisterCallback([&] { ++refreshed; }));
    App().Time().SetTimeScale(0);

    // English is selected already, so nothing starts.
    Languages().OnUpdateLocalization(0, false);
    EXPECT_FALSE(Languages().isUpdatingTexts);
    Languages().OnUpdateLocalization(1, false);
    Languages().OnUpdateLocalization(2, false);  // Dropped, since a refresh is running.
    // Starts from the count so far, so callbacks run within the call itself count as a batch too.
    // At twenty a frame, 65 callbacks need at least four batches: 20, 20, 20 and 5.
    int most = refreshed;
    for (int frame = 0; frame < 8 && Languages().isUpdatingTexts; ++frame) {
        EXPECT_TRUE(GameManager::instance->loadingPanel->Object().IsShown());
        const int before = refreshed;
        player.Step();
        most = std::max(most, refreshed - before);
    }
    EXPECT_EQ(most, 20);
    EXPECT_EQ(refreshed, 65);
    EXPECT_EQ(Languages().selectedLanguage, "French");
    EXPECT_FALSE(GameManager::instance->loadingPanel->Object().IsShown());
}

TEST_F(LocalizationTest, ALabelKeepsItsSourceThroughEveryChangeOfLanguage) {
    LaunchWith({{.body = kFresh}});
    SceneObject& canvas = AddCanvas(App().GetScene(), "Labels", 0);
    Label& built = AddRichText(canvas, "PLAY");
    Label& given = AddText(canvas, "Play");
    given.Object().Get<LocalizeText>().UpdateText("Pay");
    Label& hidden = AddText(canvas, "Pay");
    hidden.Object().SetActive(false);
    Label& composed = AddText(canvas, "Play 2");
    Label& doomed = AddText(canvas, "Play");
    player.Step();
    EXPECT_EQ(built.Text(), "Play");
    // Its callback must go with it, or the refresh would reach a destroyed label.
    doomed.Object().Destroy();
    player.Step();

    Select(2);
    EXPECT_EQ(built.Text(), ShapeArabic("العب", true, false));
    Select(1);
    // Inactive through both changes of language, the label must catch up from its source once it
    // is shown: Pay becomes Payer. Play 2 has no row and keeps its text.
    hidden.Object().SetActive(true);
    player.Step();
    EXPECT_THAT((std::array{built.Text(), given.Text(), hidden.Text(), composed.Text()}),
                ElementsAre("Lancer", "Payer", "Payer", "Play 2"));
}

TEST_F(LocalizationTest, AFixerShapesOnlyInARightToLeftLanguageUnlessToldOtherwise) {
    LaunchWith({{.body = kFresh}});
    Label& label = AddValue(AddCanvas(App().GetScene(), "Labels", 0), "Label");
    auto& fixer = label.Object().Add<FixArabicLegacyText>();
    const std::string text = "يَوم 12";
    fixer.FixText(text);
    EXPECT_EQ(label.Text(), text);

    // The override shapes even in English, with the vowel mark kept and 12 written as ١٢. Further
    // down, selecting Arabic is enough to shape, but with the options off the mark is dropped and
    // the digits stay.
    fixer.ignoreSelectedLanguage = true;
    fixer.FixText();
    EXPECT_THAT(label.Text(), testing::HasSubstr("يَوم ١٢"));

    Select(2);
    fixer.ignoreSelectedLanguage = fixer.showTashkeel = fixer.useHinduNumbers = false;
    fixer.FixText(text);
    EXPECT_THAT(label.Text(), testing::HasSubstr("يوم 12"));
}

}  // namespace
}  // namespace ember
