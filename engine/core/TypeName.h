#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The full name of a type with its namespaces joined by dots ("VelmoraSDKSlim.SoundManager"), as it appears
// in object names and logs.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeName() {
    return DottedTypeName(typeid(T));
}

}  // namespace engine
