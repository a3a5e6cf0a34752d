#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// Booleans in the preference store are the integers 1 and 0; anything but exactly 1 reads as false.
class PreferenceBool {
public:
    static bool GetBool(std::string_view key, bool i_Default);
    static void SetBool(std::string_view key, bool state);
};

}  // namespace VelmoraSDKSlim
