/*
 * Serializes a document breadth-first from its root. After the header, a queue of objects is
 * drained; writing an instance may queue the objects that its members refer to, and an end record
 * closes the stream. The map from document ids to stream ids tells whether an object has been met
 * before, so shared and cyclic references become one record plus references to it. Objects that
 * the root does not reach are left out.
 */
#include "nrbf/writer.h"

#include <bit>
#include <queue>

#include "nrbf/format.h"

namespace nrbf {
namespace {

/// Libraries and objects are numbered from one counter.
constexpr ObjectId kRootId = 1;
// Takes the number after the root's, so the other objects start at 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

class Writer {
public:
    explicit Writer(const Document& document) : document_(document) {}

    std::string WriteStream() {
        Put(RecordType::serializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        // Entered before the loop, so that a member pointing back at the root becomes a reference
        // and not a second record.
        streamIds_[document_.root.id] = kRootId;
        for (waiting_.push(document_.root); !waiting_.empty(); waiting_.pop()) {
            const Reference next = waiting_.front();
            std::visit([&](const auto& object) { WriteObject(streamIds_[next.id], object); }, document_.Resolve(next));
        }
        Put(RecordType::messageEnd);
        return std::move(out_);
    }

private:
    void WriteObject(ObjectId id, const std::string& text) { Put(RecordType::binaryObjectString, id, text); }

    void WriteObject(ObjectId id, const Int32Array& array) {
        Put(RecordType::arraySinglePrimitive, id, static_cast<std::int32_t>(array.size()), PrimitiveType::int32);
        for (const std::int32_t element : array) Put(element);
    }

    void WriteObject(ObjectId id, const Instance& instance) {
        const Class& type = *instance.type;
        // Has to come before the class record starts, because that record mentions the library's
        // id and cannot hold another record in its description.
        DeclareLibraryFor(instance);
        // The member count comes from the names, but the types and values below come from the
        // values, so both vectors must have the same length.
        Put(type.isSystem ? RecordType::systemClassWithMembersAndTypes : RecordType::classWithMembersAndTypes, id,
            type.name, static_cast<std::int32_t>(type.memberNames.size()));
        for (const std::string& name : type.memberNames) Put(name);
        // All types come first, then all details, then the library, then the values. The types are
        // derived from this instance's values, so each instance carries its own full class
        // description.
        for (const Value& value : instance.values) Put(TypeOf(value));
        for (const Value& value : instance.values) WriteTypeDetail(value);
        if (!type.isSystem) Put(kLibraryId);
        for (const Value& value : instance.values) std::visit([&](auto held) { WriteMember(held); }, value);
    }

    void DeclareLibraryFor(const Instance& instance) {
        bool isNeeded = !instance.type->isSystem;
        // Even a system class needs the library if one of its members is a library class, whose
        // type detail names it.
        for (const Value& value : instance.values) isNeeded |= TypeOf(value) == BinaryType::libraryClass;
        if (!isNeeded || hasLibrary_) return;
        Put(RecordType::binaryLibrary, kLibraryId, document_.library);
        hasLibrary_ = true;
    }

    BinaryType TypeOf(const Value& value) const {
        // Tested first, since the next line would take a null for a primitive.
        if (std::holds_alternative<Null>(value)) return BinaryType::string;
        if (!std::holds_alternative<Reference>(value)) return BinaryType::primitive;
        const Object& object = document_.Resolve(std::get<Reference>(value));
        if (std::holds_alternative<std::string>(object)) return BinaryType::string;
        if (std::holds_alternative<Int32Array>(object)) return BinaryType::primitiveArray;
        return std::get<Instance>(object).type->isSystem ? BinaryType::systemClass : BinaryType::libraryClass;
    }

    static PrimitiveType PrimitiveTypeOf(const Value& value) {
        if (std::holds_alternative<bool>(value)) return PrimitiveType::boolean;
        return std::holds_alternative<float>(value) ? PrimitiveType::single : PrimitiveType::int32;
    }

    void WriteTypeDetail(const Value& value) {
        switch (TypeOf(value)) {
            case BinaryType::primitive: return Put(PrimitiveTypeOf(value));
            case BinaryType::primitiveArray: return Put(PrimitiveType::int32);
            case BinaryType::systemClass: return Put(document_.Get<Instance>(value).type->name);
            case BinaryType::libraryClass: return Put(document_.Get<Instance>(value).type->name, kLibraryId);
            default: return;
        }
    }

    void WriteMember(Null) { Put(RecordType::objectNull); }
    void WriteMember(bool value) { out_ += static_cast<char>(value); }
    // Primitives go out bare, with no record type in front, as the class description has already
    // given their type.
    void WriteMember(std::int32_t value) { Put(value); }
    void WriteMember(float value) { Put(std::bit_cast<std::int32_t>(value)); }

    /// A string is written where it is first used; any other object waits for its turn.
    void WriteMember(Reference reference) {
        // Inserts only if the object is new; otherwise the entry keeps its earlier id and nextId_
        // does not advance.
        const auto [entry, isNew] = streamIds_.try_emplace(reference.id, nextId_);
        if (isNew) {
            ++nextId_;
            const auto* text = std::get_if<std::string>(&document_.Resolve(reference));
            // The string's own record stands in the member's place, so no reference record may
            // follow it.
            if (text) return WriteObject(entry->second, *text);
            waiting_.push(reference);
        }
        // May point forward, to an object that is still in the queue.
        Put(RecordType::memberReference, entry->second);
    }

    // The comma fold runs from left to right, so the order of the arguments is the order of the
    // bytes.
    template <class... Fields>
    void Put(const Fields&... fields) {
        (Append(fields), ...);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Append(Enum value) { out_ += static_cast<char>(value); }

    void Append(std::int32_t value) {
        // Lowest byte first: 0x01020304 becomes 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) out_ += static_cast<char>(value >> shift);
    }

    void Append(const std::string& text) {
        std::size_t length = text.size();
        for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
            // The cast keeps the low eight bits: 300 gives AC here, then 300 >> 7 leaves 02 as the
            // last byte.
            out_ += static_cast<char>(length | kLengthContinues);
        }
        out_ += static_cast<char>(length);
        out_ += text;
    }

    const Document& document_;
    std::string out_;
    std::map<ObjectId, ObjectId> streamIds_;
    std::queue<Reference> waiting_;
    ObjectId nextId_ = kLibraryId + 1;
    bool hasLibrary_ = false;
};

}  // namespace

std::string Write(const Document& document) {
    return Writer(document).WriteStream();
}

}  // namespace nrbf
