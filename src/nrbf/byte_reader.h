#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

/// Takes the format's little-endian values off the front of a buffer. Throws Error rather than pass its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    /// A length-prefixed string, checked to be UTF-8.
    std::string String();
    /// A number of items of at least `itemSize` bytes each, checked to fit in what is left of the buffer.
    std::size_t Count(std::size_t itemSize);

    template <class T>
    T Enum() {
        return static_cast<T>(Byte());
    }

private:
    std::string_view Take(std::uint64_t size);

    std::string_view rest_;
};

}  // namespace nrbf
