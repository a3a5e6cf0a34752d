/*
 * Translates the schema's member kinds into the type descriptions of a class record. A class's
 * members are translated one by one in table order, while a list's three come from its layout.
 */
#include "crosspromo/nrbf/MemberTypes.h"

namespace kiv::nrbf {

namespace {

// The element type is left to its default, Int32.
constexpr MemberType kInt32Type{BinaryType::Primitive};

const ListLayout kStringListLayout{kStringListClass, MemberType{BinaryType::StringArray}};
const ListLayout kAppListLayout{kAppListClass,
                                MemberType{BinaryType::Class, PrimitiveType::Int32, kAppArrayClass}};

MemberType MemberTypeOf(const MemberSchema& member) {
    switch (member.kind) {
        case MemberKind::String:
            return MemberType{BinaryType::String};
        case MemberKind::Int32:
            return kInt32Type;
        case MemberKind::Record:
            return MemberType{BinaryType::Class, PrimitiveType::Int32, member.record->name};
        case MemberKind::StringList:
        case MemberKind::AppList:
            return MemberType{BinaryType::SystemClass, PrimitiveType::Int32,
                              ListLayoutOf(member.kind).className};
    }
    // Reached only by a value outside the enum, as the cases above cover each kind.
    return MemberType{BinaryType::Object};
}

}  // namespace

std::vector<MemberType> MemberTypesOf(const ClassSchema& schema) {
    std::vector<MemberType> types;
    types.reserve(schema.members.size());
    for (const MemberSchema& member : schema.members)
        types.push_back(MemberTypeOf(member));
    return types;
}

// Any kind other than AppList gets the string layout, so callers must pass a list kind.
const ListLayout& ListLayoutOf(MemberKind listKind) {
    return listKind == MemberKind::AppList ? kAppListLayout : kStringListLayout;
}

std::vector<MemberType> ListMemberTypes(MemberKind listKind) {
    return {ListLayoutOf(listKind).items, kInt32Type, kInt32Type};
}

}  // namespace kiv::nrbf
