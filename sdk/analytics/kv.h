#pragma once

#include <cstdint>
#include <string>

namespace VelmoraSDKSlim {

// One typed analytics parameter, copied by value. Exactly one flag is set in a well-formed record; one with
// none is skipped when an event's parameters are built.
struct kv {
    std::string key;
    bool IsString = false;
    std::string valueString;
    bool IsLong = false;
    std::int64_t valueLong = 0;
    bool IsDouble = false;
    double valueDouble = 0;

    kv() = default;
    kv(std::string i_Key, int i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
    kv(std::string i_Key, std::int64_t i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
    kv(std::string i_Key, std::string i_Value) : key(std::move(i_Key)) { SetValueString(std::move(i_Value)); }
    kv(std::string i_Key, const char* i_Value) : key(std::move(i_Key)) { SetValueString(i_Value); }
    // A flag travels as the text "True" or "False".
    kv(std::string i_Key, bool i_Value) : key(std::move(i_Key)) {
        SetValueString(i_Value ? "True" : "False");
    }
    kv(std::string i_Key, float i_Value) : key(std::move(i_Key)) { SetValueDouble(i_Value); }

    void ClearValues() {
        IsString = IsLong = IsDouble = false;
        valueString.clear();
        valueLong = 0;
        valueDouble = 0;
    }
    void SetValueString(std::string i_String) {
        ClearValues();
        IsString = true;
        valueString = std::move(i_String);
    }
    void SetValueLong(std::int64_t i_Long) {
        ClearValues();
        IsLong = true;
        valueLong = i_Long;
    }
    void SetValueDouble(double i_Double) {
        ClearValues();
        IsDouble = true;
        valueDouble = i_Double;
    }
};

}  // namespace VelmoraSDKSlim
