/*
 * Converts the game's records to NRBF byte streams and back. For writing, a RecordWriter gathers
 * strings, lists and nested records in one document, and the finished record, which refers to
 * them, becomes its root. For reading, a RecordReader parses the bytes, refuses foreign classes
 * and hands out checked values, which Deserialize fetches by member name. Class and member names
 * are therefore part of the file format: changing one on either side makes existing saves
 * unreadable.
 */
#include "game/core/serialization/save_serializer.h"

#include "game/core/player_data.h"
#include "game/core/serialization/surrogates.h"
#include "game/kitchen/kitchen_data.h"
#include "nrbf/reader.h"
#include "nrbf/writer.h"

namespace ember {
namespace {

constexpr std::string_view kLibrary = "Emberside";
constexpr std::string_view kPlayerClass = "PlayerData";
constexpr std::string_view kKitchenClass = "KitchenData";
/// The list's class name goes on with the system library's name and version, which differ between writers.
constexpr std::string_view kListClassStem = "System.Collections.Generic.List`1[[System.Int32,";
// Needed only for writing. Reading compares the stem alone, so a list whose library part differs
// from this is still accepted.
constexpr std::string_view kListClassTail =
    " mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Builds a single stream: add the parts first, then pass the reference to the outermost one to
// Finish.
class RecordWriter {
public:
    nrbf::Value Text(const std::optional<std::string>& text) {
        if (!text) return nrbf::Null{};
        return document_.Add(*text);
    }

    nrbf::Reference List(const std::vector<int>& items) {
        // These are the fields of a .NET list: its backing array, the number of elements in use
        // and a change counter. The array is written without spare room, so three dishes give an
        // array of three and a size of 3.
        const int size = static_cast<int>(items.size());
        return document_.AddInstance(std::string(kListClassStem).append(kListClassTail),
                                     {{"_items", document_.Add(items)}, {"_size", size}, {"_version", size}}, true);
    }

    nrbf::Reference Record(std::string_view className, const nrbf::Members& members) {
        return document_.AddInstance(std::string(className), members);
    }

    std::string Finish(const nrbf::Value& root) {
        document_.root = nrbf::As<nrbf::Reference>(root);
        return nrbf::Write(document_);
    }

private:
    nrbf::Document document_{.library = std::string(kLibrary)};
};

// Checks every class instance in the document on construction, even one that the root does not
// lead to, so the other methods meet known classes only. Strings and arrays have no class name to
// check.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : document_(nrbf::Read(bytes)) {
        for (const auto& [id, object] : document_.objects) {
            const auto* instance = std::get_if<nrbf::Instance>(&object);
            if (instance && !IsKnown(instance->type->name)) throw nrbf::Error("a class is not one of the game's");
        }
    }

    nrbf::Value Root() const { return document_.root; }

    std::optional<std::string> Text(const nrbf::Value& value) const {
        if (std::holds_alternative<nrbf::Null>(value)) return std::nullopt;
        return document_.Get<std::string>(value);
    }

    std::vector<int> List(const nrbf::Value& value) const {
        // A null list reads as an empty one.
        if (std::holds_alternative<nrbf::Null>(value)) return {};
        const nrbf::Instance& list = Record(kListClassStem, value);
        const auto& items = document_.Get<nrbf::Int32Array>(list.Member("_items"));
        const int size = nrbf::As<int>(list.Member("_size"));
        // A backing array may have spare room: with four elements and a size of 3, only the first
        // three are dishes. A size of -1 or 5 is refused here, before it could move the end
        // iterator outside the array.
        if (size < 0 || std::cmp_greater(size, items.size())) throw nrbf::Error("a list is longer than its array");
        return {items.begin(), items.begin() + size};
    }

    // The result refers into the reader's own document and must not be used after the reader is
    // gone.
    const nrbf::Instance& Record(std::string_view className, const nrbf::Value& value) const {
        const auto& instance = document_.Get<nrbf::Instance>(value);
        // No known name begins another, and the list is known only by its beginning.
        if (!instance.type->name.starts_with(className)) throw nrbf::Error("a record is of the wrong class");
        return instance;
    }

    template <class Surrogate>
    auto Through(const nrbf::Value& value) const {
        // The surrogate supplies both the class name to check and the conversion, so the return
        // type follows from it.
        return Surrogate::Read(Record(Surrogate::kClassName, value));
    }

private:
    static bool IsKnown(std::string_view name) {
        // The game's own names must match in full here, because Record compares beginnings only: a
        // class named "PlayerDataX" would pass there but is refused at this point.
        return name == kPlayerClass || name == kKitchenClass || name == Vector3Surrogate::kClassName ||
               name == QuaternionSurrogate::kClassName || name.starts_with(kListClassStem);
    }

    nrbf::Document document_;
};

}  // namespace

std::string SaveSerializer::Serialize(const PlayerData& record) const {
    RecordWriter out;
    // A braced list is evaluated from left to right, so the nested objects enter the document in
    // member order, and the player's record comes after all of them.
    const nrbf::Members members = {
        {"name", out.Text(record.name)},
        {"cash", record.cash},
        {"day", record.day},
        {"totalServedOrders", record.totalServedOrders},
        {"responsibilityPoints", record.responsibilityPoints},
        {"playerRating", record.playerRating},
        {"playerLevel", record.playerLevel},
        {"playerPosition", out.Record(Vector3Surrogate::kClassName, Vector3Surrogate::Write(record.playerPosition))},
        {"playerRotation",
         out.Record(QuaternionSurrogate::kClassName, QuaternionSurrogate::Write(record.playerRotation))},
        {"isFirstSpawn", record.isFirstSpawn},
        {"menuItems", out.List(record.menuItems)},
    };
    return out.Finish(out.Record(kPlayerClass, members));
}

std::string SaveSerializer::Serialize(const KitchenData& record) const {
    RecordWriter out;
    const nrbf::Members members = {
        {"buyableItems", out.Text(record.buyableItems)},
        {"kitchenMenu", out.List(record.kitchenMenu)},
    };
    return out.Finish(out.Record(kKitchenClass, members));
}

std::string SaveSerializer::Serialize(const std::string& text) const {
    RecordWriter out;
    // The string itself is the root, with no record around it.
    return out.Finish(out.Text(text));
}

// Values come back as they were stored; SerializationManager::Load brings them into range
// afterwards.
template <>
PlayerData SaveSerializer::Deserialize(std::string_view bytes) const {
    const RecordReader in(bytes);
    const nrbf::Instance& root = in.Record(kPlayerClass, in.Root());
    PlayerData record;
    // A null name becomes an empty one, not the default that a new record starts with.
    record.name = in.Text(root.Member("name")).value_or("");
    record.cash = nrbf::As<int>(root.Member("cash"));
    record.day = nrbf::As<int>(root.Member("day"));
    record.totalServedOrders = nrbf::As<int>(root.Member("totalServedOrders"));
    record.responsibilityPoints = nrbf::As<int>(root.Member("responsibilityPoints"));
    record.playerRating = nrbf::As<float>(root.Member("playerRating"));
    record.playerLevel = nrbf::As<float>(root.Member("playerLevel"));
    record.playerPosition = in.Through<Vector3Surrogate>(root.Member("playerPosition"));
    record.playerRotation = in.Through<QuaternionSurrogate>(root.Member("playerRotation"));
    record.isFirstSpawn = nrbf::As<bool>(root.Member("isFirstSpawn"));
    record.menuItems = in.List(root.Member("menuItems"));
    return record;
}

template <>
KitchenData SaveSerializer::Deserialize(std::string_view bytes) const {
    const RecordReader in(bytes);
    const nrbf::Instance& root = in.Record(kKitchenClass, in.Root());
    KitchenData record;
    // Stays optional, so a null text and an empty one remain distinct through a save and a load.
    record.buyableItems = in.Text(root.Member("buyableItems"));
    record.kitchenMenu = in.List(root.Member("kitchenMenu"));
    return record;
}

template <>
std::string SaveSerializer::Deserialize(std::string_view bytes) const {
    const RecordReader in(bytes);
    return *in.Text(in.Root());
}

}  // namespace ember
