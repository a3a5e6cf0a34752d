/*
 * Carries out the parts of JSON reading and writing that need no knowledge of the field's C++
 * type. Text is parsed into a tree, and a syntax error becomes a failed JsonResult. While a tree
 * is read into an object, PathScope extends m_Path to name the current field, and the failure
 * helpers throw a JsonFieldError carrying that path, which FromJsonOverwrite turns into a result.
 */
#include "engine/json/JsonUtility.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace detail {

std::string_view JsonTypeDescription(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            return "nothing";
    }
    return "an unknown value";
}

// The length is saved before anything is appended, so m_RestoreSize marks the enclosing path. Key
// "b" inside "a" gives "a.b"; a top-level key gets no dot.
JsonFieldReader::PathScope::PathScope(JsonFieldReader& reader, std::string_view key)
    : m_Reader(reader), m_RestoreSize(reader.m_Path.size()) {
    if (!m_Reader.m_Path.empty()) m_Reader.m_Path += '.';
    m_Reader.m_Path += key;
}

JsonFieldReader::PathScope::PathScope(JsonFieldReader& reader, std::size_t index)
    : m_Reader(reader), m_RestoreSize(reader.m_Path.size()) {
    // An index attaches without a dot: element 2 of "Menus" is "Menus[2]".
    m_Reader.m_Path += '[';
    m_Reader.m_Path += std::to_string(index);
    m_Reader.m_Path += ']';
}

// Throws on both paths; ReadJsonInteger relies on this, as nothing is returned after its last
// call.
void JsonFieldReader::Fail(std::string_view problem) const {
    if (m_Path.empty()) throw JsonFieldError(std::string(problem));
    throw JsonFieldError(m_Path + ": " + std::string(problem));
}

void JsonFieldReader::FailExpected(std::string_view expected, const nlohmann::json& got) const {
    Fail("expected " + std::string(expected) + ", got " + std::string(JsonTypeDescription(got)));
}

JsonInteger JsonFieldReader::ReadJsonInteger(const nlohmann::json& json) const {
    // Must come before the signed test, which is also true for unsigned numbers: a value above
    // 2^63 - 1 would not fit the int64_t read there.
    if (json.is_number_unsigned()) return {false, json.get<std::uint64_t>()};
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        // Negating after the cast to unsigned avoids signed overflow: -2^63 has no positive
        // int64_t, yet yields magnitude 2^63 here.
        return {number < 0,
                number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number)};
    }
    if (json.is_number_float()) {
        // Tools that write every number with a fraction (3.0) still mean an integer.
        const double number = json.get<double>();
        if (std::trunc(number) != number) Fail("expected an integer, got " + json.dump());
        const double magnitude = std::fabs(number);
        // 2^64 is exact as a double and is the first magnitude the cast below could not hold.
        // Infinity passes the fraction test and is stopped here.
        if (magnitude >= std::ldexp(1.0, 64)) Fail(json.dump() + " is out of range");
        return {number < 0, static_cast<std::uint64_t>(magnitude)};
    }
    FailExpected("an integer", json);
}

void JsonFieldReader::FailOutOfRange(const JsonInteger& integer, std::int64_t min, std::uint64_t max) const {
    const std::string value = (integer.negative ? "-" : "") + std::to_string(integer.magnitude);
    Fail(value + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
}

void JsonFieldReader::CheckFloatRange(double value) const {
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(nlohmann::json(value).dump() + " is out of range for a float");
    }
}

double FloatAsShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    // to_chars writes no terminator, so written.ptr marks the end of the text. For 0.1f the text
    // is "0.1", whereas a plain cast would give about 0.100000001.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

std::pair<nlohmann::json, JsonResult> ParseJsonText(std::string_view text) {
    try {
        return {nlohmann::json::parse(text), JsonResult::Success()};
    } catch (const nlohmann::json::parse_error& error) {
        // The library prefixes its messages with an id such as "[json.exception.parse_error.101] ".
        std::string_view message = error.what();
        const std::size_t idEnd = message.find("] ");
        // Skips the bracket and the space after it; a message without such a prefix is kept whole.
        if (idEnd != std::string_view::npos) message.remove_prefix(idEnd + 2);
        return {nlohmann::json(), JsonResult::Failure(std::string(message))};
    }
}

std::string DumpJson(const nlohmann::ordered_json& json, bool pretty) {
    // Invalid UTF-8 in a string becomes U+FFFD rather than aborting the whole write.
    return json.dump(pretty ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace detail

}  // namespace engine
