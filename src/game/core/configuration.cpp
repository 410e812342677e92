/*
 * Reads config.toml from the data folder into a Configuration, turning a plain file name for the
 * language table into a file address.
 */
#include "game/core/configuration.h"

#include "engine/net/http_client.h"
#include "engine/storage/data_table.h"

namespace ember {

Configuration Configuration::Load(const std::string& contentPath) {
    // contentPath must end in a slash: "game/" gives "game/data/", but "game" would give
    // "gamedata/".
    const std::string dataFolder = contentPath + "data/";
    const DataTable file = DataTable::LoadFrom(dataFolder + "config.toml");
    const std::string table = file.String("addresses.language_table");
    return {
        .developerLog = file.Bool("developer_log"),
        .testCashButton = file.Bool("test_cash_button"),
        .languageTableUrl = table.find("://") == std::string::npos ? FileUrl(dataFolder + table) : table,
        .privacyUrl = file.String("addresses.privacy_policy"),
        .torvessaUrl = file.String("addresses.torvessa_store_page"),
        .lumbraeUrl = file.String("addresses.lumbrae_store_page"),
    };
}

}  // namespace ember
