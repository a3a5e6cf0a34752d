#pragma once

#include <string_view>

namespace platform::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// The format's name as the client writes it to its outbox and draws it on a test ad.
constexpr std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "unknown";
}

}  // namespace platform::ads
