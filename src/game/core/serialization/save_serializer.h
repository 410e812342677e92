#pragma once

#include <string>
#include <string_view>

namespace ember {

struct KitchenData;
struct PlayerData;

/// Turns the saved records into MS-NRBF streams and back.
class SaveSerializer {
public:
    std::string Serialize(const PlayerData& record) const;
    std::string Serialize(const KitchenData& record) const;
    std::string Serialize(const std::string& text) const;

    /// Throws nrbf::Error unless the stream holds a Record and nothing but the game's own classes.
    template <class Record>
    Record Deserialize(std::string_view bytes) const;
};

template <>
PlayerData SaveSerializer::Deserialize(std::string_view bytes) const;
template <>
KitchenData SaveSerializer::Deserialize(std::string_view bytes) const;
template <>
std::string SaveSerializer::Deserialize(std::string_view bytes) const;

}  // namespace ember
