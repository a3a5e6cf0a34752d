#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The pieces of .NET's binary object-graph format that the settings file uses.
namespace kiv::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Int32 = 8,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
};

// The library every class of the service lives in, and the generic lists as mscorlib names them.
inline constexpr std::string_view kLibraryName = "KIV, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kAppListClass =
    "System.Collections.Generic.List`1[[KIV.AppData_Struct, KIV, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
inline constexpr std::string_view kAppArrayClass = "KIV.AppData_Struct[]";

// Bounds on what a file may make the reader hold. A real settings file is a few kilobytes.
inline constexpr std::size_t kMaxFileBytes = 8u << 20;
inline constexpr std::size_t kMaxRecords = 100'000;
inline constexpr std::size_t kMaxStringBytes = 64u << 10;
inline constexpr std::size_t kMaxArrayLength = 100'000;
inline constexpr std::size_t kMaxElements = 1'000'000;  // over all arrays of a file
inline constexpr std::size_t kMaxNesting = 16;
// Shared objects may be referenced many times; these bound the record they resolve to.
inline constexpr std::size_t kMaxResolvedTextBytes = 16u << 20;
inline constexpr std::size_t kMaxResolvedValues = 250'000;

}  // namespace kiv::nrbf
