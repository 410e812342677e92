#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The part of the MS-NRBF object format that plain records need: class instances, strings and Int32 arrays,
/// with Boolean, Int32 and Single members.
namespace nrbf {

/// A stream is malformed, or holds something other than what was asked of it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ObjectId = std::int32_t;
using Int32Array = std::vector<std::int32_t>;

/// A null member. It is written as a null string.
struct Null {};

struct Reference {
    ObjectId id = 0;
};

using Value = std::variant<Null, bool, std::int32_t, float, Reference>;

struct Class {
    std::string name;
    bool isSystem = false;  ///< Belongs to the runtime's own library, which a stream does not name.
    std::vector<std::string> memberNames;
};

struct Instance {
    std::shared_ptr<const Class> type;  ///< Shared, so that repeating a class never repeats its names in memory.
    std::vector<Value> values;          ///< One for each of the class's member names.

    /// Throws Error when the class has no such member.
    const Value& Member(std::string_view name) const;
};

using Object = std::variant<std::string, Int32Array, Instance>;
using Members = std::vector<std::pair<std::string, Value>>;

/// The content of one stream. Objects refer to each other by id, so a cyclic graph is harmless.
struct Document {
    std::string library;  ///< The library of the classes that are not the system's.
    Reference root;
    std::map<ObjectId, Object> objects;

    /// Adds an object under the next free id.
    Reference Add(Object object);
    Reference AddInstance(std::string className, const Members& members, bool isSystem = false);

    /// Throws Error when the reference leads nowhere.
    const Object& Resolve(Reference reference) const;

    /// The std::string, Int32Array or Instance that a value refers to. Throws Error when it is anything else.
    template <class T>
    const T& Get(const Value& value) const;
};

/// The alternative T of a Value or an Object. Throws Error when it holds another.
template <class T, class Variant>
const T& As(const Variant& variant) {
    const T* held = std::get_if<T>(&variant);
    if (!held) throw Error("a value has the wrong type");
    return *held;
}

template <class T>
const T& Document::Get(const Value& value) const {
    return As<T>(Resolve(As<Reference>(value)));
}

}  // namespace nrbf
