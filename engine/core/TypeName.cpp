/*
 * Demangles a type's runtime name through the C++ ABI and turns each `::` into a dot, including
 * those inside template arguments.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the mangled name is used; the view borrows from `demangled` or `type`.
    const std::string_view name = (status == 0 && demangled) ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name.compare(at, 2, "::") == 0) {
            dotted += '.';
            ++at;
        } else {
            dotted += name[at];
        }
    }
    return dotted;
}

}  // namespace engine
