/*
 * Reads a request's shared state for its handles, treating a handle without state as done and
 * failed, with empty texts and status 0.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/RequestState.h"

namespace engine::net {

namespace {
// Gives the accessors something to return a reference to when there is no state.
const std::string kEmpty;
}

bool WebRequest::IsDone(const detail::RequestState* state) {
    return state == nullptr || state->done;
}

bool WebRequest::isDone() const {
    return IsDone(m_State.get());
}

long WebRequest::responseCode() const {
    return m_State ? m_State->status : 0;
}

const std::string& WebRequest::text() const {
    return m_State ? m_State->body : kEmpty;
}

const std::string& WebRequest::error() const {
    return m_State ? m_State->error : kEmpty;
}

bool WebRequest::isNetworkOrHttpError() const {
    if (!m_State) return true;
    return !m_State->error.empty() || m_State->status >= 400;
}

const std::string& WebRequest::url() const {
    return m_State ? m_State->url : kEmpty;
}

void WebRequest::OnCompleted(CompletionCallback callback) const {
    if (!m_State || !callback) return;
    if (m_State->done) {
        callback(*this);
        return;
    }
    m_State->callbacks.push_back(std::move(callback));
}

void WebRequest::Abort() const {
    // Only raises a flag; ReceiveBody and Progress see it while the transfer runs and stop it from
    // there.
    if (m_State && !m_State->done) m_State->abortRequested = true;
}

}  // namespace engine::net
