#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/net/RequestLimits.h"
#include "engine/net/WebRequest.h"

namespace engine::net {

// The engine's web requests: http, https and file URLs over libcurl's multi interface. No thread of its own:
// `Poll` moves every running transfer on without blocking and completes the finished ones, and the engine
// calls it once per frame on the main thread, so completion callbacks run there too.
class WebRequests {
public:
    explicit WebRequests(Logger& log);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    WebRequest Get(std::string_view url, const RequestLimits& limits = {});
    WebRequest Post(std::string_view url, std::string body, std::string_view contentType,
                    const RequestLimits& limits = {});
    // Writes the body to `destination`, through a temporary file beside it that is renamed when the transfer
    // is complete and successful: a failed download never leaves a partial file under the final name.
    WebRequest Download(std::string_view url, const std::filesystem::path& destination,
                        const RequestLimits& limits = {});

    // Main thread, once per frame.
    void Poll();

    // Requests started and not yet completed.
    std::size_t RunningCount() const { return m_Running.size(); }

private:
    struct Transfer;

    WebRequest Start(std::shared_ptr<detail::RequestState> state, std::string method, std::string body,
                     std::string contentType);
    void Finish(Transfer& transfer, int curlCode);
    static void Complete(const std::shared_ptr<detail::RequestState>& state);

    Logger& m_Log;
    void* m_Multi = nullptr;                                         // CURLM*
    std::unordered_map<void*, std::unique_ptr<Transfer>> m_Running;  // by CURL*
};

}  // namespace engine::net
