/*
 * Reads a serialized settings file into its JSON form in two passes. RecordParser goes through the
 * bytes once, in file order, and stores the objects it meets by id, leaving references as bare ids
 * because their targets may come later. GraphResolver then starts at the root id and follows those
 * ids along the schema, checking kinds and building the JSON. Both passes count what they take in
 * against fixed limits and report trouble by throwing NrbfError, which ReadKivGraph turns into an
 * error text. The parser must outlive the resolver, which reads its object table by reference.
 */
#include "crosspromo/nrbf/KivGraphReader.h"

#include <deque>
#include <unordered_map>
#include <variant>
#include <vector>

#include "crosspromo/nrbf/ByteReader.h"
#include "crosspromo/nrbf/KivSchema.h"
#include "crosspromo/nrbf/MemberTypes.h"
#include "crosspromo/nrbf/NrbfFormat.h"

namespace kiv::nrbf {

namespace {

using nlohmann::ordered_json;

// An id that has not been looked up: it may name an object further on in the file, or none at all,
// which Target finds out in the second pass.
struct ObjectRef {
    std::int32_t id;
};
// A member or element as the file gives it: null, an integer, or an object by id.
using Value = std::variant<std::monostate, std::int32_t, ObjectRef>;

// The members run parallel to schema->members, one value for each in the same order, and
// ResolveClass indexes both with the same number.
struct ClassObject {
    const ClassSchema* schema;
    std::vector<Value> members;
};
// The elements live in an array object of their own, which items refers to; size says how many of
// its leading elements are in use.
struct ListObject {
    MemberKind kind;
    Value items;
    std::int32_t size;
};
struct ArrayObject {
    MemberKind kind;  // StringList for string[], AppList for AppData_Struct[]
    std::vector<Value> elements;
};
using Object = std::variant<std::string, ClassObject, ListObject, ArrayObject>;

// What a ClassWithId record borrows from an earlier class record: one of the service's classes or a list.
struct ClassMetadata {
    // Null marks the metadata of a list, and only then does listKind count.
    const ClassSchema* schema = nullptr;
    MemberKind listKind = MemberKind::StringList;
};

// First pass: every record of the file into a table of objects by id, checking each class against the
// known graph as it comes.
class RecordParser {
public:
    explicit RecordParser(std::span<const std::uint8_t> bytes) : m_In(bytes) {}

    // Reads the header, then top-level records until MessageEnd; a file without that record runs
    // into the reader's end check. The root's id is returned without a lookup, as its object comes
    // after the header.
    std::int32_t Parse() {
        if (static_cast<RecordType>(m_In.ReadByte()) != RecordType::SerializedStreamHeader)
            m_In.Fail("the file does not start with a serialization header");
        const std::int32_t rootId = m_In.ReadInt32();
        m_In.ReadInt32();  // the header id, which nothing refers to
        const std::int32_t major = m_In.ReadInt32();
        const std::int32_t minor = m_In.ReadInt32();
        if (major != 1 || minor != 0) m_In.Fail("the format version is not 1.0");
        for (;;) {
            CountRecord();
            const auto type = static_cast<RecordType>(m_In.ReadByte());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            // The returned value is dropped, because a top-level object is found later through its
            // id in m_Objects. Nesting starts again at 0 for each of them.
            ReadObjectRecord(type, 0);
        }
        return rootId;
    }

    const std::unordered_map<std::int32_t, Object>& Objects() const { return m_Objects; }

private:
    void CountRecord() {
        // Nulls, references and library records count as well as objects, so this bounds the
        // number of records the first pass handles.
        if (++m_Records > kMaxRecords) m_In.Fail("the file holds more than the allowed number of records");
    }

    void ReadLibrary() {
        const std::int32_t id = m_In.ReadInt32();
        std::string name = m_In.ReadString(kMaxStringBytes);
        // emplace leaves an existing entry alone and reports false, so a repeated id cannot change
        // the library that earlier classes were checked against.
        if (!m_Libraries.emplace(id, std::move(name)).second) m_In.Fail("a library id is used twice");
    }

    // The check runs while the class is being read, so a library has to be declared before the
    // first class that names it.
    void CheckKivLibrary(std::int32_t libraryId) const {
        const auto found = m_Libraries.find(libraryId);
        if (found == m_Libraries.end()) m_In.Fail("a class names an undeclared library");
        if (found->second != kLibraryName)
            m_In.Fail("a class of the library \"" + found->second + "\" is not allowed");
    }

    // Takes over the finished object. A container is registered after its contents, so objects
    // written inside it enter the table first.
    void Register(std::int32_t id, Object object) {
        if (id == 0) m_In.Fail("an object has the id 0");
        if (!m_Objects.emplace(id, std::move(object)).second) m_In.Fail("an object id is used twice");
    }

    // A record that makes an object; the value that refers to it.
    Value ReadObjectRecord(RecordType type, std::size_t depth) {
        // Objects written in place are read by recursion, so this bounds the call stack. A
        // top-level record has depth 0, each level inside adds one, and kMaxNesting itself is
        // still allowed.
        if (depth > kMaxNesting) m_In.Fail("records are nested too deeply");
        switch (type) {
            case RecordType::ClassWithMembersAndTypes:
                return ReadClassWithTypes(depth);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadSystemClassWithTypes(depth);
            case RecordType::ClassWithId:
                return ReadClassWithId(depth);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = m_In.ReadInt32();
                Register(id, m_In.ReadString(kMaxStringBytes));
                return ObjectRef{id};
            }
            case RecordType::ArraySingleString:
                return ReadStringArray(depth);
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            default:
                m_In.Fail("a record of type " + std::to_string(static_cast<int>(type)) +
                          " is not expected here");
        }
    }

    // A member or element value: a reference, a null, or an object written in place (after any library
    // it needs).
    Value ReadValueRecord(std::size_t depth) {
        for (;;) {
            CountRecord();
            const auto type = static_cast<RecordType>(m_In.ReadByte());
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    return std::monostate{};
                case RecordType::MemberReference:
                    return ObjectRef{m_In.ReadInt32()};
                default:
                    return ReadObjectRecord(type, depth + 1);
            }
        }
    }

    std::vector<std::string> ReadMemberNames() {
        const std::int32_t count = m_In.ReadInt32();
        // Checked before the loop, so a negative or huge count reads no names; 64 passes and 65
        // fails.
        if (count < 0 || count > 64) m_In.Fail("a class has " + std::to_string(count) + " members");
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < count; ++i)
            names.push_back(m_In.ReadString(kMaxStringBytes));
        return names;
    }

    // The member type information, as written, with the library of each Class member checked.
    std::vector<MemberType> ReadMemberTypes(std::size_t count) {
        // The format gives the type bytes of all members first and then the extra information of
        // those that have any, hence the two loops. For Primitive, String and Class that is three
        // type bytes, then one primitive byte, nothing for the string, and a class name with its
        // library id.
        std::vector<BinaryType> binaryTypes;
        for (std::size_t i = 0; i < count; ++i)
            binaryTypes.push_back(static_cast<BinaryType>(m_In.ReadByte()));
        std::vector<MemberType> types;
        for (const BinaryType binaryType : binaryTypes) {
            MemberType type{binaryType};
            switch (binaryType) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    type.primitive = static_cast<PrimitiveType>(m_In.ReadByte());
                    break;
                case BinaryType::SystemClass:
                    type.className = Keep(m_In.ReadString(kMaxStringBytes));
                    break;
                case BinaryType::Class:
                    type.className = Keep(m_In.ReadString(kMaxStringBytes));
                    CheckKivLibrary(m_In.ReadInt32());
                    break;
                // These types carry no extra information; reading anything here would put the
                // cursor out of step for the members that follow.
                case BinaryType::String:
                case BinaryType::Object:
                case BinaryType::ObjectArray:
                case BinaryType::StringArray:
                    break;
                default:
                    m_In.Fail("unknown member type " + std::to_string(static_cast<int>(binaryType)));
            }
            types.push_back(type);
        }
        return types;
    }

    // Class names read from the file, kept alive for the member types that view them.
    std::string_view Keep(std::string text) { return m_ClassNames.emplace_back(std::move(text)); }

    // Names is either the vector built from a schema or kListMemberNames. The order has to match
    // too, because the values follow by position and without names.
    template <class Names>
    void CheckMembers(const std::string& className, const std::vector<std::string>& names,
                      const Names& expected, const std::vector<MemberType>& types,
                      const std::vector<MemberType>& expectedTypes) {
        // Comparing the sizes first keeps expected[i] in range, and the loop stops at the first
        // difference.
        bool same = names.size() == std::size(expected) && types == expectedTypes;
        for (std::size_t i = 0; same && i < names.size(); ++i)
            same = names[i] == expected[i];
        if (!same) m_In.Fail("the class " + className + " does not have the expected members");
    }

    // The file's description must match the schema exactly, because ReadClassValues then reads by
    // the schema and not by what the file declared.
    Value ReadClassWithTypes(std::size_t depth) {
        const std::int32_t id = m_In.ReadInt32();
        const std::string name = m_In.ReadString(kMaxStringBytes);
        const ClassSchema* schema = FindKivClass(name);
        if (schema == nullptr) m_In.Fail("the class \"" + name + "\" is not part of the settings record");
        const std::vector<std::string> names = ReadMemberNames();
        const std::vector<MemberType> types = ReadMemberTypes(names.size());
        std::vector<std::string_view> expected;
        for (const MemberSchema& member : schema->members)
            expected.push_back(member.name);
        CheckMembers(name, names, expected, types, MemberTypesOf(*schema));
        CheckKivLibrary(m_In.ReadInt32());
        // Stored before the values are read, so that a record nested in them can already borrow
        // this description through the id.
        m_Metadata[id] = ClassMetadata{schema};
        return ReadClassValues(id, *schema, depth);
    }

    // The two list classes are the only system classes accepted. Their name decides the kind,
    // which fixes the expected type of the array member and is later compared with the kind the
    // schema asks for.
    Value ReadSystemClassWithTypes(std::size_t depth) {
        const std::int32_t id = m_In.ReadInt32();
        const std::string name = m_In.ReadString(kMaxStringBytes);
        MemberKind kind;
        if (name == kStringListClass) {
            kind = MemberKind::StringList;
        } else if (name == kAppListClass) {
            kind = MemberKind::AppList;
        } else {
            m_In.Fail("the class \"" + name + "\" is not part of the settings record");
        }
        const std::vector<std::string> names = ReadMemberNames();
        const std::vector<MemberType> types = ReadMemberTypes(names.size());
        CheckMembers(name, names, kListMemberNames, types, ListMemberTypes(kind));
        m_Metadata[id] = ClassMetadata{nullptr, kind};
        return ReadListValues(id, kind, depth);
    }

    // The record gives its own id, then the id of an earlier object of the same class, and then
    // its values at once, with no names or types. Unlike a member reference, the second id cannot
    // point forward, since the values cannot be read without the description.
    Value ReadClassWithId(std::size_t depth) {
        const std::int32_t id = m_In.ReadInt32();
        const auto found = m_Metadata.find(m_In.ReadInt32());
        if (found == m_Metadata.end()) m_In.Fail("a class record refers to metadata that was not given");
        const ClassMetadata metadata = found->second;
        if (metadata.schema != nullptr) return ReadClassValues(id, *metadata.schema, depth);
        return ReadListValues(id, metadata.listKind, depth);
    }

    Value ReadClassValues(std::int32_t id, const ClassSchema& schema, std::size_t depth) {
        ClassObject object{&schema, {}};
        for (const MemberSchema& member : schema.members) {
            // An integer stands in the file as four bare bytes, while a member of another kind
            // starts with a record type byte. Mixing them up would misread everything after it.
            if (member.kind == MemberKind::Int32) {
                object.members.emplace_back(m_In.ReadInt32());
            } else {
                object.members.push_back(ReadValueRecord(depth));
            }
        }
        // Registered once it is complete. A member that refers back to this id still reads without
        // trouble, as this pass does not follow references.
        Register(id, std::move(object));
        return ObjectRef{id};
    }

    Value ReadListValues(std::int32_t id, MemberKind kind, std::size_t depth) {
        // The values come in member order: the array, the size, the version. The version has to be
        // consumed although it is not kept, or the next record would start four bytes early.
        ListObject list{kind, ReadValueRecord(depth), 0};
        list.size = m_In.ReadInt32();
        m_In.ReadInt32();  // _version only guards enumerators
        Register(id, std::move(list));
        return ObjectRef{id};
    }

    std::size_t ReadArrayLength() {
        const std::int32_t length = m_In.ReadInt32();
        // The sign is tested before the cast, which would turn a negative length into a huge
        // size_t.
        if (length < 0 || static_cast<std::size_t>(length) > kMaxArrayLength)
            m_In.Fail("an array of " + std::to_string(length) + " elements is out of bounds");
        // Runs of nulls cost the file a few bytes for any number of elements, so all arrays share a budget.
        m_Elements += static_cast<std::size_t>(length);
        if (m_Elements > kMaxElements) m_In.Fail("the file's arrays hold more elements than allowed");
        return static_cast<std::size_t>(length);
    }

    // Elements, where runs of nulls may come as one record.
    std::vector<Value> ReadElements(std::size_t length, std::size_t depth) {
        std::vector<Value> elements;
        while (elements.size() < length) {
            // Only a peek, because ReadValueRecord needs to find the type byte of an ordinary
            // element still in place; the branch for runs consumes it itself.
            const auto type = static_cast<RecordType>(m_In.PeekByte());
            if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
                CountRecord();
                m_In.ReadByte();
                const std::int64_t run =
                    type == RecordType::ObjectNullMultiple256 ? m_In.ReadByte() : m_In.ReadInt32();
                // With a length of 5 and two elements read, a run of 3 fills the array and a run
                // of 4 fails. A run of 0 is refused as well, so each turn of the loop adds at
                // least one element.
                if (run <= 0 || static_cast<std::size_t>(run) > length - elements.size())
                    m_In.Fail("a run of nulls does not fit its array");
                // The added elements are std::monostate, the variant's first alternative, which
                // stands for null.
                elements.resize(elements.size() + static_cast<std::size_t>(run));
                continue;
            }
            elements.push_back(ReadValueRecord(depth));
        }
        return elements;
    }

    Value ReadStringArray(std::size_t depth) {
        const std::int32_t id = m_In.ReadInt32();
        const std::size_t length = ReadArrayLength();
        // An element may still be an object of another kind here; ResolveString finds that out
        // when it asks for text.
        Register(id, ArrayObject{MemberKind::StringList, ReadElements(length, depth)});
        return ObjectRef{id};
    }

    Value ReadBinaryArray(std::size_t depth) {
        const std::int32_t id = m_In.ReadInt32();
        if (static_cast<BinaryArrayType>(m_In.ReadByte()) != BinaryArrayType::Single)
            m_In.Fail("only single-dimension arrays are expected");
        if (m_In.ReadInt32() != 1) m_In.Fail("only arrays of rank 1 are expected");
        const std::size_t length = ReadArrayLength();
        // The element type is laid out like the type of a single class member, so the same method
        // reads it with a count of 1.
        const std::vector<MemberType> elementType = ReadMemberTypes(1);
        if (elementType.front() != MemberType{BinaryType::Class, PrimitiveType::Int32, AppDataSchema().name})
            m_In.Fail("an array of a type other than the game list's is not expected");
        Register(id, ArrayObject{MemberKind::AppList, ReadElements(length, depth)});
        return ObjectRef{id};
    }

    ByteReader m_In;
    // Both totals run over the whole file and are not reset between objects or arrays.
    std::size_t m_Records = 0;
    std::size_t m_Elements = 0;
    std::unordered_map<std::int32_t, std::string> m_Libraries;
    // Keyed by the id of the object that brought the description, so a key here is also an object
    // id.
    std::unordered_map<std::int32_t, ClassMetadata> m_Metadata;
    std::unordered_map<std::int32_t, Object> m_Objects;
    // A deque leaves its strings where they are when one is added at the end. A vector would move
    // them as it grows, and the views in MemberType would dangle.
    std::deque<std::string> m_ClassNames;
};

// Second pass: from the root along the record's shape, which fixes what every reference must point to.
// The shape has no loops, so neither can the walk; shared strings are counted each time they are used.
class GraphResolver {
public:
    explicit GraphResolver(const std::unordered_map<std::int32_t, Object>& objects) : m_Objects(objects) {}

    // Wrapping the id as a reference sends the root through the same checks as a member, so a
    // missing root or one of another class fails there.
    ordered_json ResolveRoot(std::int32_t rootId) {
        return ResolveClass(ObjectRef{rootId}, KivDataSchema(), "the root");
    }

private:
    [[noreturn]] static void Fail(const std::string& reason) { throw NrbfError(reason); }

    // Follows a reference to an object that must hold the alternative T. Null counts as not being
    // a reference, so callers that accept null test for it first. The result points into the
    // object table and is not a copy.
    template <class T>
    const T& Target(const Value& value, const std::string& where) const {
        const auto* ref = std::get_if<ObjectRef>(&value);
        if (ref == nullptr) Fail(where + " is not an object reference");
        const auto found = m_Objects.find(ref->id);
        if (found == m_Objects.end())
            Fail(where + " refers to the missing object " + std::to_string(ref->id));
        const auto* target = std::get_if<T>(&found->second);
        if (target == nullptr) Fail(where + " refers to an object of the wrong kind");
        return *target;
    }

    ordered_json ResolveClass(const Value& value, const ClassSchema& schema, const std::string& where) {
        if (std::holds_alternative<std::monostate>(value)) {
            if (schema.valueType) Fail(where + " is null but is a value type");
            return nullptr;
        }
        const ClassObject& object = Target<ClassObject>(value, where);
        // Schemas are compared by address, so FindKivClass, the schema functions and member.record
        // must all lead to the same schema objects; an equal copy would count as a different
        // class.
        if (object.schema != &schema)
            Fail(where + " is a " + std::string(object.schema->name) + ", not a " + std::string(schema.name));
        ordered_json json = ordered_json::object();
        for (std::size_t i = 0; i < schema.members.size(); ++i) {
            const MemberSchema& member = schema.members[i];
            json[std::string(member.name)] =
                ResolveMember(object.members[i], member, std::string(member.name));
        }
        return json;
    }

    ordered_json ResolveMember(const Value& value, const MemberSchema& member, const std::string& where) {
        // Counts visits and not objects: a list that several members refer to costs its values
        // each time, so the limit holds for the JSON that is built and not just for the file.
        if (++m_Values > kMaxResolvedValues) Fail("the record grows beyond the allowed number of values");
        switch (member.kind) {
            case MemberKind::String:
                return ResolveString(value, where);
            case MemberKind::Int32:
                // The integer is sure to be there: ReadClassValues stores one for each Int32
                // member, and ResolveClass has matched the object's schema by now.
                return std::get<std::int32_t>(value);
            case MemberKind::Record:
                return ResolveClass(value, *member.record, where);
            case MemberKind::StringList:
            case MemberKind::AppList:
                return ResolveList(value, member.kind, where);
        }
        Fail(where + " has no known kind");
    }

    ordered_json ResolveString(const Value& value, const std::string& where) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const std::string& text = Target<std::string>(value, where);
        // Each use copies the text into the JSON, so a string of 1000 bytes that 50 elements refer
        // to adds 50000 here.
        m_TextBytes += text.size();
        if (m_TextBytes > kMaxResolvedTextBytes) Fail("the record's text grows beyond the allowed size");
        return text;
    }

    ordered_json ResolveList(const Value& value, MemberKind kind, const std::string& where) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const ListObject& list = Target<ListObject>(value, where);
        if (list.kind != kind) Fail(where + " is a list of the wrong element type");
        // The list itself may be null but its array may not, so even an empty list needs an array
        // object to refer to.
        const ArrayObject& items = Target<ArrayObject>(list.items, where + "._items");
        if (items.kind != kind) Fail(where + "._items is an array of the wrong element type");
        // The array may be longer than the list, as spare capacity. With 8 elements and a size of
        // 3 only the first three are resolved, and nulls in the other five do no harm; a size of 8
        // passes and 9 fails.
        if (list.size < 0 || static_cast<std::size_t>(list.size) > items.elements.size())
            Fail(where + " has a size outside its array");
        ordered_json json = ordered_json::array();
        for (std::size_t i = 0; i < static_cast<std::size_t>(list.size); ++i) {
            const std::string element = where + "[" + std::to_string(i) + "]";
            // Counts the entry itself; the members of a game entry are counted on top of that in
            // ResolveMember.
            if (++m_Values > kMaxResolvedValues) Fail("the record grows beyond the allowed number of values");
            json.push_back(kind == MemberKind::StringList
                               ? ResolveString(items.elements[i], element)
                               : ResolveClass(items.elements[i], AppDataSchema(), element));
        }
        return json;
    }

    const std::unordered_map<std::int32_t, Object>& m_Objects;
    std::size_t m_TextBytes = 0;
    std::size_t m_Values = 0;
};

}  // namespace

GraphReadResult ReadKivGraph(std::span<const std::uint8_t> bytes) {
    // Tested before any parsing, so a file that is too large costs no work; one of exactly
    // kMaxFileBytes is still read.
    if (bytes.size() > kMaxFileBytes) return {std::nullopt, "the file is larger than a settings file can be"};
    try {
        RecordParser parser(bytes);
        const std::int32_t rootId = parser.Parse();
        GraphResolver resolver(parser.Objects());
        // The JSON holds its own copies of keys and text, so it stays valid after the parser and
        // the input bytes are gone.
        return {resolver.ResolveRoot(rootId), {}};
    } catch (const NrbfError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace kiv::nrbf
