/*
 * Holds the shipped language table against the game itself. One test gathers texts from the
 * scene's labels, the loaded content and the string literals in the source, and looks each of them
 * up. The other reads the table file and checks its keys, its cells and whether the fonts cover
 * their characters.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/storage/data_table.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"
#include "platform/sdl_devices.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Texts = std::set<std::string>;

std::string Read(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty text.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Most messages show only after a mistake, so they are read from the code: every literal outside the log that starts
/// with a capital and has several words or only capitals, and every literal that is handed straight to the interface.
void AddMessages(Texts& texts) {
    // Cuts out log, Load and Play calls up to their semicolon, and comments, before the search, so
    // that their literals are not taken for messages.
    const std::regex notForThePlayer(R"(\b(Log\w*|Load|Play)\([^;]*;|// .*)");
    const std::regex message(
        R"re("([A-Z][^"{\n]* [^"{\n]*[^" {\n]|[A-Z]{3,})"|(?:Display\w+|ShowMessage)\("([^"\n]+)"[,)])re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_FOLDER)) {
        const std::string folder = entry.path().parent_path().filename();
        if (!entry.is_regular_file() || folder == "devtools" || folder == "serialization") continue;
        const std::string code = std::regex_replace(Read(entry.path()), notForThePlayer, "");
        for (std::sregex_iterator match(code.begin(), code.end(), message), end; match != end; ++match) {
            // Only one of the two groups takes part in a match and the other is empty, so joining
            // them gives the text.
            texts.insert(match->str(1) + match->str(2));
        }
    }
    texts.erase(PlayerData().name);
}

void AddContent(Texts& texts) {
    const GameManager& content = *GameManager::instance;
    for (const GameItems& item : content.gameItems) texts.insert(item.ObjectName);
    texts.insert(content.gameTips.begin(), content.gameTips.end());
    for (const std::string& sentence : DataTable::Load("texts.toml").Strings("intro")) texts.insert(sentence);
}

/// The recipe book's labels include every dish, step and shop.
void AddLabels(Texts& texts) {
    for (const LocalizeText* label : App().GetScene().FindAll<LocalizeText>()) {
        // The source is the key before translation; while it is empty, the label's own text serves
        // as the key.
        texts.insert(label->Source().empty() ? label->Object().Get<Label>().Text() : label->Source());
    }
}

using ShippedTable = GameTest;

TEST_F(ShippedTable, HasARowForEveryFixedText) {
    Texts texts;
    session.config.testCashButton = true;
    session.Prepare({});
    LaunchToMenu(player);
    AddLabels(texts);
    PressPlay(player);
    AddLabels(texts);
    AddContent(texts);
    AddMessages(texts);
    // These samples keep the test from passing when a collector finds nothing.
    ASSERT_THAT(texts, testing::IsSupersetOf({"Play", "Locked", "Salt Added", "MEAT", "Reward Earned!"}));

    texts.erase("");
    texts.erase("DAY 1");  // Composed texts stay in English.
    std::string missing;
    for (const std::string& text : texts) {
        if (LocalizationManager::instance->LocalizeText(text).empty()) missing += text + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "data/languages.tsv has no row for:\n" << missing;
}

TEST_F(ShippedTable, HasEveryCellFilledWithCharactersThatTheFontsHave) {
    session.Launch();
    const LanguageTable table = ParseLanguageTable(Read(ProgramFolder() + "data/languages.tsv")).value();
    EXPECT_THAT(table.languages, testing::ElementsAre("English", "Español", "Français", "العربية", "اردو"));
    EXPECT_THAT(table.rightToLeft, testing::ElementsAre("العربية", "اردو"));

    Texts keys;
    for (const auto& [cells] : table.rows) {
        // Keys are compared in lower case, as a lookup ignores case. An empty key goes into the
        // set before it is skipped, so one blank line is accepted and a second is reported.
        EXPECT_TRUE(keys.insert(ToLower(cells.front())).second) << "a second row for " << cells.front();
        if (cells.front().empty()) continue;
        EXPECT_EQ(cells.size(), table.languages.size()) << cells.front();
        for (const std::string& cell : cells)
            EXPECT_TRUE(!cell.empty() && FontsCover(cell)) << cells.front() << ": " << cell;
    }
}

}  // namespace
}  // namespace ember
