#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

namespace detail {

// Stands in for the visitors of the JSON reader and writer when checking whether a type is a record.
struct FieldVisitorProbe {
    template <class Field>
    void operator()(std::string_view, Field&) {}
};

}  // namespace detail

// A record lists its fields to a visitor, which is how the JSON utility reads and writes it:
//
//     template <class Visitor>
//     void VisitFields(Visitor& visitor) {
//         visitor("TimeToShowNoThanks", m_TimeToShowNoThanks);
//         visitor("Menus", m_Menus);
//     }
//
// Reading needs this non-const member. Writing calls a const overload when the record has one and
// otherwise calls the non-const one with a visitor that only reads the fields it is given.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, detail::FieldVisitorProbe& visitor) {
    record.VisitFields(visitor);
};

template <class T>
concept JsonConstRecord = JsonRecord<T> && requires(const T& record, detail::FieldVisitorProbe& visitor) {
    record.VisitFields(visitor);
};

namespace detail {

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::bool_constant<(L >= 2 && L <= 4)> {};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupportedJsonField = false;

// Component keys of a glm vector, in order.
inline constexpr const char* kGlmComponentNames[] = {"x", "y", "z", "w"};

}  // namespace detail

}  // namespace engine
