/*
 * Runs requests on one libcurl multi handle, driven by repeated calls to Poll. Get, Post and
 * Download fill a shared state and pass it to Start, which either completes it at once with an
 * error or hands a configured Transfer to m_Running. During Poll, libcurl calls ReceiveBody and
 * Progress, which write into that same state; when a transfer ends, Finish settles status, error
 * and file, and Complete marks the state done and runs the callbacks. The running Transfer shares
 * ownership of the state, so libcurl's raw pointers to it stay valid after the caller drops its
 * handle.
 */
#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/net/RequestState.h"
#include "engine/net/UrlScheme.h"

namespace engine::net {

// Keeps alive what libcurl only points to during a transfer: the POST body, the header list, the
// error buffer and the state. It lives on the heap, so moving its unique_ptr into m_Running leaves
// those addresses unchanged.
struct WebRequests::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<detail::RequestState> state;
    std::string method;
    std::string body;
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    // The easy handle must be off the multi handle by now. It is cleaned up before the members go,
    // while the buffers it points to still exist.
    ~Transfer() {
        if (headers != nullptr) curl_slist_free_all(headers);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

namespace {

// libcurl takes 0 as no timeout set, so a small positive time must not truncate to it: 0.0004 s
// becomes 1 ms, 10 s becomes 10000 ms.
long Milliseconds(double seconds) {
    return seconds <= 0 ? 0L : std::max(1L, static_cast<long>(seconds * 1000.0));
}

// Receives the body, in memory or into the download's temporary file. Returning less than was given stops
// the transfer; the reason is kept so the completion can name it.
size_t ReceiveBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<detail::RequestState*>(user);
    const size_t bytes = size * count;
    if (state.abortRequested) {
        state.stopReason = "aborted";
        return 0;
    }
    // Checked before anything is stored: with a limit of 100 and 90 received, a block of 20 is
    // refused whole and the count stays 90.
    if (state.received + bytes > state.limits.maxBodyBytes) {
        state.stopReason =
            "the body is larger than the limit of " + std::to_string(state.limits.maxBodyBytes) + " bytes";
        return 0;
    }
    state.received += bytes;
    if (state.file.is_open()) {
        state.file.write(data, static_cast<std::streamsize>(bytes));
        if (!state.file) {
            state.stopReason = "could not write " + state.partPath.string();
            return 0;
        }
    } else {
        state.body.append(data, bytes);
    }
    return bytes;
}

// Lets an abort end a transfer that is waiting for data.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<detail::RequestState*>(user);
    if (!state.abortRequested) return 0;
    state.stopReason = "aborted";
    return 1;
}

struct GlobalCurl {
    GlobalCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~GlobalCurl() { curl_global_cleanup(); }
};

}  // namespace

WebRequests::WebRequests(Logger& log) : m_Log(log) {}

WebRequests::~WebRequests() {
    // Handles may outlive this object, so each unfinished state gets an error and is marked done;
    // a coroutine waiting on it would otherwise never resume.
    for (auto& [easy, transfer] : m_Running) {
        curl_multi_remove_handle(m_Multi, easy);
        transfer->state->error = "aborted";
        if (transfer->state->file.is_open()) transfer->state->file.close();
        if (!transfer->state->partPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove(transfer->state->partPath, ignored);
        }
        transfer->state->done = true;
    }
    // libcurl wants easy handles removed and cleaned up before the multi handle they belonged to.
    m_Running.clear();
    if (m_Multi != nullptr) curl_multi_cleanup(m_Multi);
}

WebRequest WebRequests::Get(std::string_view url, const RequestLimits& limits) {
    auto state = std::make_shared<detail::RequestState>();
    state->url = url;
    state->limits = limits;
    return Start(std::move(state), "GET", {}, {});
}

WebRequest WebRequests::Post(std::string_view url, std::string body, std::string_view contentType,
                             const RequestLimits& limits) {
    auto state = std::make_shared<detail::RequestState>();
    state->url = url;
    state->limits = limits;
    return Start(std::move(state), "POST", std::move(body), std::string(contentType));
}

WebRequest WebRequests::Download(std::string_view url, const std::filesystem::path& destination,
                                 const RequestLimits& limits) {
    auto state = std::make_shared<detail::RequestState>();
    state->url = url;
    state->limits = limits;
    state->finalPath = destination;
    state->partPath = destination;
    // Appended to the name itself: "map.bin" becomes "map.bin.part", so the later rename stays
    // within one directory.
    state->partPath += ".part";
    return Start(std::move(state), "GET", {}, {});
}

// Failures come back as a finished handle with an error, not as an exception. Complete finds no
// callbacks on those paths, since the caller has no handle yet; a later OnCompleted then calls
// back at once.
WebRequest WebRequests::Start(std::shared_ptr<detail::RequestState> state, std::string method,
                              std::string body, std::string contentType) {
    WebRequest handle(state);
    if (const std::string refusal = RefusalOfScheme(state->url); !refusal.empty()) {
        state->error = refusal;
        Complete(state);
        return handle;
    }
    if (!state->partPath.empty()) {
        std::error_code error;
        if (state->finalPath.has_parent_path())
            std::filesystem::create_directories(state->finalPath.parent_path(), error);
        // Truncation drops what an earlier, interrupted download may have left under this name.
        state->file.open(state->partPath, std::ios::binary | std::ios::trunc);
        if (!state->file) {
            state->error = "could not create " + state->partPath.string();
            Complete(state);
            return handle;
        }
    }

    if (m_Multi == nullptr) {
        // libcurl (and the TLS library under it) is set up by the first request, not at every start.
        static GlobalCurl global;
        m_Multi = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->state = state;
    transfer->method = std::move(method);
    transfer->body = std::move(body);
    CURL* easy = transfer->easy;
    detail::RequestState* raw = state.get();
    const RequestLimits& limits = state->limits;
    curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
    // Same list as in RefusalOfScheme; a new scheme has to be added to both.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may send us on to another web address, never into the device's files.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer.data());
    if (transfer->method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so they stay in the Transfer; the explicit size lets
        // a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        if (!contentType.empty()) {
            transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        }
    }
    if (curl_multi_add_handle(m_Multi, easy) != CURLM_OK) {
        state->error = "the request could not be started";
        state->file.close();
        std::error_code ignored;
        std::filesystem::remove(state->partPath, ignored);
        Complete(state);
        return handle;
    }
    m_Running.emplace(easy, std::move(transfer));
    return handle;
}

void WebRequests::Poll() {
    if (m_Running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(m_Multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = m_Running.find(message->easy_handle);
        if (found == m_Running.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        // Taken out of the map before Finish, because a completion callback may start another
        // request and so insert into m_Running.
        m_Running.erase(found);
        curl_multi_remove_handle(m_Multi, transfer->easy);
        Finish(*transfer, message->data.result);
    }
}

void WebRequests::Finish(Transfer& transfer, int curlCode) {
    detail::RequestState& state = *transfer.state;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    state.status = status;
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_FILESIZE_EXCEEDED) {
        state.error =
            "the body is larger than the limit of " + std::to_string(state.limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // A transfer stopped by our own callbacks ends with a generic code, so the recorded reason
        // comes first, then libcurl's detailed text, then its general one.
        if (!state.stopReason.empty()) {
            state.error = state.stopReason;
        } else if (transfer.errorBuffer[0] != '\0') {
            state.error = transfer.errorBuffer.data();
        } else {
            state.error = curl_easy_strerror(code);
        }
    }
    if (!state.error.empty()) state.body.clear();  // a failed body is never half kept

    if (!state.partPath.empty()) {
        state.file.close();
        std::error_code error;
        // A 404 is no transport error, so the status is tested too: its page is deleted with the
        // part file while the error stays empty. A file URL reports 0 and passes.
        const bool complete = state.error.empty() && state.status < 400;
        if (complete) std::filesystem::rename(state.partPath, state.finalPath, error);
        if (!complete || error) {
            if (error)
                state.error =
                    "could not move the download to " + state.finalPath.string() + ": " + error.message();
            std::error_code ignored;
            std::filesystem::remove(state.partPath, ignored);
        }
    }
    if (!state.error.empty()) m_Log.Warning("Web request to " + state.url + " failed: " + state.error);
    Complete(transfer.state);
}

void WebRequests::Complete(const std::shared_ptr<detail::RequestState>& state) {
    // Set before the callbacks run, so a callback that calls OnCompleted again is served at once
    // instead of being queued.
    state->done = true;
    // Moved out so the state no longer owns them; a callback holding a handle to its own request
    // would otherwise keep both alive.
    std::vector<WebRequest::CompletionCallback> callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    const WebRequest handle(state);
    for (const auto& callback : callbacks)
        callback(handle);
}

}  // namespace engine::net
