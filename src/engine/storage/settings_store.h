#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ember {

/// Small numbers that last from run to run, kept as one flat JSON object. Reads never touch the disk, so they may be
/// made every frame; each change is on disk when its setter returns.
class SettingsStore {
public:
    /// Reads the file. A missing or damaged one gives every key its default.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

private:
    void Set(std::string_view key, double value);
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, double, std::less<>> values_;
};

}  // namespace ember
