#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRecord.h"
#include "engine/reflect/EnumNames.h"

namespace engine::detail {

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1 and reads back
// as the same float.
double FloatAsShortestDouble(float value);

// Writes values as JSON; records keep their fields in the order they visit them.
class JsonFieldWriter {
public:
    template <class T>
    static nlohmann::ordered_json Write(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatAsShortestDouble(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (NamedEnum<T>) {
            const std::string_view name = EnumName(value);
            // A value without a name is written as its number, so nothing is lost.
            if (name.empty()) return static_cast<std::underlying_type_t<T>>(value);
            return name;
        } else if constexpr (IsGlmVector<T>::value) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (glm::length_t i = 0; i < T::length(); ++i)
                object[kGlmComponentNames[i]] = Write(value[i]);
            return object;
        } else if constexpr (IsStdVector<T>::value) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& element : value)
                array.push_back(Write(element));
            return array;
        } else if constexpr (IsStringMap<T>::value) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (const auto& [key, element] : value)
                object[key] = Write(element);
            return object;
        } else if constexpr (JsonRecord<T>) {
            return WriteRecord(value);
        } else {
            static_assert(
                kUnsupportedJsonField<T>,
                "JsonUtility supports bool, integers, floats, std::string, named enums, glm vectors, "
                "std::vector, std::map<std::string, T> and records with VisitFields");
        }
    }

private:
    template <class T>
    static nlohmann::ordered_json WriteRecord(const T& record) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        auto visitor = [&object](std::string_view name, const auto& field) {
            object[std::string(name)] = Write(field);
        };
        if constexpr (JsonConstRecord<T>) {
            record.VisitFields(visitor);
        } else {
            // The record only has the non-const VisitFields; this visitor never modifies what it is given.
            const_cast<T&>(record).VisitFields(visitor);
        }
        return object;
    }
};

}  // namespace engine::detail
