#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The names of an enum's members, which show up in UI, save keys and logs. Specialise it next to the enum:
//
//     template <>
//     struct engine::EnumNames<eGameState> {
//         static constexpr std::array entries = {std::pair{eGameState::Idle, std::string_view{"Idle"}},
//                                                std::pair{eGameState::Playing,
//                                                std::string_view{"Playing"}}};
//     };
//
// or, at global namespace scope, let the macro write the same thing from the member names alone:
//
//     LOCKUP_ENUM_NAMES(eGameState, Idle, Playing);
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::entries.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<E>::entries[0].first } -> std::convertible_to<E>;
    { EnumNames<E>::entries[0].second } -> std::convertible_to<std::string_view>;
};

// The declared name of a value, or "" when the value has none. Aliases give the first name listed.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [entryValue, name] : EnumNames<E>::entries) {
        if (entryValue == value) return name;
    }
    return {};
}

// Exact, case-sensitive lookup.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [value, entryName] : EnumNames<E>::entries) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::entries.size();
}

// Every named value, in the order the names are listed.
template <NamedEnum E>
constexpr auto EnumValues() {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = EnumNames<E>::entries[i].first;
    return values;
}

namespace detail {

constexpr bool IsEnumNameSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view TrimEnumName(std::string_view text) {
    while (!text.empty() && IsEnumNameSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsEnumNameSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Pairs each value with its name from the comma-separated list the macro stringified.
template <class E, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> ZipEnumNames(const E (&values)[N],
                                                                     std::string_view commaSeparatedNames) {
    std::array<std::pair<E, std::string_view>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = commaSeparatedNames.find(',');
        entries[i] = {values[i], TrimEnumName(commaSeparatedNames.substr(0, comma))};
        commaSeparatedNames =
            comma == std::string_view::npos ? std::string_view{} : commaSeparatedNames.substr(comma + 1);
    }
    return entries;
}

}  // namespace detail

}  // namespace engine

// Writes engine::EnumNames<Enum> from the member names. Use at global namespace scope, with an enum type
// named from there (for example game::eGameState).
#define LOCKUP_ENUM_NAMES(Enum, ...)                                                               \
    template <>                                                                                    \
    struct engine::EnumNames<Enum> {                                                               \
    private:                                                                                       \
        using enum Enum;                                                                           \
        static constexpr Enum kValues[] = {__VA_ARGS__};                                           \
                                                                                                   \
    public:                                                                                        \
        static constexpr std::array entries = engine::detail::ZipEnumNames(kValues, #__VA_ARGS__); \
    }
