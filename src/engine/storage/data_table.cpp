/*
 * Answers typed questions about a parsed TOML document and turns a mismatch into an error with the
 * file and the key's path. A table is a small shared node: the document, the file's name and a
 * prefix. A nested table is a longer prefix over the same document. The getters look values up
 * through Value or list elements through ElementKeys, and both report through Require.
 */
#include "engine/storage/data_table.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/application.h"
#include "engine/content_error.h"

namespace ember {

struct DataTable::Node {
    // Shared with the tables made from this one, so a nested table may outlive its parent.
    std::shared_ptr<const toml::table> document;
    std::string file;
    std::string prefix;  ///< The path of this table in the document, with a closing dot; empty at the top.

    // With the prefix "shop." and the key "price" this looks up "shop.price".
    auto At(std::string_view key) const { return document->at_path(prefix + std::string(key)); }
};

DataTable DataTable::Load(std::string_view file) {
    return LoadFrom(App().ContentPath("data/") + std::string(file));
}

DataTable DataTable::LoadFrom(const std::string& path) {
    try {
        return DataTable(std::make_shared<Node>(Node{std::make_shared<toml::table>(toml::parse_file(path)), path}));
    } catch (const toml::parse_error& error) {
        throw ContentError(fmt::format("{}, line {}: {}", path, error.source().begin.line, error.description()));
    }
}

void DataTable::Require(bool holds, std::string_view key, std::string_view requirement) const {
    if (!holds) throw ContentError(fmt::format("{}: {}{} must {}", node_->file, node_->prefix, key, requirement));
}

// An absent key and a value that does not convert to T both give an empty optional, so one check
// covers both. It has to come before the dereference.
template <class T>
T DataTable::Value(std::string_view key, std::string_view requirement) const {
    const std::optional<T> value = node_->At(key).value<T>();
    Require(value.has_value(), key, requirement);
    return *value;
}

bool DataTable::Has(std::string_view key) const {
    return static_cast<bool>(node_->At(key));
}

bool DataTable::Bool(std::string_view key) const {
    return Value<bool>(key, "be true or false");
}

int DataTable::Int(std::string_view key) const {
    return Value<int>(key, "be a whole number");
}

float DataTable::Float(std::string_view key) const {
    return Value<float>(key, "be a number");
}

float DataTable::PositiveFloat(std::string_view key) const {
    const float value = Float(key);
    // The comparison is false for NaN as well, so that is refused along with 0 and the negative
    // numbers.
    Require(value > 0, key, "be above 0");
    return value;
}

std::string DataTable::String(std::string_view key) const {
    return Value<std::string>(key, "be a text");
}

// A list of two at "sizes" gives "sizes[0]" and "sizes[1]". The getters take these as keys, so an
// error in an element names its index. An empty list gives no keys.
std::vector<std::string> DataTable::ElementKeys(std::string_view key) const {
    const toml::array* list = node_->At(key).as_array();
    Require(list != nullptr, key, "be a list");
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < list->size(); ++i) keys.push_back(fmt::format("{}[{}]", key, i));
    return keys;
}

std::vector<int> DataTable::Ints(std::string_view key) const {
    std::vector<int> values;
    for (const std::string& element : ElementKeys(key)) values.push_back(Int(element));
    return values;
}

std::vector<std::string> DataTable::Strings(std::string_view key) const {
    std::vector<std::string> values;
    for (const std::string& element : ElementKeys(key)) values.push_back(String(element));
    return values;
}

std::vector<DataTable> DataTable::Tables(std::string_view key) const {
    std::vector<DataTable> tables;
    for (const std::string& element : ElementKeys(key)) {
        Require(node_->At(element).is_table(), element, "be a table");
        // Under the prefix "shop." the element "items[1]" makes the new prefix "shop.items[1].",
        // to which the new table's keys are appended.
        const Node table{node_->document, node_->file, node_->prefix + element + "."};
        tables.push_back(DataTable(std::make_shared<Node>(table)));
    }
    return tables;
}

}  // namespace ember
