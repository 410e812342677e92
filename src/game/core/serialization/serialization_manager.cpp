#include "game/core/serialization/serialization_manager.h"

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/storage/atomic_file.h"
#include "game/core/player_data.h"
#include "game/core/serialization/record_limits.h"
#include "game/kitchen/kitchen_data.h"
#include "nrbf/document.h"

namespace ember {
namespace {

/// No separator is added: existing saves are found only under this rule.
std::string PathOf(std::string_view fileName) {
    return fmt::format("{}{}.meta", App().PersistentDataPath(), fileName);
}

template <class Record>
void Write(const Record& record, std::string_view fileName) {
    const std::string path = PathOf(fileName);
    LogDeveloper("Saved Files Path: {}", path);
    WriteFileAtomically(path, SerializationManager::GetSaveSerializer().Serialize(record));
}

/// Empty when the file cannot be read or is too big, which is as damaged as a stream can be.
std::string ReadBytes(const std::string& path, std::uintmax_t maxSize) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxSize) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

/// Moves an unreadable file out of the way of the fresh record that will be saved in its place. It may have been
/// written by a later version, or be mended by hand; each one kept gets a number of its own.
void KeepAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string kept = fmt::format("{}.damaged-{}", path, number);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, error))) continue;
        std::filesystem::rename(path, kept, error);
        if (error) {
            LogError("Cannot keep the unreadable {} aside: {}", path, error.message());
        } else {
            LogError("Kept the unreadable file as {}", kept);
        }
        return;
    }
}

}  // namespace

void SerializationManager::Save(const PlayerData& saveData, std::string_view fileName) {
    Write(saveData, fileName);
}

void SerializationManager::Save(const KitchenData& saveData, std::string_view fileName) {
    Write(saveData, fileName);
}

void SerializationManager::Save(const std::string& saveData, std::string_view fileName) {
    Write(saveData, fileName);
}

template <class Record>
std::optional<Record> SerializationManager::Load(std::string_view fileName) {
    if (!IsFileSaved(fileName)) return std::nullopt;
    const std::string path = PathOf(fileName);
    try {
        Record record = GetSaveSerializer().Deserialize<Record>(ReadBytes(path, kMaxSaveFileBytes<Record>));
        if constexpr (!std::is_same_v<Record, std::string>) KeepWithinLimits(record);
        return record;
    } catch (const nrbf::Error&) {
        LogError("Failed to load Data");
        KeepAside(path);
        return std::nullopt;
    }
}

template std::optional<PlayerData> SerializationManager::Load(std::string_view);
template std::optional<KitchenData> SerializationManager::Load(std::string_view);
template std::optional<std::string> SerializationManager::Load(std::string_view);

void SerializationManager::DeleteFile(std::string_view fileName) {
    std::error_code ignored;
    std::filesystem::remove(PathOf(fileName), ignored);
}

bool SerializationManager::IsFileSaved(std::string_view fileName) {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(fileName), ignored);
}

}  // namespace ember
