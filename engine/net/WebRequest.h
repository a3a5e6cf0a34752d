#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "engine/net/RequestLimits.h"

namespace engine::net {

namespace detail {
struct RequestState;
}

// One web request and, once it is done, its result. Requests are made by `WebRequests` and advance only while
// it is polled (once per frame, on the main thread), so everything here is read on the main thread. The
// handle may be copied; the request keeps running if every handle is dropped.
//
// A sequence waits for it with `co_await request;`.
class WebRequest {
public:
    using CompletionCallback = std::function<void(const WebRequest&)>;

    WebRequest() = default;

    bool IsValid() const { return m_State != nullptr; }
    bool isDone() const;
    // The HTTP status of the last response (after redirects); 0 when no response came (and for file URLs).
    long responseCode() const;
    // The body received. Empty for a request that failed on the transport or wrote to a file.
    const std::string& text() const;
    // The transport's own description of what went wrong, or "" when the transfer itself succeeded.
    const std::string& error() const;
    // The transfer failed, or the server answered with a status of 400 or more.
    bool isNetworkOrHttpError() const;
    const std::string& url() const;

    // Called once on the main thread when the request is done; at once (during the call) when it already is.
    void OnCompleted(CompletionCallback callback) const;

    // Ends the request now with the error "aborted"; nothing more is received.
    void Abort() const;

    auto operator co_await() const {
        return engine::detail::SetWait<wait::Until>{{[state = m_State] { return IsDone(state.get()); }}};
    }

private:
    friend class WebRequests;
    explicit WebRequest(std::shared_ptr<detail::RequestState> state) : m_State(std::move(state)) {}
    static bool IsDone(const detail::RequestState* state);

    std::shared_ptr<detail::RequestState> m_State;
};

}  // namespace engine::net
