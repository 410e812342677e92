/*
 * Decodes integers, counts and strings from the front of a view that shrinks with each read. All
 * reads end in Take, which compares the size with what is left before it hands out bytes. String
 * lengths and item counts are checked against the remaining bytes too, so a false one throws
 * before memory is set aside for it.
 */
#include "nrbf/byte_reader.h"

#include <bit>

#include "nrbf/document.h"
#include "nrbf/format.h"

namespace nrbf {
namespace {

constexpr int kMaxLengthBytes = 5;

bool IsUtf8(std::string_view text) {
    // Indexed by sequence size. A lower code point has a shorter form, so C0 80 (size 2, point 0)
    // is rejected as overlong.
    constexpr char32_t kLowestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        const std::size_t size = std::countl_one(lead);
        if (size == 0) continue;
        if (size == 1 || size > 4 || text.size() - at < size - 1) return false;
        char32_t point = lead & (0x7F >> size);
        for (std::size_t i = 1; i < size; ++i) {
            const auto next = static_cast<std::uint8_t>(text[at++]);
            if (std::countl_one(next) != 1) return false;
            point = point << 6 | (next & 0x3F);
        }
        const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < kLowestOfSize[size] || point > 0x10FFFF || isSurrogate) return false;
    }
    return true;
}

}  // namespace

std::uint8_t ByteReader::Byte() {
    return Take(1).front();
}

std::int32_t ByteReader::Int32() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(bits);
}

std::string ByteReader::String() {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == kMaxLengthBytes) throw Error("a string's length does not end");
        const std::uint8_t byte = Byte();
        // The bytes AC 02 give 0x2C | 2 << 7, which is 300.
        length |= static_cast<std::uint64_t>(byte % kLengthContinues) << (i * kLengthBitsPerByte);
        if (byte < kLengthContinues) break;
    }
    const std::string_view text = Take(length);
    if (!IsUtf8(text)) throw Error("a string is not UTF-8");
    return std::string(text);
}

std::size_t ByteReader::Count(std::size_t itemSize) {
    const std::int32_t count = Int32();
    // Dividing what is left, rather than multiplying the count, cannot overflow.
    if (count < 0 || std::cmp_greater(count, rest_.size() / itemSize)) throw Error("a count exceeds the stream");
    return count;
}

std::string_view ByteReader::Take(std::uint64_t size) {
    if (size > rest_.size()) throw Error("the stream ends early");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

}  // namespace nrbf
