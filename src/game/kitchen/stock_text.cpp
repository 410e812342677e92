#include "game/kitchen/stock_text.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace ember {
namespace {

using Json = nlohmann::ordered_json;

/// Half of what an int holds, so that play can go on adding and taking away.
constexpr double kMaxCount = 1e9;

std::optional<int> ReadId(std::string_view name) {
    int id = 0;
    const char* const last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data(), last, id);
    return error == std::errc() && end == last ? std::optional(id) : std::nullopt;
}

bool IsCount(const Json& value) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= kMaxCount;
}

}  // namespace

std::string WriteStockText(const OrderedMap<int, int>& stock) {
    Json object = Json::object();
    for (const auto& [id, count] : stock) object[std::to_string(id)] = count;
    return object.dump();
}

OrderedMap<int, int> ReadStockText(std::string_view text) {
    // Copying a deeply nested value would overflow the stack, and a stock never has one.
    if (text.find('[') != text.npos || text.find('{') != text.rfind('{')) return {};
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return {};

    OrderedMap<int, int> stock;
    for (const auto& [name, count] : object.items()) {
        const std::optional<int> id = ReadId(name);
        if (!id || !IsCount(count)) return {};
        stock[*id] = count.get<int>();
    }
    return stock;
}

}  // namespace ember
