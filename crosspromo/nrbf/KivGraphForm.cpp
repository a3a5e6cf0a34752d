/*
 * Converts between KIV_Data and its ordered JSON form, and completes JSON from outside into that
 * form. The completing walk follows the schema and not the input: NormaliseRecord goes through a
 * class's members, and NormaliseMember chooses by kind and recurses for nested records and list
 * entries. A problem throws FormError with the dotted path of its key, which NormaliseKivGraph
 * turns into the returned error. The way back to a record strips the nulls first.
 */
#include "crosspromo/nrbf/KivGraphForm.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "crosspromo/nrbf/KivSchema.h"
#include "engine/json/JsonUtility.h"

namespace kiv::nrbf {

namespace {

using nlohmann::ordered_json;

// Carries a message out of the recursion to NormaliseKivGraph, which catches it.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw FormError(where + ": " + problem);
}

std::string Describe(const ordered_json& json) {
    switch (json.type()) {
        case ordered_json::value_t::null:
            return "null";
        case ordered_json::value_t::boolean:
            return "a boolean";
        case ordered_json::value_t::string:
            return "a string";
        case ordered_json::value_t::array:
            return "an array";
        case ordered_json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// The root's path is empty, so its keys get no leading dot: "" and "a" give "a", then "a" and "b"
// give "a.b".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

ordered_json NormaliseRecord(const ordered_json& json, const ClassSchema& schema, const std::string& path);

// Tools that write every number with a fraction (3.0) still mean an integer.
std::optional<std::int32_t> AsInt32(const ordered_json& json) {
    if (!json.is_number()) return std::nullopt;
    const double number = json.get<double>();
    // The range is tested before the cast, because casting a double outside the range of int32 is
    // undefined. NaN fails the trunc comparison and infinity the range. So 3.0 gives 3, while 3.5
    // and 2147483648 give nothing.
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    if (json.is_number_float()) return static_cast<std::int32_t>(number);
    return json.is_number_unsigned() ? static_cast<std::int32_t>(json.get<std::uint64_t>())
                                     : static_cast<std::int32_t>(json.get<std::int64_t>());
}

ordered_json NormaliseString(const ordered_json& json, const std::string& path) {
    if (!json.is_null() && !json.is_string()) Fail(path, "expected a string or null, got " + Describe(json));
    return json;
}

// A null pointer means that the key is absent, which is not the same as a JSON null: an absent key
// takes the initial value, while a null is kept for strings, records and lists and refused for
// integers.
ordered_json NormaliseMember(const ordered_json* json, const MemberSchema& member, const std::string& path) {
    switch (member.kind) {
        case MemberKind::String:
            return json == nullptr ? ordered_json("") : NormaliseString(*json, path);
        case MemberKind::Int32: {
            if (json == nullptr) return 0;
            const std::optional<std::int32_t> number = AsInt32(*json);
            if (!number) Fail(path, "expected a 32-bit integer, got " + json->dump());
            return *number;
        }
        case MemberKind::Record:
            if (json != nullptr && json->is_null()) return nullptr;
            // An absent record is built from an empty object, so its members fall to their own
            // initial values in turn.
            return NormaliseRecord(json == nullptr ? ordered_json::object() : *json, *member.record, path);
        case MemberKind::StringList:
        case MemberKind::AppList: {
            if (json == nullptr) return ordered_json::array();
            if (json->is_null()) return nullptr;
            if (!json->is_array()) Fail(path, "expected an array or null, got " + Describe(*json));
            ordered_json list = ordered_json::array();
            for (std::size_t i = 0; i < json->size(); ++i) {
                const std::string element = path + "[" + std::to_string(i) + "]";
                // A null string entry passes, but a null game entry is an error, as
                // NormaliseRecord accepts only objects.
                list.push_back(member.kind == MemberKind::StringList
                                   ? NormaliseString((*json)[i], element)
                                   : NormaliseRecord((*json)[i], AppDataSchema(), element));
            }
            return list;
        }
    }
    Fail(path, "has no known kind");
}

ordered_json NormaliseRecord(const ordered_json& json, const ClassSchema& schema, const std::string& path) {
    if (!json.is_object()) {
        Fail(path.empty() ? "the record" : path, "expected an object, got " + Describe(json));
    }
    ordered_json record = ordered_json::object();
    for (const MemberSchema& member : schema.members) {
        const std::string key(member.name);
        // Only the schema's keys are looked up, which drops unknown ones and puts the result in
        // schema order whatever the order of the input.
        const auto found = json.find(key);
        record[key] = NormaliseMember(found == json.end() ? nullptr : &*found, member, Join(path, key));
    }
    return record;
}

// Drops null members and turns null list entries into "", so that the record's reader keeps initial values.
ordered_json WithoutNulls(const ordered_json& json) {
    if (json.is_object()) {
        ordered_json object = ordered_json::object();
        for (const auto& [key, value] : json.items()) {
            // For example {"a": null, "b": ["x", null]} becomes {"b": ["x", ""]}. List entries are
            // replaced and not dropped, so the later ones keep their index.
            if (!value.is_null()) object[key] = WithoutNulls(value);
        }
        return object;
    }
    if (json.is_array()) {
        ordered_json array = ordered_json::array();
        for (const ordered_json& element : json)
            array.push_back(element.is_null() ? ordered_json("") : WithoutNulls(element));
        return array;
    }
    return json;
}

}  // namespace

GraphForm NormaliseKivGraph(const nlohmann::ordered_json& json) {
    try {
        return {NormaliseRecord(json, KivDataSchema(), ""), {}};
    } catch (const FormError& error) {
        return {std::nullopt, error.what()};
    }
}

nlohmann::ordered_json ToKivGraph(const KIV_Data& data) {
    // Parsing into ordered_json keeps the keys in the order ToJson wrote them; plain
    // nlohmann::json would sort them.
    return ordered_json::parse(engine::ToJson(data));
}

KIV_Data FromKivGraph(const nlohmann::ordered_json& graph) {
    KIV_Data data;
    // The graph's shape is the record's, so only a graph that did not come through NormaliseKivGraph or the
    // reader can fail here; it then leaves the record as it was.
    engine::FromJsonOverwrite(nlohmann::json(WithoutNulls(graph)), data);
    return data;
}

}  // namespace kiv::nrbf
