#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "platform/ads/AdError.h"

namespace platform::ads {

// The revenue an ad earned, as the paid event reports it.
struct AdValue {
    long long valueMicros = 0;
    const char* currencyCode = "USD";
};

// A handler that the main thread sets and the client's worker raises: setting and raising are safe from any
// thread, and a handler cleared before a raise is not called by it.
template <class... Args>
class AdHandler {
public:
    void Set(std::function<void(Args...)> handler) {
        std::lock_guard lock(m_Mutex);
        m_Handler = std::move(handler);
    }
    void Raise(Args... args) const {
        std::function<void(Args...)> handler;
        {
            std::lock_guard lock(m_Mutex);
            handler = m_Handler;
        }
        if (handler) handler(args...);
    }

private:
    mutable std::mutex m_Mutex;
    std::function<void(Args...)> m_Handler;
};

// The events of a full-screen ad or a banner view, raised on the client's worker thread.
struct AdEvents {
    AdHandler<AdValue> OnPaid;
    AdHandler<> OnImpressionRecorded;
    AdHandler<> OnClicked;
    AdHandler<> OnFullScreenContentOpened;
    AdHandler<> OnFullScreenContentClosed;
    AdHandler<AdError> OnFullScreenContentFailed;
};

}  // namespace platform::ads
