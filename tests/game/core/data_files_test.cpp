/*
 * Spoils one data file at a time in a copy of the content and checks that the game stops with an
 * error naming both the file and the faulty key. Each row of the table goes through a temporary
 * folder, a fresh launch and a press on Play, so a mistake may be noticed at any point up to
 * there. The error's text is then searched for the two names.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content_error.h"
#include "platform/sdl_devices.h"
#include "support/game_test.h"

namespace ember {
namespace {

struct Damage {
    const char* file;
    std::string text;  ///< Its first occurrence is replaced; if it is empty, the file is removed.
    const char* replacement;
    const char* named;  ///< What the error must name, besides the file.
};

void CopyContentWithDamage(const std::string& folder, const Damage& damage) {
    // Only linked, as nothing in them changes; the data folder is truly copied, because an edit
    // made through a link would reach the program's own files.
    for (const char* shared : {"assets", "fonts"}) {
        std::filesystem::create_directory_symlink(ProgramFolder() + shared, folder + shared);
    }
    std::filesystem::copy(ProgramFolder() + "data", folder + "data");
    const std::string path = folder + "data/" + damage.file;
    std::string content = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    std::filesystem::remove(path);
    if (damage.text.empty()) return;
    // If the text is not in the file, find returns npos and replace throws std::out_of_range.
    // ErrorAfter does not catch that, so an outdated row fails instead of testing an undamaged
    // file.
    std::ofstream(path) << content.replace(content.find(damage.text), damage.text.size(), damage.replacement);
}

/// What stops the game on its way into the game scene.
std::string ErrorAfter(const Damage& damage) {
    // Declared outside the try block, so the folder outlives the session that reads from it.
    const TemporaryFolder content;
    CopyContentWithDamage(content.Path(), damage);
    try {
        Session session({.contentPath = content.Path()});
        Player player(session);
        session.Prepare({});
        LaunchToMenu(player);
        PressPlay(player);
    } catch (const ContentError& error) {
        return error.what();
    }
    // Contains none of the file names, so a damage that goes unnoticed fails the check.
    return "no error";
}

TEST(DataFiles, AMistakeInOneIsAnErrorThatNamesTheFileAndTheKey) {
    // Some replacements keep the file readable so that the value itself is at fault: "minutes = 0
    // #" turns the old number into a comment, and the tips are moved to an unused key, leaving an
    // empty list. Dropping the bracket after "goods =" breaks the syntax, so there only a line can
    // be named.
    const Damage damages[] = {
        {"config.toml", "privacy_policy", "privacy", "addresses.privacy_policy"},
        {"items.toml", "", "", ""},
        {"items.toml", "goods = [", "goods = ", "line"},
        {"items.toml", "price = 20", "price = \"cheap\"", "goods[0].price"},
        {"items.toml", "id = 36", "id = 1", "goods[1].id"},
        {"items.toml", "key = \"salt\"", "key = \"sugar\"", "salt"},
        {"dishes.toml", "price = 25", "price = 0", "dishes[0].price"},
        {"dishes.toml", "ingredients = [1,", "ingredients = [99,", "dishes[0].ingredients"},
        {"dishes.toml", "{ heading", "# { heading", "dishes[0].steps"},
        {"dishes.toml", "implies = [0]", "implies = [40]", "dishes[1].steps[1].implies"},
        {"texts.toml", "tips = [", "tips = []\nunused = [", "tips"},
        {"texts.toml", "\"The food was simple\",", "", "food_comments"},
        {"tuning.toml", "minutes =", "minutes = 0 #", "day.minutes"},
    };
    for (const Damage& damage : damages) {
        const std::string error = ErrorAfter(damage);
        EXPECT_TRUE(error.find(damage.file) != error.npos && error.find(damage.named) != error.npos)
            << damage.file << " with " << damage.replacement << ": " << error;
    }
}

}  // namespace
}  // namespace ember
