#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// One-line readings of a flag, as the menus and logs spell them.
class BoolExtensions {
public:
    // Flips the flag and returns its new value.
    static bool Toggle(bool& value) { return value = !value; }
    static bool IsTrue(bool value) { return value; }
    static bool IsFalse(bool value) { return !value; }
    static int ToInt(bool value) { return value ? 1 : 0; }
    static std::string_view ToYesNo(bool value) { return value ? "Yes" : "No"; }
};

}  // namespace VelmoraSDKSlim
