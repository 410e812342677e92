#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A table in one of the hand-edited TOML files. A key that is missing, or holds the wrong kind of value, is a
/// ContentError that names the file and the key. Keys may be dotted paths.
class DataTable {
public:
    /// The whole of a file in the data folder, such as "items.toml".
    static DataTable Load(std::string_view file);
    /// As Load, from a full path; it needs no running application.
    static DataTable LoadFrom(const std::string& path);

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key) const;
    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    float PositiveFloat(std::string_view key) const;
    std::string String(std::string_view key) const;
    std::vector<int> Ints(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;
    std::vector<DataTable> Tables(std::string_view key) const;

    /// Unless `holds`, a ContentError which says that the key must `requirement`, for instance "be above 0".
    void Require(bool holds, std::string_view key, std::string_view requirement) const;

private:
    struct Node;
    explicit DataTable(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    template <class T>
    T Value(std::string_view key, std::string_view requirement) const;
    /// The paths of the elements of the list at `key`.
    std::vector<std::string> ElementKeys(std::string_view key) const;

    std::shared_ptr<const Node> node_;
};

}  // namespace ember
