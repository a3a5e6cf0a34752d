#pragma once

#include <string>

namespace platform::ads {

// An error the ad client answers a load or a show with, as the mobile client reports it.
struct AdError {
    // The client's load error codes: 0 internal error, 1 invalid request, 2 network error, 3 no fill.
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;

    int code = kInternalError;
    std::string message;
};

}  // namespace platform::ads
