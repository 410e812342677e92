#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/serialization/save_serializer.h"

namespace ember {

/// The game's file store: one record a file. The file of name N is the data path followed directly by N and ".meta".
class SerializationManager {
public:
    /// Replaces the file in one step. A failure is logged and leaves the old file whole.
    static void Save(const PlayerData& saveData, std::string_view fileName);
    static void Save(const KitchenData& saveData, std::string_view fileName);
    static void Save(const std::string& saveData, std::string_view fileName);

    /// The PlayerData, KitchenData or std::string in the file; nothing when it is missing, damaged or holds
    /// another kind of record. Numbers come back finite and far from overflow, dish lists with valid dishes only.
    template <class Record>
    static std::optional<Record> Load(std::string_view fileName);

    static SaveSerializer GetSaveSerializer() { return {}; }
    static void DeleteFile(std::string_view fileName);
    static bool IsFileSaved(std::string_view fileName);
};

}  // namespace ember
