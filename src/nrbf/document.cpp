/*
 * Looks up members by name and objects by id, and numbers the objects that are added.
 */
#include "nrbf/document.h"

#include <algorithm>

namespace nrbf {

const Value& Instance::Member(std::string_view name) const {
    const auto found = std::ranges::find(type->memberNames, name);
    if (found == type->memberNames.end()) throw Error("a member is missing: " + std::string(name));
    // Names and values run in parallel, so a name's index is also its value's.
    return values[found - type->memberNames.begin()];
}

Reference Document::Add(Object object) {
    // The map is ordered, so this is one past the highest id: with 1 and 5 present the next is 6,
    // and gaps stay unfilled.
    const ObjectId id = objects.empty() ? 1 : objects.rbegin()->first + 1;
    objects.emplace(id, std::move(object));
    return {id};
}

Reference Document::AddInstance(std::string className, const Members& members, bool isSystem) {
    Class type{.name = std::move(className), .isSystem = isSystem};
    std::vector<Value> values;
    for (const auto& [name, value] : members) {
        type.memberNames.push_back(name);
        values.push_back(value);
    }
    return Add(Instance{std::make_shared<const Class>(std::move(type)), std::move(values)});
}

const Object& Document::Resolve(Reference reference) const {
    const auto found = objects.find(reference.id);
    if (found == objects.end()) throw Error("a reference leads nowhere");
    return found->second;
}

}  // namespace nrbf
