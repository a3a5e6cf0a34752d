/*
 * Answers whether a network is available by scanning the machine's interfaces, unless a registered
 * override answers first.
 */
#include "engine/app/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/loop/ServiceRegistry.h"

namespace engine {

NetworkReachability ProbeNetworkReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, and reading its family would then
        // dereference null.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        reachable = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    // The loop ends through its condition instead of returning early, so the list is freed on
    // every path.
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

NetworkReachability InternetReachability(const ServiceRegistry& services) {
    const auto* override = services.Get<NetworkReachabilityOverride>();
    // An override holding an empty function falls through to the probe, since calling it would
    // throw.
    return override != nullptr && override->current ? override->current() : ProbeNetworkReachability();
}

}  // namespace engine
