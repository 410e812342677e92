/*
 * Gives tests a second way to write save streams, so that the game's writer and reader are checked
 * against something they do not share. The calls append to one string and return the object, so
 * records are chained in the order in which they are to appear, and End closes the stream.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Assembles an MS-NRBF stream field by field, with the format's own numbers and none of the game's code.
struct ForeignStream {
    static constexpr std::string_view kList =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";

    // The stream opens with a header that names the object to be read as the root.
    explicit ForeignStream(int rootId) { Bytes({0}).Ints({rootId, -1, 1, 0}); }

    ForeignStream& Bytes(const std::vector<int>& values) {
        for (const int value : values) bytes += static_cast<char>(value);
        return *this;
    }
    ForeignStream& Ints(const std::vector<std::int32_t>& values) {
        // Lowest byte first: 258 becomes 2, 1, 0, 0. The cast to char in Bytes drops the higher
        // bits of each shifted value.
        for (const std::int32_t value : values) Bytes({value, value >> 8, value >> 16, value >> 24});
        return *this;
    }
    ForeignStream& Floats(const std::vector<float>& values) {
        for (const float value : values) Ints({std::bit_cast<std::int32_t>(value)});
        return *this;
    }
    /// Each shorter than 16,384 bytes.
    ForeignStream& Texts(const std::vector<std::string_view>& texts) {
        for (const std::string_view text : texts) {
            const int size = static_cast<int>(text.size());
            // Seven bits of the length go into each byte, the lower ones first, and adding 128
            // marks that another follows: 300 is written as 172 and 2.
            Bytes(size < 128 ? std::vector{size} : std::vector{size % 128 + 128, size / 128});
            bytes += text;
        }
        return *this;
    }

    ForeignStream& Library(int id, std::string_view name) { return Bytes({12}).Ints({id}).Texts({name}); }
    ForeignStream& String(int id, std::string_view text) { return Bytes({6}).Ints({id}).Texts({text}); }
    ForeignStream& Reference(int id) { return Bytes({9}).Ints({id}); }
    ForeignStream& Null() { return Bytes({10}); }
    ForeignStream& Array(int id, const std::vector<int>& items) {
        return Bytes({15}).Ints({id, static_cast<int>(items.size())}).Bytes({8}).Ints(items);
    }
    /// A class record up to its member types. `record` is 5, or 4 for a system class.
    ForeignStream& Class(int record, int id, std::string_view name, const std::vector<std::string_view>& members) {
        return Bytes({record}).Ints({id}).Texts({name}).Ints({static_cast<int>(members.size())}).Texts(members);
    }
    ForeignStream& List(int id, int arrayId, int size, std::string_view name = kList) {
        Class(4, id, name, {"_items", "_size", "_version"}).Bytes({7, 0, 0, 8, 8, 8});
        // The second number is the version, which simply repeats the size.
        return Reference(arrayId).Ints({size, size});
    }
    /// A kitchen record up to its two values.
    ForeignStream& Kitchen(int id, int libraryId, std::string_view name = "KitchenData") {
        return Class(5, id, name, {"buyableItems", "kitchenMenu"}).Bytes({1, 3}).Texts({kList}).Ints({libraryId});
    }
    // Appends the end record at each call, so it belongs once, at the end of a chain.
    std::string End() { return Bytes({11}).bytes; }

    std::string bytes;
};

}  // namespace ember
