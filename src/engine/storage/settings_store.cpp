/*
 * Holds numbers in a map that is filled from a JSON file once and written back whole when a value
 * changes. The getters answer from the map alone. Set changes the map first and saves after,
 * because Save takes what it writes from there.
 */
#include "engine/storage/settings_store.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ember {
namespace {

constexpr int kJsonIndent = 2;

/// A larger number could not be read back as an int, so it can only be damage.
bool IsInRange(double value) {
    return std::abs(value) <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::ostringstream text;
    text << std::ifstream(file_).rdbuf();
    // With exceptions off, a failed parse gives a value that is no object, so an absent, empty or
    // broken file leaves the map empty.
    const auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        // What is skipped here also leaves the file at the next save, which writes the map alone.
        if (value.is_number() && IsInRange(value.get<double>())) values_[key] = value.get<double>();
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : static_cast<int>(found->second);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : static_cast<float>(found->second);
}

void SettingsStore::Set(std::string_view key, double value, Durability durability) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // A new key goes on to be saved, although try_emplace has already stored its value.
    if (!added && entry->second == value) return;
    entry->second = value;
    Save(durability);
}

void SettingsStore::Save(Durability durability) const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // The range is tested first, because casting a double that does not fit an int is
        // undefined.
        if (IsInRange(value) && value == std::trunc(value)) {
            json[key] = static_cast<int>(value);
        } else {
            json[key] = value;
        }
    }
    WriteFileAtomically(file_, json.dump(kJsonIndent) + '\n', durability);
}

}  // namespace ember
