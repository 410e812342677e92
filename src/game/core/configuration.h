#pragma once

#include <string>

namespace ember {

/// What a publisher sets without touching the code: the contents of data/config.toml.
struct Configuration {
    bool developerLog = false;
    bool testCashButton = false;
    std::string languageTableUrl;
    std::string privacyUrl;
    std::string torvessaUrl;
    std::string lumbraeUrl;

    /// `contentPath` is the folder that holds data/. Throws a ContentError if the file or a key is missing or wrong.
    static Configuration Load(const std::string& contentPath);
};

}  // namespace ember
