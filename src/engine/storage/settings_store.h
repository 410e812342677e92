#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/atomic_file.h"

namespace ember {

/// Small numbers that last from run to run, kept as one flat JSON object. Reads never touch the disk, so they may be
/// made every frame; each change is in the file when its setter returns.
class SettingsStore {
public:
    /// Reads the file. A missing or damaged one gives every key its default.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value) { Set(key, value, Durability::powerCut); }
    /// Does not wait for the disk, since a dragged slider calls it in every frame.
    void SetFloat(std::string_view key, float value) { Set(key, value, Durability::kill); }

private:
    void Set(std::string_view key, double value, Durability durability);
    void Save(Durability durability) const;

    std::filesystem::path file_;
    std::map<std::string, double, std::less<>> values_;
};

}  // namespace ember
