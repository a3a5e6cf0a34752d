/*
 * Reads parsed JSON into C++ values, choosing the reader for each type at compile time. Read is
 * the hub: the readers for vectors, lists, maps and records call it again for their parts, opening
 * a PathScope around each so that m_Path names the spot being read. The first mismatch throws and
 * ends the read. Records and glm vectors are written in place, so parts read before an error stay
 * changed, while lists and maps are built aside and replace the old value only when complete.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRecord.h"
#include "engine/reflect/EnumNames.h"

namespace engine::detail {

// Thrown inside the reader only; FromJsonOverwrite turns it into a failed JsonResult.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "a string", "an object", "null" ... as used in "expected a number, got a string".
std::string_view JsonTypeDescription(const nlohmann::json& json);

// Integers as exact 64-bit values, so range checks never go through a rounding double.
struct JsonInteger {
    // Sign and magnitude together cover the full range of both signed and unsigned 64-bit
    // integers; -5 is {true, 5}.
    bool negative;
    std::uint64_t magnitude;
};

// Reads JSON into a value in place, overwriting only what the JSON names, and keeps the path of the
// field being read so an error says where it happened ("Menus.Items[2].Price: expected a number ...").
class JsonFieldReader {
public:
    // The order of the branches matters: bool also counts as an integral type, so it has to be
    // tested before the integers. The last assertion depends on T, so it fires only when Read is
    // instantiated for an unsupported type.
    template <class T>
    void Read(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) FailExpected("true or false", json);
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(json, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            ReadFloating(json, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) FailExpected("a string", json);
            value = json.get<std::string>();
        } else if constexpr (NamedEnum<T>) {
            ReadEnum(json, value);
        } else if constexpr (IsGlmVector<T>::value) {
            ReadGlmVector(json, value);
        } else if constexpr (IsStdVector<T>::value) {
            ReadVector(json, value);
        } else if constexpr (IsStringMap<T>::value) {
            ReadMap(json, value);
        } else if constexpr (JsonRecord<T>) {
            ReadRecord(json, value);
        } else {
            static_assert(
                kUnsupportedJsonField<T>,
                "JsonUtility supports bool, integers, floats, std::string, named enums, glm vectors, "
                "std::vector, std::map<std::string, T> and records with VisitFields");
        }
    }

    // The message has to be complete when it is thrown, because unwinding runs the PathScope
    // destructors and shortens m_Path before the error is caught.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpected(std::string_view expected, const nlohmann::json& got) const;

private:
    // Extends the current path for the lifetime of the scope.
    class PathScope {
    public:
        PathScope(JsonFieldReader& reader, std::string_view key);
        PathScope(JsonFieldReader& reader, std::size_t index);
        // Scopes end in reverse order, also during an exception, so cutting the tail is enough:
        // "Items[2].Price" goes back to the 8 characters of "Items[2]". A copied scope would cut
        // the path a second time, so copying is disabled.
        ~PathScope() { m_Reader.m_Path.resize(m_RestoreSize); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        JsonFieldReader& m_Reader;
        std::size_t m_RestoreSize;
    };

    JsonInteger ReadJsonInteger(const nlohmann::json& json) const;
    [[noreturn]] void FailOutOfRange(const JsonInteger& integer, std::int64_t min, std::uint64_t max) const;
    void CheckFloatRange(double value) const;

    // For an 8-bit signed T, min is -128 and the negative limit works out as 128, so -128 fits and
    // -129 fails. For an unsigned T that limit is 0, which rejects negative numbers. Working in
    // unsigned avoids negating the most negative value, which would overflow.
    template <class T>
    void ReadInteger(const nlohmann::json& json, T& value) const {
        const JsonInteger integer = ReadJsonInteger(json);
        constexpr auto min = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        // The magnitude of the most negative value is 0 - min taken as unsigned.
        const bool fits = integer.negative ? integer.magnitude <= 0 - static_cast<std::uint64_t>(min)
                                           : integer.magnitude <= max;
        if (!fits) FailOutOfRange(integer, min, max);
        // The subtraction wraps around in 64 bits, and the cast keeps the low bits: a magnitude of
        // 128 becomes -128 in 8 bits.
        value = integer.negative ? static_cast<T>(0 - integer.magnitude) : static_cast<T>(integer.magnitude);
    }

    template <class T>
    void ReadFloating(const nlohmann::json& json, T& value) const {
        // Whole numbers are accepted here too, so 3 can fill a float field.
        if (!json.is_number()) FailExpected("a number", json);
        const double number = json.get<double>();
        // A double can exceed what float holds, and converting such a value is undefined, so the
        // check must come before the cast.
        if constexpr (std::is_same_v<T, float>) CheckFloatRange(number);
        value = static_cast<T>(number);
    }

    template <class E>
    void ReadEnum(const nlohmann::json& json, E& value) const {
        if (json.is_string()) {
            const auto& name = json.get_ref<const std::string&>();
            const std::optional<E> named = EnumFromName<E>(name);
            if (!named) FailUnknownEnumName(name, EnumNames<E>::entries);
            value = *named;
        } else if (json.is_number()) {
            // A number goes through the same range check as any integer of the underlying type; it
            // need not match a named entry.
            std::underlying_type_t<E> number{};
            ReadInteger(json, number);
            value = static_cast<E>(number);
        } else {
            FailExpected("a name or an integer", json);
        }
    }

    template <class Entries>
    [[noreturn]] void FailUnknownEnumName(std::string_view name, const Entries& entries) const {
        // Listing the accepted names lets whoever wrote the JSON correct it from the message
        // alone, as in: unknown name "Foo", expected one of A, B.
        std::string problem = "unknown name \"" + std::string(name) + "\", expected one of";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            problem += (i == 0 ? " " : ", ");
            problem += entries[i].second;
        }
        Fail(problem);
    }

    template <glm::length_t L, class T, glm::qualifier Q>
    void ReadGlmVector(const nlohmann::json& json, glm::vec<L, T, Q>& vector) {
        if (json.is_object()) {
            // Components the object leaves out keep their value: naming only the second of (1, 2,
            // 3) as 5 gives (1, 5, 3). An empty object changes nothing.
            for (glm::length_t i = 0; i < L; ++i) {
                const auto found = json.find(kGlmComponentNames[i]);
                if (found == json.end()) continue;
                PathScope scope(*this, kGlmComponentNames[i]);
                Read(*found, vector[i]);
            }
        } else if (json.is_array()) {
            // An array has no names to tell which component is missing, so its length must match
            // exactly. This is checked before the first write, so a wrong length leaves the vector
            // as it was.
            if (json.size() != static_cast<std::size_t>(L)) {
                Fail("expected " + std::to_string(L) + " components, got " + std::to_string(json.size()));
            }
            for (glm::length_t i = 0; i < L; ++i) {
                PathScope scope(*this, static_cast<std::size_t>(i));
                Read(json[static_cast<std::size_t>(i)], vector[i]);
            }
        } else {
            FailExpected("an object or an array", json);
        }
    }

    // A list takes exactly the elements the JSON gives, each starting from its default value.
    template <class T, class A>
    void ReadVector(const nlohmann::json& json, std::vector<T, A>& vector) {
        if (!json.is_array()) FailExpected("an array", json);
        // Old elements are not merged: a list of three read from an array of one ends with one
        // element, and an empty array empties the list.
        std::vector<T, A> elements;
        elements.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            PathScope scope(*this, i);
            // Reading into a local, not into a slot of the list, also works for std::vector<bool>,
            // whose elements cannot be bound to a bool reference.
            T element{};
            Read(json[i], element);
            elements.push_back(std::move(element));
        }
        vector = std::move(elements);
    }

    // A map takes exactly the entries the JSON gives, each starting from its default value.
    template <class T, class C, class A>
    void ReadMap(const nlohmann::json& json, std::map<std::string, T, C, A>& map) {
        // Keys the map held before are gone afterwards unless the JSON names them again, in which
        // case their values start afresh.
        if (!json.is_object()) FailExpected("an object", json);
        std::map<std::string, T, C, A> entries;
        for (const auto& [key, element] : json.items()) {
            PathScope scope(*this, key);
            T entry{};
            Read(element, entry);
            // If the map's comparator treats two JSON keys as equal, the later one wins.
            entries.insert_or_assign(key, std::move(entry));
        }
        map = std::move(entries);
    }

    // A record keeps every field the JSON leaves out.
    template <class T>
    void ReadRecord(const nlohmann::json& json, T& record) {
        if (!json.is_object()) FailExpected("an object", json);
        auto visitor = [this, &json](std::string_view name, auto& field) {
            // The record's fields drive the lookup, not the JSON, so JSON keys without a matching
            // field are passed over silently. A field present as null is not treated as left out;
            // it goes to Read like any other value.
            const auto found = json.find(std::string(name));
            if (found == json.end()) return;
            PathScope scope(*this, name);
            Read(*found, field);
        };
        // VisitFields must hand the visitor each field by reference under its JSON name; fields
        // are read in the order it visits them.
        record.VisitFields(visitor);
    }

    // One string is shared by all nested scopes, which extend and shorten it. It is empty while
    // the outermost value is read.
    std::string m_Path;
};

}  // namespace engine::detail
