/*
 * Builds the error record the ad callbacks carry, from a numeric or textual code, and formats it
 * for logs.
 */
#include "sdk/ads/events/IAdNetworkError.h"

#include <charconv>

namespace VelmoraSDKSlim {

IAdNetworkError::IAdNetworkError(int errorCode, std::string errorDescription)
    : description(std::move(errorDescription)), code(errorCode) {}

IAdNetworkError::IAdNetworkError(const std::string& errorCode, std::string errorDescription)
    : description(std::move(errorDescription)) {
    int parsed = 0;
    const char* end = errorCode.data() + errorCode.size();
    const auto [stop, error] = std::from_chars(errorCode.data(), end, parsed);
    // The whole text must parse: "12" gives 12, while "12ab", an empty string or "3000000000"
    // leaves 0.
    if (error == std::errc() && stop == end) code = parsed;
}

std::string IAdNetworkError::ToString() const {
    return std::to_string(code) + " : " + description;
}

}  // namespace VelmoraSDKSlim
