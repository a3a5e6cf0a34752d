#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/net/RequestLimits.h"
#include "engine/net/WebRequest.h"

namespace engine::net::detail {

// What one request carries between its start and its completion. Owned jointly by its handles and, while it
// runs, by the request service.
struct RequestState {
    std::string url;
    RequestLimits limits;
    bool done = false;
    long status = 0;
    std::string body;
    std::string error;
    // Set by the receiving side when the transfer was stopped on purpose (body over the cap, aborted, file
    // error), so that the transport's generic "write error" is replaced by the reason.
    std::string stopReason;
    std::size_t received = 0;

    // Download to a file: the body goes to `partPath` and is renamed to `finalPath` once complete.
    std::filesystem::path finalPath;
    std::filesystem::path partPath;
    std::ofstream file;

    std::vector<WebRequest::CompletionCallback> callbacks;
    bool abortRequested = false;
};

}  // namespace engine::net::detail
