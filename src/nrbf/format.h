#pragma once

#include <cstdint>

/// The numbers of the wire format that the reader and the writer share.
namespace nrbf {

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// A string's length comes seven bits a byte, lowest first; the top bit says that another byte follows.
constexpr int kLengthBitsPerByte = 7;
constexpr std::uint8_t kLengthContinues = 0x80;

enum class RecordType : std::uint8_t {
    serializedStreamHeader = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    binaryObjectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    binaryLibrary = 12,
    arraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    libraryClass = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { boolean = 1, int32 = 8, single = 11 };

enum class BinaryArrayType : std::uint8_t { single = 0 };

}  // namespace nrbf
