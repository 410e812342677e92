#include "nrbf/reader.h"

#include <bit>
#include <optional>
#include <set>

#include "nrbf/byte_reader.h"
#include "nrbf/format.h"

namespace nrbf {
namespace {

/// Records written inside other records. Writers nest only value types, so real streams stay far below this;
/// without a limit a crafted one would overflow the stack.
constexpr int kMaxDepth = 32;
/// Objects and library declarations in one stream. A record of plain values is a handful of objects (itself, its
/// texts, its lists and their arrays), yet each costs far more memory than its few bytes in the stream: without a
/// limit a stream of tiny records would take many times its own size.
constexpr int kMaxRecords = 256;
/// Members of one class. Plain records have a dozen or so; each costs more memory than its two bytes in the stream.
constexpr std::size_t kMaxMembers = 64;
/// A member costs at least its name's length byte and its type byte.
constexpr std::size_t kMinMemberSize = 2;

/// How a class's instances lie in the stream.
struct Layout {
    std::shared_ptr<const Class> type;
    /// For each member, the type of its bare value; none when the member is a record of its own.
    std::vector<std::optional<PrimitiveType>> primitives;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    Document ReadStream() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::messageEnd; type = NextRecord()) ReadObject(type, 0);
        for (const Reference reference : references_) document_.Resolve(reference);
        return std::move(document_);
    }

private:
    void ReadHeader() {
        if (in_.Enum<RecordType>() != RecordType::serializedStreamHeader) throw Error("the header is missing");
        document_.root = ReadReference();
        in_.Int32();  // The id of the remote-call headers, which an object stream does not have.
        if (in_.Int32() != kMajorVersion || in_.Int32() != kMinorVersion) throw Error("the version is unknown");
    }

    /// A library may be declared in front of any record.
    RecordType NextRecord() {
        for (;;) {
            const auto type = in_.Enum<RecordType>();
            if (type != RecordType::binaryLibrary) return type;
            CountRecord();
            libraries_.insert(in_.Int32());
            document_.library = in_.String();
        }
    }

    Reference ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) throw Error("records are nested too deeply");
        CountRecord();
        const ObjectId id = in_.Int32();
        if (!document_.objects.emplace(id, ReadBody(type, id, depth)).second) throw Error("an id is used twice");
        return {id};
    }

    Object ReadBody(RecordType type, ObjectId id, int depth) {
        switch (type) {
            case RecordType::binaryObjectString: return in_.String();
            case RecordType::arraySinglePrimitive: return ReadElements(in_.Count(sizeof(std::int32_t)));
            case RecordType::binaryArray: return ReadBinaryArray();
            case RecordType::classWithMembersAndTypes: return ReadInstance(ReadLayout(id, false), depth);
            case RecordType::systemClassWithMembersAndTypes: return ReadInstance(ReadLayout(id, true), depth);
            case RecordType::classWithId: return ReadInstance(EarlierLayout(in_.Int32()), depth);
            default: throw Error("a record's type is not supported");
        }
    }

    /// The general array record, in the one shape that means the same as a plain Int32 array.
    Int32Array ReadBinaryArray() {
        if (in_.Enum<BinaryArrayType>() != BinaryArrayType::single || in_.Int32() != 1) {
            throw Error("an array is not a simple row");
        }
        const std::size_t length = in_.Count(sizeof(std::int32_t));
        if (in_.Enum<BinaryType>() != BinaryType::primitive) throw Error("an array does not hold primitives");
        return ReadElements(length);
    }

    Int32Array ReadElements(std::size_t length) {
        if (in_.Enum<PrimitiveType>() != PrimitiveType::int32) throw Error("an array does not hold Int32");
        Int32Array elements(length);
        for (std::int32_t& element : elements) element = in_.Int32();
        return elements;
    }

    const Layout& ReadLayout(ObjectId id, bool isSystem) {
        Class type{.name = in_.String(), .isSystem = isSystem};
        const std::size_t memberCount = in_.Count(kMinMemberSize);
        if (memberCount > kMaxMembers) throw Error("a class has too many members");
        type.memberNames.resize(memberCount);
        for (std::string& name : type.memberNames) name = in_.String();
        std::vector<BinaryType> memberTypes(type.memberNames.size());
        for (BinaryType& memberType : memberTypes) memberType = in_.Enum<BinaryType>();

        Layout layout{.type = std::make_shared<const Class>(std::move(type))};
        for (const BinaryType memberType : memberTypes) layout.primitives.push_back(ReadTypeDetail(memberType));
        if (!isSystem && !libraries_.contains(in_.Int32())) throw Error("a class's library is not declared");

        const auto [stored, isNew] = layouts_.emplace(id, std::move(layout));
        if (!isNew) throw Error("an id is used twice");
        return stored->second;
    }

    /// Only a primitive's detail matters: any other member's record says what it is.
    std::optional<PrimitiveType> ReadTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::primitive: return in_.Enum<PrimitiveType>();
            case BinaryType::primitiveArray: in_.Byte(); break;
            case BinaryType::systemClass: in_.String(); break;
            case BinaryType::libraryClass:
                in_.String();
                in_.Int32();
                break;
            case BinaryType::string:
            case BinaryType::object:
            case BinaryType::objectArray:
            case BinaryType::stringArray: break;
            default: throw Error("a member's type is unknown");
        }
        return std::nullopt;
    }

    const Layout& EarlierLayout(ObjectId id) const {
        const auto found = layouts_.find(id);
        if (found == layouts_.end()) throw Error("a class is used before it is described");
        return found->second;
    }

    Instance ReadInstance(const Layout& layout, int depth) {
        Instance instance{.type = layout.type};
        for (const std::optional<PrimitiveType>& primitive : layout.primitives) {
            instance.values.push_back(primitive ? ReadPrimitive(*primitive) : ReadMemberRecord(depth));
        }
        return instance;
    }

    Value ReadMemberRecord(int depth) {
        switch (const RecordType type = NextRecord()) {
            case RecordType::objectNull: return Null{};
            case RecordType::memberReference: return ReadReference();
            case RecordType::memberPrimitiveTyped: return ReadPrimitive(in_.Enum<PrimitiveType>());
            default: return ReadObject(type, depth + 1);
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::boolean: return in_.Byte() != 0;
            case PrimitiveType::int32: return in_.Int32();
            case PrimitiveType::single: return std::bit_cast<float>(in_.Int32());
            default: throw Error("a primitive's type is not supported");
        }
    }

    void CountRecord() {
        if (++records_ > kMaxRecords) throw Error("a stream holds too many records");
    }

    /// The target may come later in the stream, so it is checked at the end.
    Reference ReadReference() { return references_.emplace_back(Reference{in_.Int32()}); }

    ByteReader in_;
    Document document_;
    std::set<std::int32_t> libraries_;
    std::map<ObjectId, Layout> layouts_;
    std::vector<Reference> references_;
    int records_ = 0;
};

}  // namespace

Document Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace nrbf
