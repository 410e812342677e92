#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "game/core/serialization/save_serializer.h"

namespace ember {

/// The most that a file of each kind may weigh; a bigger one is refused unread, as damaged. The player and kitchen
/// records weigh well under a kilobyte, and even a name or a stock text of thousands of characters stays far below.
template <class Record>
inline constexpr std::uintmax_t kMaxSaveFileBytes = 64 << 10;
/// The language cache holds a downloaded table, and a download is never longer than the limit on bodies. Around the
/// text the stream adds its header, the string's record head and its end, 28 bytes with room to spare.
inline constexpr std::uintmax_t kStreamAroundTextBytes = 64;
template <>
inline constexpr std::uintmax_t kMaxSaveFileBytes<std::string> = HttpClient::kMaxBodyBytes + kStreamAroundTextBytes;

/// The game's file store: one record a file. The file of name N is the data path followed directly by N and ".meta".
class SerializationManager {
public:
    /// Replaces the file in one step. A failure is logged and leaves the old file whole.
    static void Save(const PlayerData& saveData, std::string_view fileName);
    static void Save(const KitchenData& saveData, std::string_view fileName);
    static void Save(const std::string& saveData, std::string_view fileName);

    /// The PlayerData, KitchenData or std::string in the file; nothing when it is missing, damaged, far bigger than
    /// such a record can be or holds another kind of record. Numbers come back finite and far from overflow, dish
    /// lists with valid dishes only. A file that is there but cannot be read is moved aside, to a name of its own
    /// beside it, so that the fresh record saved in its place does not destroy it.
    template <class Record>
    static std::optional<Record> Load(std::string_view fileName);

    static SaveSerializer GetSaveSerializer() { return {}; }
    static void DeleteFile(std::string_view fileName);
    static bool IsFileSaved(std::string_view fileName);
};

}  // namespace ember
