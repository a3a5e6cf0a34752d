/*
 * Writes the record graph in one forward pass. Records, lists and arrays go out first as
 * references and follow later from a queue, while strings and the app structs are written in
 * place. Write puts the root in the queue and drains it, and the functions it calls add what they
 * refer to. They all draw ids from one counter, so the order of the calls decides the numbers in
 * the file. Three maps remember the class descriptions, strings and empty arrays that already have
 * an id, so later uses become short references.
 */
#include "crosspromo/nrbf/KivGraphWriter.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "crosspromo/nrbf/ByteWriter.h"
#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/nrbf/KivSchema.h"
#include "crosspromo/nrbf/MemberTypes.h"
#include "crosspromo/nrbf/NrbfFormat.h"

namespace kiv::nrbf {

namespace {

using nlohmann::ordered_json;

// Capacity and change count of a list as .NET leaves them: the catalogue is filled one app at a time
// (capacity 4, doubling), the group lists in one AddRange (capacity at least 4, changed once).
struct ListShape {
    std::int32_t capacity;
    std::int32_t version;
};

// Five apps give capacity 8 (4, doubled once) and version 5; five strings give 5 and 1, and two
// strings give 4 and 1. An empty list gives 0 and 0, which WriteList takes as the sign to use the
// shared array.
ListShape ShapeOf(MemberKind kind, std::size_t count) {
    const auto size = static_cast<std::int32_t>(count);
    if (size == 0) return {0, 0};
    if (kind == MemberKind::StringList) return {std::max(4, size), 1};
    std::int32_t capacity = 4;
    while (capacity < size)
        capacity *= 2;
    return {capacity, size};
}

// An object whose id has been handed out by a reference and whose record comes later, as .NET queues
// them: breadth first, in the order the references were written.
struct Pending {
    enum class What { Record, List, Array } what;
    std::int32_t id;
    // Points into the graph given to Write, so that graph must stay alive and unchanged until the
    // queue is empty.
    const ordered_json* json;
    const ClassSchema* schema = nullptr;  // Record
    MemberKind listKind = MemberKind::StringList;
};

class GraphWriter {
public:
    // Meant for one call per writer, since the counter and the maps keep their values afterwards.
    std::vector<std::uint8_t> Write(const ordered_json& root) {
        const std::int32_t rootId = NextId();
        m_Out.WriteByte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        m_Out.WriteInt32(rootId);
        // The header id, then the format's major and minor version, 1 and 0.
        m_Out.WriteInt32(-1);
        m_Out.WriteInt32(1);
        m_Out.WriteInt32(0);
        m_Queue.push_back({Pending::What::Record, rootId, &root, &KivDataSchema()});
        while (!m_Queue.empty()) {
            // Taken as a copy, because pop_front destroys the front element before it is used.
            const Pending next = m_Queue.front();
            m_Queue.pop_front();
            switch (next.what) {
                case Pending::What::Record:
                    WriteClass(next.id, *next.schema, *next.json);
                    break;
                case Pending::What::List:
                    WriteList(next.id, next.listKind, *next.json);
                    break;
                case Pending::What::Array:
                    WriteArray(next.id, next.listKind, *next.json);
                    break;
            }
        }
        m_Out.WriteByte(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return m_Out.TakeBytes();
    }

private:
    std::int32_t NextId() { return m_NextId++; }

    void WriteRecordType(RecordType type) { m_Out.WriteByte(static_cast<std::uint8_t>(type)); }

    // Writes the library record on the first call and returns the same id after that; 0 means not
    // yet written, as ids start at 1. The first call must fall between two records, because it
    // puts a whole record into the output.
    std::int32_t LibraryId() {
        if (m_LibraryId == 0) {
            m_LibraryId = NextId();
            WriteRecordType(RecordType::BinaryLibrary);
            m_Out.WriteInt32(m_LibraryId);
            m_Out.WriteString(kLibraryName);
        }
        return m_LibraryId;
    }

    void WriteReference(std::int32_t id) {
        WriteRecordType(RecordType::MemberReference);
        m_Out.WriteInt32(id);
    }

    // Uses the shortest form for the run: 1 needs no count, 2 to 255 fit in one byte, and 256 or
    // more take four. Callers pass at least 1.
    void WriteNulls(std::size_t count) {
        if (count == 1) {
            WriteRecordType(RecordType::ObjectNull);
        } else if (count < 256) {
            WriteRecordType(RecordType::ObjectNullMultiple256);
            m_Out.WriteByte(static_cast<std::uint8_t>(count));
        } else {
            WriteRecordType(RecordType::ObjectNullMultiple);
            m_Out.WriteInt32(static_cast<std::int32_t>(count));
        }
    }

    // All the type bytes come first, then the extra details in the same order. The app struct's
    // five members give 1 1 1 1 0, then a single 8 for the Int32, as strings have no details.
    void WriteMemberTypes(const std::vector<MemberType>& types) {
        for (const MemberType& type : types)
            m_Out.WriteByte(static_cast<std::uint8_t>(type.binaryType));
        for (const MemberType& type : types) {
            switch (type.binaryType) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    m_Out.WriteByte(static_cast<std::uint8_t>(type.primitive));
                    break;
                case BinaryType::SystemClass:
                    m_Out.WriteString(type.className);
                    break;
                case BinaryType::Class:
                    m_Out.WriteString(type.className);
                    // The library record went out with the root's class head, so this call only
                    // yields the id and does not cut into the current record.
                    m_Out.WriteInt32(LibraryId());
                    break;
                default:
                    break;
            }
        }
    }

    // The class record's head: the full description the first time a class is written, after that a
    // reference to the first object's description.
    template <class Names>
    void WriteClassHead(std::int32_t id, std::map<std::string_view, std::int32_t>::iterator metadata,
                        bool systemClass, std::string_view name, const Names& memberNames,
                        const std::vector<MemberType>& types) {
        // When all four members of the root are present, the two creative groups get the ids 5 and
        // 6. The first is described in full; the second is written as 6 followed by 5.
        if (metadata != m_Metadata.end()) {
            WriteRecordType(RecordType::ClassWithId);
            m_Out.WriteInt32(id);
            m_Out.WriteInt32(metadata->second);
            return;
        }
        // The library comes before the first record that names it.
        const std::int32_t libraryId = LibraryId();
        WriteRecordType(systemClass ? RecordType::SystemClassWithMembersAndTypes
                                    : RecordType::ClassWithMembersAndTypes);
        m_Out.WriteInt32(id);
        m_Out.WriteString(name);
        m_Out.WriteInt32(static_cast<std::int32_t>(std::size(memberNames)));
        for (const auto& memberName : memberNames)
            m_Out.WriteString(memberName);
        WriteMemberTypes(types);
        if (!systemClass) m_Out.WriteInt32(libraryId);
        // The key is a view, so the name must outlive the writer; callers pass names from constant
        // schemas and layouts. For the app struct, the stored id is the negative one of the first
        // struct written.
        m_Metadata.emplace(name, id);
    }

    void WriteClass(std::int32_t id, const ClassSchema& schema, const ordered_json& json) {
        std::vector<std::string_view> names;
        for (const MemberSchema& member : schema.members)
            names.push_back(member.name);
        WriteClassHead(id, m_Metadata.find(schema.name), false, schema.name, names, MemberTypesOf(schema));
        // A null json stands for a default struct and is handed down as the value of each member.
        // Otherwise at() throws when a key is absent, so the graph must hold every member of the
        // schema.
        for (const MemberSchema& member : schema.members)
            WriteMember(member, json.is_null() ? json : json.at(std::string(member.name)));
    }

    void WriteMember(const MemberSchema& member, const ordered_json& value) {
        switch (member.kind) {
            case MemberKind::String:
                WriteString(value);
                return;
            case MemberKind::Int32:
                m_Out.WriteInt32(value.is_null() ? 0 : value.get<std::int32_t>());
                return;
            case MemberKind::Record:
                // The id 0 is replaced in WriteQueued, so a null value uses up no id.
                WriteQueued(value, {Pending::What::Record, 0, &value, member.record});
                return;
            case MemberKind::StringList:
            case MemberKind::AppList:
                WriteQueued(value, {Pending::What::List, 0, &value, nullptr, member.kind});
                return;
        }
    }

    // A reference object: null, or a reference now and its record later.
    void WriteQueued(const ordered_json& value, Pending pending) {
        if (value.is_null()) {
            WriteRecordType(RecordType::ObjectNull);
            return;
        }
        // The id is taken now and not when the record is written, so ids follow the order of the
        // references.
        pending.id = NextId();
        WriteReference(pending.id);
        m_Queue.push_back(pending);
    }

    // Equal strings are written once and referred to after, as .NET does for the same string object.
    void WriteString(const ordered_json& value) {
        if (value.is_null()) {
            WriteRecordType(RecordType::ObjectNull);
            return;
        }
        const std::string& text = value.get_ref<const std::string&>();
        // The 0 holds the place until the new text gets its id below. An empty string counts as
        // text here, not as null.
        const auto [known, added] = m_StringIds.emplace(text, 0);
        if (!added) {
            WriteReference(known->second);
            return;
        }
        known->second = NextId();
        WriteRecordType(RecordType::BinaryObjectString);
        m_Out.WriteInt32(known->second);
        m_Out.WriteString(text);
    }

    // The values follow the head in the order of kListMemberNames: array reference, size, version.
    // Three strings give size 3 and version 1, with an array of length 4.
    void WriteList(std::int32_t id, MemberKind kind, const ordered_json& list) {
        const ListLayout& layout = ListLayoutOf(kind);
        WriteClassHead(id, m_Metadata.find(layout.className), true, layout.className, kListMemberNames,
                       ListMemberTypes(kind));
        const ListShape shape = ShapeOf(kind, list.size());
        if (shape.capacity == 0) {
            // Empty lists share their type's one empty array.
            const auto [shared, added] = m_EmptyArrays.emplace(kind, 0);
            if (added) {
                shared->second = NextId();
                m_Queue.push_back({Pending::What::Array, shared->second, &list, nullptr, kind});
            }
            WriteReference(shared->second);
        } else {
            WriteQueued(list, {Pending::What::Array, 0, &list, nullptr, kind});
        }
        m_Out.WriteInt32(static_cast<std::int32_t>(list.size()));
        m_Out.WriteInt32(shape.version);
    }

    void WriteArray(std::int32_t id, MemberKind kind, const ordered_json& list) {
        // The length must match the shape WriteList used, so both ask ShapeOf with the same kind
        // and count.
        const auto capacity = static_cast<std::size_t>(ShapeOf(kind, list.size()).capacity);
        if (kind == MemberKind::StringList) {
            WriteRecordType(RecordType::ArraySingleString);
            m_Out.WriteInt32(id);
            m_Out.WriteInt32(static_cast<std::int32_t>(capacity));
            std::size_t nulls = 0;
            // Null entries and spare slots merge into one run. A list of one string and one null
            // has capacity 4, and gives the string followed by a run of 3 nulls.
            for (std::size_t i = 0; i < capacity; ++i) {
                if (i >= list.size() || list[i].is_null()) {
                    ++nulls;
                    continue;
                }
                if (nulls > 0) WriteNulls(nulls);
                nulls = 0;
                WriteString(list[i]);
            }
            if (nulls > 0) WriteNulls(nulls);
            return;
        }
        WriteRecordType(RecordType::BinaryArray);
        m_Out.WriteInt32(id);
        m_Out.WriteByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        m_Out.WriteInt32(1);
        m_Out.WriteInt32(static_cast<std::int32_t>(capacity));
        WriteMemberTypes({MemberType{BinaryType::Class, PrimitiveType::Int32, AppDataSchema().name}});
        // The unused slots hold default structs: null strings and 0.
        static const ordered_json kDefaultApp = nullptr;
        // Each slot up to the capacity gets a struct: three apps give four, the last one a
        // default.
        for (std::size_t i = 0; i < capacity; ++i) {
            // A value type takes the next id, negated, and is written in place.
            WriteClass(-NextId(), AppDataSchema(), i < list.size() ? list[i] : kDefaultApp);
        }
    }

    ByteWriter m_Out;
    std::int32_t m_NextId = 1;
    std::int32_t m_LibraryId = 0;
    std::deque<Pending> m_Queue;
    std::map<std::string_view, std::int32_t> m_Metadata;  // class name -> the object carrying its description
    std::map<std::string, std::int32_t> m_StringIds;
    std::map<MemberKind, std::int32_t> m_EmptyArrays;
};

}  // namespace

// Each call uses a fresh writer, and `form` outlives it because the queue points into its graph.
// When normalising fails, the bytes stay empty and the error is passed on.
GraphWriteResult WriteKivGraph(const nlohmann::ordered_json& graph) {
    GraphForm form = NormaliseKivGraph(graph);
    if (!form.graph) return {{}, form.error};
    GraphWriter writer;
    return {writer.Write(*form.graph), {}};
}

}  // namespace kiv::nrbf
