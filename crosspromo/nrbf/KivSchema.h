#pragma once

#include <span>
#include <string_view>

// The record graph of the settings file: the only classes the reader accepts and the writer produces.
namespace kiv::nrbf {

enum class MemberKind {
    String,      // a string, or null
    Int32,       // a 32-bit integer
    Record,      // a class of the service's library, or null
    StringList,  // List<string>, or null
    AppList,     // List<AppData_Struct>, or null
};

struct ClassSchema;

struct MemberSchema {
    std::string_view name;
    MemberKind kind;
    const ClassSchema* record = nullptr;  // the class of a Record member
};

struct ClassSchema {
    std::string_view name;  // as .NET names it, with the namespace
    bool valueType;         // written inline, never null
    std::span<const MemberSchema> members;
};

const ClassSchema& KivDataSchema();
const ClassSchema& AppDataSchema();

// The service's class of that .NET name, or null.
const ClassSchema* FindKivClass(std::string_view name);

}  // namespace kiv::nrbf
