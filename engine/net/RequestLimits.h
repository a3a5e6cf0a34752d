#pragma once

#include <cstddef>

namespace engine::net {

// What a request may cost at most. The defaults suit a phone game on a mobile network: a server that does not
// answer within 10 s is taken as unreachable, no request lasts longer than 30 s, and no body larger than 8
// MiB is held in memory.
struct RequestLimits {
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    int maxRedirects = 5;
};

}  // namespace engine::net
