#pragma once

#include <string>

namespace VelmoraSDKSlim {

// A network failure as the ad callbacks report it: a code and a description. (A plain record, whatever the
// name says.)
class IAdNetworkError {
public:
    IAdNetworkError() = default;
    IAdNetworkError(int errorCode, std::string errorDescription);
    // The code as text: a decimal 32-bit integer, else 0.
    IAdNetworkError(const std::string& errorCode, std::string errorDescription);

    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    // "<code> : <description>"
    std::string ToString() const;

    std::string description;
    int code = 0;
};

}  // namespace VelmoraSDKSlim
