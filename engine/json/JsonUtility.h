#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFieldReader.h"
#include "engine/json/JsonFieldWriter.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonResult.h"

// Reads and writes objects as JSON. A record (see JsonRecord.h) lists its fields with VisitFields; fields
// may be bool, any integer type, float, double, std::string, enums with EnumNames, glm vectors, nested
// records, std::vector<T> and std::map<std::string, T>.
//
// Reading overwrites the fields the JSON names and leaves the others as they are; lists and maps take
// exactly the elements the JSON gives. Unknown keys are ignored. Enums read as a name or an integer and
// are written as their name. A glm vector is written as {"x": .., "y": ..} and also read from [x, y].
// An integer field does not take a fraction (2.5), a float field takes any number.
//
// Floats that are not finite have no JSON form and are written as null.
namespace engine {

// On failure the object is left exactly as it was. Only a parsed nlohmann::json binds here: text, even a
// string literal, goes to the overload below instead of becoming a JSON string.
template <std::same_as<nlohmann::json> Json, class T>
JsonResult FromJsonOverwrite(const Json& json, T& object) {
    T updated = object;
    try {
        detail::JsonFieldReader reader;
        reader.Read(json, updated);
    } catch (const detail::JsonFieldError& error) {
        return JsonResult::Failure(error.what());
    }
    object = std::move(updated);
    return JsonResult::Success();
}

namespace detail {

// The parsed text, or a message naming where in the text parsing stopped.
std::pair<nlohmann::json, JsonResult> ParseJsonText(std::string_view text);

}  // namespace detail

template <class T>
JsonResult FromJsonOverwrite(std::string_view text, T& object) {
    auto [json, parsed] = detail::ParseJsonText(text);
    if (!parsed) return parsed;
    return FromJsonOverwrite(json, object);
}

namespace detail {

std::string DumpJson(const nlohmann::ordered_json& json, bool pretty);

}  // namespace detail

template <class T>
std::string ToJson(const T& object, bool pretty = false) {
    return detail::DumpJson(detail::JsonFieldWriter::Write(object), pretty);
}

}  // namespace engine
