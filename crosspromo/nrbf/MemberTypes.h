#pragma once

#include <string_view>
#include <vector>

#include "crosspromo/nrbf/KivSchema.h"
#include "crosspromo/nrbf/NrbfFormat.h"

// How .NET describes the members of the graph's classes in a class record, which the reader insists on
// and the writer reproduces.
namespace kiv::nrbf {

struct MemberType {
    BinaryType binaryType;
    // The element type of a Primitive member; always Int32 in this graph.
    PrimitiveType primitive = PrimitiveType::Int32;
    // The class of a SystemClass member, or of a Class member (which lives in the service's library).
    std::string_view className = {};

    bool operator==(const MemberType&) const = default;
};

std::vector<MemberType> MemberTypesOf(const ClassSchema& schema);

// A generic list is a system class with the members _items, _size and _version.
struct ListLayout {
    std::string_view className = {};
    MemberType items;
};

// For MemberKind::StringList or MemberKind::AppList.
const ListLayout& ListLayoutOf(MemberKind listKind);
std::vector<MemberType> ListMemberTypes(MemberKind listKind);
inline constexpr std::string_view kListMemberNames[] = {"_items", "_size", "_version"};

}  // namespace kiv::nrbf
